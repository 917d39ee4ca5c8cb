#pragma once
// JsonHandle: a record to and from the preference store, as one JSON text under a key.
// Loading overwrites the fields whose members are present; a missing key changes nothing.
// Damaged text throws engine::json::Error naming the key: the record's owner decides what a
// first start looks like. Main thread only.

#include <string>

#include "engine/core/json_record.h"
#include "engine/core/log.h"
#include "engine/engine.h"

class JsonHandle {
 public:
  template <class T>
  static void JsonSavePrefs(const T* obj, const std::string& nameData, bool saveToTextFile) {
    if (!obj) return;
    const std::string text = ConvertObjectToJson(*obj);
    auto& e = engine::Engine::Get();
    e.Prefs().SetString(nameData, text);
    engine::log::Info("Save Player Prefs: {}", text);
    if (saveToTextFile) {
      if (auto r = e.Data().Write(nameData, text); !r)
        engine::log::Error("JsonSavePrefs: {} was not written: {}", nameData, r.reason);
    }
  }

  template <class T>
  static void JsonLoadPrefs(T* obj, const std::string& nameData, bool /*loadFromTextFile*/) {
    if (!obj) return;
    const std::string text = engine::Engine::Get().Prefs().GetString(nameData, "");
    if (!text.empty()) ConvertJsonToObject(*obj, text, nameData);
    engine::log::Info("Load Player Prefs: {}", text);
  }

  template <class T>
  static std::string ConvertObjectToJson(const T& obj) {
    return engine::json::ToJson(obj).dump();
  }

  template <class T>
  static void ConvertJsonToObject(T& obj, const std::string& json, const std::string& source = "json") {
    engine::json::Populate(engine::json::ParseText(json, source), obj, source, engine::json::Mode::Merge);
  }
};
