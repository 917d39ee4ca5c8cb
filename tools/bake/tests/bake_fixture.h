#pragma once
// A throw-away content folder and output folder for bake tests, and small readers of what the
// bake wrote.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bake.h"

class BakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "strut-bake-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    base_ = pattern;
    content_ = base_ / "content";
    out_ = base_ / "out";
    std::filesystem::create_directories(content_);
    // A bake that makes items draws their icons through the software GL driver, which leaks and
    // races inside itself: in sanitizer builds the icon program's own reports would only fill
    // its output or stop it. (This process read its options at start; only the programs it
    // starts see these.)
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    setenv("TSAN_OPTIONS", "report_bugs=0", 1);
  }
  void TearDown() override { std::filesystem::remove_all(base_); }

  void Write(const std::string& relative, const std::string& bytes) {
    const auto path = content_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Bakes content into out (drawing icons with `icons` when given); the lines it printed stay
  // in progress_ and errors_.
  bake::Report Run(const std::string& icons = {}) {
    progress_.str("");
    errors_.str("");
    bake::Options options;
    options.content = content_;
    options.out = out_;
    options.version = "test";
    if (!icons.empty()) options.icons = icons;
    return bake::Bake(options, progress_, errors_);
  }

  nlohmann::json Catalogue() const { return nlohmann::json::parse(Read(out_ / "addresses.json")); }

  std::filesystem::path base_, content_, out_;
  std::ostringstream progress_, errors_;
};

// A small SVG of the given size.
inline std::string Svg(int w, int h) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\"><circle cx=\"4\" cy=\"4\" r=\"3\" fill=\"#ff66aa\"/></svg>";
}

// A short score.
inline std::string Score(const std::string& notes = "C5/8 E5 G5/4", bool music = false) {
  return std::string(music ? "kind music\nloop on\n" : "") + "instrument bell\n  wave sine\nend\npart a\n  bell: " + notes +
         "\nend\n";
}
