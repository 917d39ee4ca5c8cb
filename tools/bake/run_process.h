#pragma once
// Runs another program with an argument list, never through a shell: no argument is ever
// read as anything but itself. Standard input is empty; standard output and error are
// captured together. Any thread.

#include <string>
#include <vector>

namespace bake {

struct ProcessResult {
  bool started = false;
  int exitCode = -1;    // the exit status, or -1 when it did not exit normally
  std::string output;   // what it printed, or why it could not start
};

// argv[0] is looked up in PATH when it holds no '/'.
ProcessResult RunProcess(const std::vector<std::string>& argv);

}  // namespace bake
