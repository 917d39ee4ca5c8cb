/*
 * Checks the loaded theme table and fills icons on demand. GetIcon and LoadIcons share Resolve,
 * which asks icons_ only while a theme has no texture, so a picture that was missing can still
 * turn up on a later call.
 */
#include "character/theme_so.h"

#include <set>
#include <stdexcept>

#include <fmt/format.h>

// The pointer aims into `themes`, so it dangles once that vector reallocates or the theme is
// erased.
const engine::Sprite* ThemeSO::GetIcon(const std::string& name) {
  for (ThemeInfor& theme : themes)
    if (theme.themeName == name) return Resolve(theme) ? &theme.themeIcon : nullptr;
  return nullptr;
}

void ThemeSO::LoadIcons() {
  for (ThemeInfor& theme : themes) Resolve(theme);
}

bool ThemeSO::Resolve(ThemeInfor& theme) {
  if (theme.themeIcon.texture) return true;
  auto sprite = icons_.Get(theme.icon);
  if (!sprite) return false;
  theme.themeIcon = *sprite;
  return true;
}

void ThemeSO::OnLoaded() {
  std::set<std::string> seen;
  for (std::size_t i = 0; i < themes.size(); ++i) {
    const std::string& name = themes[i].themeName;
    const std::string at = fmt::format("themes[{}].themeName", i);
    if (name.empty()) throw std::runtime_error(at + ": a theme needs a name");
    // insert gives false in .second for a name already seen, so the error carries the index of the
    // later entry.
    if (!seen.insert(name).second)
      throw std::runtime_error(fmt::format("{}: \"{}\" is listed twice", at, name));
  }
  std::vector<std::string> names;
  for (const ThemeInfor& theme : themes) names.push_back(theme.themeName);
  if (themeName.empty())
    themeName = std::move(names);
  else if (themeName != names)
    throw std::runtime_error("themeName: must list the names of `themes` in the same order");
}
