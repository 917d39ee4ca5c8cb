// bake CONTENT OUT [--jobs N] [--rsvg PROGRAM] [--icons PROGRAM]: bakes the content folder into OUT (see bake.h).
// Exits 0 when every step succeeded, 1 after any error (each named on standard error), 2 on a
// wrong command line.
#include <cstdio>
#include <iostream>
#include <string>

#include "bake.h"

int main(int argc, char** argv) {
  bake::Options options;
  std::vector<std::string> places;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--jobs" || arg == "--rsvg" || arg == "--icons") && i + 1 < argc) {
      if (arg == "--jobs") options.jobs = std::atoi(argv[++i]);
      else if (arg == "--rsvg") options.rsvg = argv[++i];
      else options.icons = argv[++i];
    } else if (arg.rfind("--", 0) == 0) {
      places.clear();
      break;
    } else {
      places.push_back(arg);
    }
  }
  if (places.size() != 2) {
    std::fprintf(stderr, "usage: bake CONTENT OUT [--jobs N] [--rsvg PROGRAM] [--icons PROGRAM]\n");
    return 2;
  }
  options.content = places[0];
  options.out = places[1];
  return bake::Bake(options, std::cout, std::cerr).Ok() ? 0 : 1;
}
