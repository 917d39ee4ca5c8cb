#pragma once
// The bake: content folder in, output folder out (see plan.h for what becomes what), plus the
// catalogue `addresses.json` of every baked asset and a manifest for the next run.
//
// Only steps whose inputs (or the tool) changed since the last successful bake run; the rest
// keep their outputs. Steps run on `jobs` threads. Each finished step prints one progress line;
// each failure one error line naming the file. Outputs whose inputs are gone are removed. A
// failed step is left out of the manifest, so the next run tries it again; after any failure
// the catalogue is not rewritten.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace bake {

constexpr std::string_view kToolVersion = "1";

struct Options {
  std::filesystem::path content, out;
  int jobs = 0;  // 0: one per core
  std::string rsvg = "rsvg-convert";
  std::string icons;    // the icon drawing program; empty: item_icons beside this program
  std::string version;  // the tool's version; empty: kToolVersion and the program's own hash
};

struct Report {
  int baked = 0, upToDate = 0, removed = 0;
  std::vector<std::string> errors;
  bool Ok() const { return errors.empty(); }
};

// Progress lines go to `progress`, error lines to `errors`.
Report Bake(const Options& options, std::ostream& progress, std::ostream& errors);

// The catalogue id of a key: its stable hash, in hex.
std::string AssetId(const std::string& key);

}  // namespace bake
