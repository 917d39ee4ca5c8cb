/*
 * Builds a table's path from its name, reads and parses the file, and turns a failure at any of
 * these steps into a logged error and an empty result.
 */
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/assets/asset_path.h"
#include "engine/assets/asset_store.h"

namespace engine {

std::optional<json::Json> AssetStore::ReadTable(std::string_view name, std::string& source) const {
  // Set before anything can fail, since both handlers below and LoadData's own error messages use
  // it; the name "items" gives "tables/items.json".
  source = fmt::format("{}/{}.json", kTablesFolder, name);
  try {
    if (auto problem = ContentPathProblem(name)) throw AssetError("the table name " + *problem);
    const std::filesystem::path path = ResolveUnder(root_, source);
    std::ifstream in(path, std::ios::binary);
    std::error_code ignored;
    if (!in || !std::filesystem::is_regular_file(path, ignored)) {
      throw AssetError("no such data table");
    }
    const std::string text(std::istreambuf_iterator<char>(in), {});
    return json::ParseText(text, json::Context(source));
  } catch (const json::Error& error) {
    log::Error("{}", error.what());
  } catch (const std::exception& error) {
    log::Error("{}: {}", QuotedText(source), error.what());
  }
  return std::nullopt;
}

}  // namespace engine
