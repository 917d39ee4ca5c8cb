#pragma once
// The windowed programs' main loop: opens the game on `options` and runs it at its target pace
// until the window closes, Ctrl-C or SIGTERM, which are all a normal quit. Returns the exit code;
// a failure to start (no display, no content) is one line on standard error and exit code 1.

#include "app/game_app.h"

int RunWindowed(GameOptions options, const char* program);
