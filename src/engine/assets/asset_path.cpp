#include "engine/assets/asset_path.h"

#include <algorithm>
#include <system_error>

#include <fmt/format.h>

#include "engine/assets/asset_entry.h"

namespace engine {

std::optional<std::string> ContentPathProblem(std::string_view text) {
  if (text.empty()) return "is empty";
  if (text.front() == '/') return "is absolute";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') return "holds a backslash";
    if (byte < 0x20 || byte == 0x7f) return "holds a control character";
  }
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(text.find('/', start), text.size());
    const std::string_view segment = text.substr(start, end - start);
    if (segment.empty()) return "has an empty segment";
    if (segment == "." || segment == "..") return fmt::format("has a \"{}\" segment", segment);
    if (end == text.size()) return std::nullopt;
    start = end + 1;
  }
}

std::string QuotedText(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      out += fmt::format("\\x{:02x}", byte);
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::filesystem::path CanonicalRoot(const std::filesystem::path& root) {
  std::error_code error;
  auto canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(root), error);
  if (error) {
    throw AssetError(
        fmt::format("content root {}: {}", QuotedText(root.string()), error.message()));
  }
  return canonical;
}

std::filesystem::path ResolveUnder(const std::filesystem::path& root, std::string_view relative) {
  if (auto problem = ContentPathProblem(relative)) throw AssetError("the file name " + *problem);
  if (root.empty()) throw AssetError("no content root is set");
  std::error_code error;
  auto resolved = std::filesystem::weakly_canonical(root / relative, error);
  if (error) throw AssetError(fmt::format("cannot resolve the file: {}", error.message()));
  // Compare whole segments, so that "/content-old" is not taken to lie under "/content".
  auto [r, p] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
  const bool inside = r == root.end() || (std::next(r) == root.end() && r->empty());
  if (!inside || p == resolved.end()) throw AssetError("the file leads outside the content root");
  return resolved;
}

}  // namespace engine
