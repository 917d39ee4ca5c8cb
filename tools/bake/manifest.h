#pragma once
// What the last bake made, kept in the output folder so that the next one redoes only what
// changed: per input, the hash of everything it was baked from, and what it gave. A missing or
// damaged manifest reads as empty.

#include <filesystem>
#include <map>
#include <string>

namespace bake {

struct Baked {
  std::string hash;    // of the input (and its size file), with the step kind
  std::string output;  // the baked file
  std::string type;    // the catalogue type it was given
};

struct Manifest {
  static constexpr std::string_view kFileName = ".bake-manifest.json";

  std::string version;
  std::map<std::string, Baked> steps;  // by input

  static Manifest Read(const std::filesystem::path& out);
  void Write(const std::filesystem::path& out) const;
};

}  // namespace bake
