#include "engine/assets/asset_catalogue.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <tuple>

#include <fmt/format.h>

#include "engine/assets/asset_path.h"

namespace engine {
namespace {

struct CatalogueFile {
  std::vector<AssetEntry> entries;
  static auto Fields() { return std::tuple{JSON_FIELD(CatalogueFile, entries)}; }
};

void CheckPart(std::string_view what, const std::string& text) {
  if (auto problem = ContentPathProblem(text)) {
    throw AssetError(fmt::format("{} {} {}", what, QuotedText(text), *problem));
  }
}

}  // namespace

AssetCatalogue AssetCatalogue::Read(const std::filesystem::path& root) {
  const std::filesystem::path path = root / kFileName;
  const std::string source = path.string();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {};
  std::ifstream in(path, std::ios::binary);
  std::string text;
  if (in) text.assign(std::istreambuf_iterator<char>(in), {});
  if (!in || in.bad()) throw json::Error(source, "", "cannot be read");

  const json::Context ctx(source);
  CatalogueFile file;
  json::Populate(json::ParseText(text, ctx), file, ctx);
  AssetCatalogue catalogue;
  for (std::size_t i = 0; i < file.entries.size(); ++i) {
    try {
      catalogue.Add(std::move(file.entries[i]));
    } catch (const AssetError& refused) {
      throw json::Error(source, fmt::format("entries[{}]", i), refused.what());
    }
  }
  return catalogue;
}

void AssetCatalogue::Add(AssetEntry entry) {
  CheckPart("key", entry.key);
  CheckPart("file", entry.file);
  if (!entry.id.empty()) CheckPart("id", entry.id);
  // A text names at most one entry, whether it is read as a key or as an id.
  for (const std::string* text : {&entry.key, &entry.id}) {
    if (text->empty()) continue;
    if (byKey_.contains(*text) || byId_.contains(*text)) {
      throw AssetError(fmt::format("{} is used by another entry", QuotedText(*text)));
    }
  }
  byKey_.emplace(entry.key, entries_.size());
  if (!entry.id.empty()) byId_.emplace(entry.id, entries_.size());
  entries_.push_back(std::move(entry));
}

const AssetEntry* AssetCatalogue::Find(std::string_view keyOrId) const {
  const std::string text(keyOrId);
  if (auto it = byKey_.find(text); it != byKey_.end()) return &entries_[it->second];
  if (auto it = byId_.find(text); it != byId_.end()) return &entries_[it->second];
  return nullptr;
}

std::vector<AssetEntry> AssetCatalogue::WithLabel(std::string_view label) const {
  std::vector<AssetEntry> out;
  for (const auto& entry : entries_) {
    if (std::find(entry.labels.begin(), entry.labels.end(), label) != entry.labels.end()) {
      out.push_back(entry);
    }
  }
  return out;
}

}  // namespace engine
