/*
 * Works out the pixel size of a drawing from its text and an optional size file. SpriteSize asks
 * the size file first and returns at once when that gives both sides, without looking at the
 * drawing. Otherwise OwnSize reads the root element through RootAttributes and Pixels, and the
 * drawing's own size either supplies a missing side in proportion or serves as the result.
 */
#include "sprite_size.h"

#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

// The attributes of the first <svg ...> element.
std::map<std::string, std::string> RootAttributes(std::string_view svg) {
  std::size_t at = 0;
  for (;;) {
    at = svg.find("<svg", at);
    if (at == std::string_view::npos) throw std::runtime_error("it has no <svg> element");
    // The character after the match must end the name, so a longer element name that merely begins
    // with svg is passed over.
    const char next = at + 4 < svg.size() ? svg[at + 4] : '\0';
    if (next == ' ' || next == '\t' || next == '\n' || next == '\r' || next == '>' || next == '/') break;
    at += 4;
  }
  std::map<std::string, std::string> attributes;
  std::size_t i = at + 4;
  while (i < svg.size() && svg[i] != '>') {
    const std::size_t name = svg.find_first_not_of(" \t\r\n/", i);
    if (name == std::string_view::npos || svg[name] == '>') break;
    const std::size_t equals = svg.find('=', name);
    if (equals == std::string_view::npos) break;
    const std::size_t quote = svg.find_first_of("\"'", equals);
    if (quote == std::string_view::npos) break;
    // The search is for the same quote character that opened the value, so the value may hold the
    // other quote or a '>'.
    const std::size_t close = svg.find(svg[quote], quote + 1);
    if (close == std::string_view::npos) break;
    std::string key(svg.substr(name, equals - name));
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
    attributes[key] = std::string(svg.substr(quote + 1, close - quote - 1));
    i = close + 1;
  }
  return attributes;
}

// A length in pixels at 96 per inch; nothing for relative units (%, em) or none at all.
std::optional<double> Pixels(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const char* first = text.data();
  while (first < end && *first == ' ') ++first;
  auto [rest, error] = std::from_chars(first, end, value);
  if (error != std::errc() || value <= 0) return std::nullopt;
  // Whatever follows the number is the unit: "72pt" gives 72 * 96 / 72 = 96 pixels, while "50%"
  // finds no entry and counts as no size.
  const std::string unit(rest, end);
  static const std::map<std::string, double> kUnits = {
      {"", 1}, {"px", 1}, {"pt", 96.0 / 72}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
  auto it = kUnits.find(unit);
  if (it == kUnits.end()) return std::nullopt;
  return value * it->second;
}

// Width and height of the drawing itself, either possibly missing.
std::pair<std::optional<double>, std::optional<double>> OwnSize(std::string_view svg) {
  const auto attributes = RootAttributes(svg);
  std::optional<double> w, h;
  if (auto it = attributes.find("width"); it != attributes.end()) w = Pixels(it->second);
  if (auto it = attributes.find("height"); it != attributes.end()) h = Pixels(it->second);
  // Consulted only when a side is still missing, so a malformed viewBox raises no error beside a
  // usable width and height.
  if (auto it = attributes.find("viewBox"); it != attributes.end() && (!w || !h)) {
    double box[4] = {};
    std::string text = it->second;
    for (char& c : text)
      if (c == ',') c = ' ';
    const char* p = text.data();
    const char* end = p + text.size();
    for (double& v : box) {
      while (p < end && *p == ' ') ++p;
      auto [next, error] = std::from_chars(p, end, v);
      if (error != std::errc()) throw std::runtime_error(fmt::format("its viewBox \"{}\" is not four numbers", it->second));
      p = next;
    }
    if (box[2] <= 0 || box[3] <= 0) throw std::runtime_error("its viewBox is empty");
    // A lone side takes the viewBox's proportions: width 200 with "0 0 100 50" gives a height of
    // 200 * 50 / 100 = 100.
    if (!w && !h) w = box[2], h = box[3];
    else if (!w) w = *h * box[2] / box[3];
    else h = *w * box[3] / box[2];
  }
  return {w, h};
}

int Side(double pixels, const char* what) {
  // The range applies after rounding: 0.4 becomes 0 and is refused, 8192.4 becomes 8192 and
  // passes.
  const auto rounded = static_cast<long>(std::lround(pixels));
  if (rounded < 1 || rounded > kMaxSpriteSide)
    throw std::runtime_error(fmt::format("its {} of {:g} pixels is outside 1 to {}", what, pixels, kMaxSpriteSide));
  return static_cast<int>(rounded);
}

std::optional<int> SizeMember(const nlohmann::json& json, const char* name) {
  if (!json.contains(name)) return std::nullopt;
  const auto& value = json[name];
  // 64.0 is parsed as a floating-point number and is refused, as is null; only an absent member
  // counts as not given.
  if (!value.is_number_integer() || value.get<long>() < 1 || value.get<long>() > kMaxSpriteSide)
    throw std::runtime_error(fmt::format("its size file's \"{}\" must be a whole number from 1 to {}", name, kMaxSpriteSide));
  return value.get<int>();
}

}  // namespace

PixelSize SpriteSize(std::string_view svg, std::optional<std::string_view> sizeFile) {
  std::optional<int> w, h;
  if (sizeFile) {
    nlohmann::json json;
    try {
      json = nlohmann::json::parse(*sizeFile);
    } catch (const nlohmann::json::parse_error& e) {
      throw std::runtime_error(fmt::format("its size file is not JSON: {}", e.what()));
    }
    if (!json.is_object()) throw std::runtime_error("its size file must be an object {\"width\", \"height\"}");
    // A misspelled member would otherwise be ignored and the drawing's own size used without a
    // word.
    for (const auto& [name, value] : json.items())
      if (name != "width" && name != "height") throw std::runtime_error(fmt::format("its size file has an unknown member \"{}\"", name));
    w = SizeMember(json, "width");
    h = SizeMember(json, "height");
    if (w && h) return {*w, *h};
  }
  const auto [ownW, ownH] = OwnSize(svg);
  if (!ownW || !ownH) {
    if (w || h) throw std::runtime_error("its size file gives one side, and the drawing has no size to keep in proportion");
    throw std::runtime_error("it has no size: give its <svg> a width and height or a viewBox, or add a size file");
  }
  // The given side is kept exactly and the other follows: width 64 for a 200 by 100 drawing gives
  // 64 * 100 / 200 = 32.
  if (w) return {*w, Side(*w * *ownH / *ownW, "height")};
  if (h) return {Side(*h * *ownW / *ownH, "width"), *h};
  return {Side(*ownW, "width"), Side(*ownH, "height")};
}

}  // namespace bake
