#pragma once
// The main-thread side of the local services: actions that must run in a later frame, or once
// some real time has passed, and the flush of the services' files when the application pauses
// or quits.
//
// Posted actions run on the main thread, in the frame after the one that posted them at the
// earliest (and never in a frame that the engine skips while paused), in order of due time and
// then of posting. They belong to the engine that was running when they were posted: when that
// engine ends, what still waits is dropped. An exception that leaves an action is logged as an
// uncaught error and the next action still runs.
//
// The actions are run by a component on an object that survives scene loads
// ("PlatformServices"), made in the current engine's world on the first post.
// Main thread only.

#include <functional>

namespace platform::local {

// Runs `action` in a later frame.
void Post(std::function<void()> action);
// Runs `action` once `seconds` of the engine's real time have passed (and in a later frame).
void PostAfter(double seconds, std::function<void()> action);
// Drops every action still waiting.
void DropPosted();

// Makes sure the current engine has the object that runs the actions and the flushes (the
// journals call it, so that their files are written out on pause and quit).
void EnsureServiceHost();
// Called with the engine's pause (true) and quit: the services write out what they hold.
void FlushServiceFiles();

}  // namespace platform::local
