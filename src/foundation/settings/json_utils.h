#pragma once
// JsonUtils: a record to and from a JSON file in the data folder.
//
// Loading overlays the file on an existing record: members present are written, members absent
// keep their values, members that name nothing are ignored; a nested record or list gets a new
// value. A file that cannot be read or parsed is logged and leaves the record whole (no half
// applied overlay). Saving writes the whole file atomically; a failed write is logged and keeps
// the old file. A file name never leads outside the data folder. Main thread only.

#include <string>

#include "engine/core/json_record.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace Kestal::Utilities {

class JsonUtils {
 public:
  template <class T>
  static void LoadFromPersistentData(T& obj, const std::string& fileName) {
    std::string text;
    std::string path;
    if (!ReadPersistentFile(fileName, text, path)) return;
    try {
      const auto json = engine::json::ParseText(text, fileName);
      { T scratch;  // proves the overlay applies whole before the record is touched
        engine::json::Populate(json, scratch, fileName, engine::json::Mode::Replace); }
      engine::json::Populate(json, obj, fileName, engine::json::Mode::Replace);
    } catch (const engine::json::Error& e) {
      engine::log::Error("LoadFromPersistentData: {} is damaged and was not applied: {}", path, e.what());
    }
  }

  template <class T>
  static void SaveToPersistentData(const T& obj, const std::string& fileName) {
    WritePersistentFile(fileName, engine::json::ToJson(obj).dump());
  }

 private:
  // The file's text, after the log lines; false when missing, unreadable or badly named.
  static bool ReadPersistentFile(const std::string& fileName, std::string& text, std::string& path);
  static void WritePersistentFile(const std::string& fileName, const std::string& text);
};

}  // namespace Kestal::Utilities
