/*
 * Does the file half of JsonUtils: resolves a name inside the data folder, then reads or writes
 * the text, while the header's templates convert it to and from records. A refused name, a missing
 * file and a failed read or write each end in a log line.
 */
#include "foundation/settings/json_utils.h"

#include <filesystem>

namespace Kestal::Utilities {

// Sets path before the file is looked for, so the loader can name it when parsing fails; text is
// assigned only on success.
bool JsonUtils::ReadPersistentFile(const std::string& fileName, std::string& text,
                                   std::string& path) {
  const auto& data = engine::Engine::Get().Data();
  try {
    path = data.PathOf(fileName).string();
  } catch (const std::exception& e) {
    engine::log::Error("LoadFromPersistentData: {}", e.what());
    return false;
  }
  engine::log::Info("LoadFromPersistentData: Load file \"{}\"", path);
  if (!std::filesystem::exists(path)) {
    engine::log::Info("LoadFromPersistentData: File not found ");
    return false;
  }
  auto read = data.Read(fileName);
  if (!read) {
    engine::log::Error("LoadFromPersistentData: {} could not be read", path);
    return false;
  }
  text = std::move(*read);
  engine::log::Info("LoadFromPersistentData: File content: {}", text);
  return true;
}

void JsonUtils::WritePersistentFile(const std::string& fileName, const std::string& text) {
  const auto& data = engine::Engine::Get().Data();
  std::string path;
  // Resolving the path first means a refused name is logged and Write is never reached.
  try {
    path = data.PathOf(fileName).string();
  } catch (const std::exception& e) {
    engine::log::Error("SaveToPersistentData: {}", e.what());
    return;
  }
  engine::log::Info("SaveToPersistentData: Save to file \"{}\"", path);
  engine::log::Info("SaveToPersistentData: File content: {}", text);
  if (auto result = data.Write(fileName, text); !result)
    engine::log::Error("SaveToPersistentData: {} was not written, the old file stays: {}", path,
                       result.reason);
}

}  // namespace Kestal::Utilities
