#pragma once
// Runs a parsed script against a host. Returns the process exit code: 0 when every step passed,
// 1 naming the first failed step (with what was on screen) or an uncaught error.

#include <cstdint>
#include <iosfwd>

#include "host.h"
#include "script.h"

namespace playtest {

int Run(const Script& script, Host& host, std::ostream& out, std::uint64_t seed);

}  // namespace playtest
