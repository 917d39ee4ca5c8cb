#pragma once
// ThemeSO: the contest themes (tables/ThemeSO.json). `themeName` and `themes` are kept in the
// same order, so that one index addresses both; the first five are the basic themes a new player
// meets first, in that order.
//
// Stored form: {"themes": [{"themeName": "Beach Party", "icon": "art/icons/themes/beach_party"},
// ...]}; a stored `themeName` list is optional and must then match the themes. Loading fails
// (naming the key) on an empty or repeated name and on a `themeName` list that differs.
//
// Icons are sprites by address key. LoadIcons fills each theme's `themeIcon` from its key; a
// picture that is missing leaves that icon empty. Main thread only.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "character/sprite_by_key.h"
#include "engine/core/json_record.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

class ThemeSO : public engine::Object {
 public:
  static constexpr int kBasicThemes = 5;

  struct ThemeInfor {
    engine::Sprite themeIcon;
    std::string themeName;
    std::string icon;  // the icon's address key

    ThemeInfor() = default;
    ThemeInfor(engine::Sprite sprite, std::string name)
        : themeIcon(std::move(sprite)), themeName(std::move(name)) {}
    static auto Fields() {
      return std::tuple{JSON_FIELD(ThemeInfor, themeName), JSON_FIELD(ThemeInfor, icon)};
    }
  };

  std::vector<std::string> themeName;
  std::vector<ThemeInfor> themes;

  // The icon of the first theme named exactly `name` (resolved from its key when not yet
  // loaded); null when there is no such theme or no picture.
  const engine::Sprite* GetIcon(const std::string& name);
  void LoadIcons();

  void OnLoaded();
  static auto Fields() {
    return std::tuple{JSON_FIELD(ThemeSO, themeName), JSON_FIELD(ThemeSO, themes)};
  }

 private:
  // Fills the theme's icon from its key when it has none; false when there is no picture.
  bool Resolve(ThemeInfor& theme);
  SpriteByKey icons_;
};
