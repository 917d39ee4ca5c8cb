#pragma once
// ThemeSO: the contest themes. `themeName` and `themes` are kept in the same order, so that one
// index addresses both.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"

class ThemeSO : public engine::Object {
 public:
  struct ThemeInfor {
    engine::Sprite themeIcon;
    std::string themeName;

    ThemeInfor() = default;
    ThemeInfor(engine::Sprite icon, std::string name) : themeIcon(std::move(icon)), themeName(std::move(name)) {}
  };

  std::vector<std::string> themeName;
  std::vector<ThemeInfor> themes;
};
