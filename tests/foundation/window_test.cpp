// The window without a display: its size and context, touches and lifecycle from SDL's events,
// reading the frame back, and the one clear error when there is no display at all.
#include <cstdlib>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/window.h"

namespace {

struct Recorder : platform::WindowListener {
  std::vector<std::string> events;
  void OnPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
  void OnFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
  void OnQuit() override { events.push_back("quit"); }
};

// SDL_PushEvent returns 1 only when the event was queued; 0 means it was filtered out and a
// negative value is an error. ASSERT_EQ leaves just this helper, which therefore has to return
// void.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, while mouse events carry
// pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(Window, OpensOffscreenAndTurnsEventsIntoTouchesAndLifecycle) {
  // Opened before any event is pushed, since SDL's event queue has to be running to accept them.
  auto window = platform::OpenWindow({.offscreen = true});
  EXPECT_TRUE(window->Offscreen());
  EXPECT_EQ(window->DrawableSize(), glm::ivec2(540, 960));

  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 10;
  down.button.y = 20;
  Push(down);
  Push(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  Push(Finger(SDL_FINGERDOWN, 8, 0.25f, 0.75f));
  Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));  // one pause for both
  Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  Push(WindowEvent(SDL_WINDOWEVENT_CLOSE));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);  // closing the last window brings this too: still one quit

  engine::Input input;
  Recorder recorder;
  // The pump takes in everything queued so far, and the touches are read only after BeginFrame has
  // started the input's frame.
  window->PumpEvents(input, recorder);
  input.BeginFrame();
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"pause", "resume", "quit"}));
  EXPECT_EQ(input.screenSize, glm::ivec2(540, 960));
  ASSERT_EQ(input.Touches().size(), 3u);
  auto at = [&](std::int64_t id) {
    // Looks touches up by id, so the test does not depend on their order; the fallback of -1 lies
    // outside the window.
    for (const auto& t : input.Touches())
      if (t.fingerId == id) return t.position;
    ADD_FAILURE() << "no finger " << id;
    return glm::vec2(-1);
  };
  // Window pixels with the origin at the bottom left.
  EXPECT_EQ(at(platform::Window::kMouseFinger), glm::vec2(10, 940));
  // SDL measures from the top, so y is flipped: 0.5 * 540 = 270 and (1 - 0.25) * 960 = 720. In the
  // same way the mouse's y of 20 became 960 - 20 = 940.
  EXPECT_EQ(at(7), glm::vec2(270, 720));
  EXPECT_EQ(at(8), glm::vec2(135, 240));

  // Losing focus lifts every finger.
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  window->PumpEvents(input, recorder);
  input.BeginFrame();
  EXPECT_EQ(recorder.events.back(), "blur");
  for (const auto& t : input.Touches()) EXPECT_EQ(t.phase, engine::TouchPhase::Canceled);

  // Drawn with plain GL calls, which works only while the window's context is current on this
  // thread.
  glClearColor(1, 0.5f, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  engine::Image frame = window->ReadPixels();
  ASSERT_EQ(frame.width, 540);
  EXPECT_EQ(frame.Pixel(0, 0)[0], 255);
  // Green 0.5 is 127.5 out of 255 and may be stored as 127 or 128, hence the tolerance of 1. The
  // two pixels are opposite corners of the frame.
  EXPECT_NEAR(frame.Pixel(539, 959)[1], 128, 1);
}

TEST(Window, WithoutADisplayOrTheOffscreenDriverOpeningFailsClearly) {
  // The environment belongs to the whole process, so the values are kept and put back for the
  // tests that follow.
  std::string saved[3];
  const char* names[] = {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};
  for (int i = 0; i < 3; ++i) {
    if (const char* v = std::getenv(names[i])) saved[i] = v;
    unsetenv(names[i]);
  }
  // Comes after the variables are cleared, because resetting the hint falls back to the
  // environment's value; a hint left set would still choose a driver.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  try {
    platform::OpenWindow();
    ADD_FAILURE() << "a window opened without a display";
  } catch (const platform::WindowError& e) {
    EXPECT_NE(std::string(e.what()).find("no display"), std::string::npos) << e.what();
  }
  for (int i = 0; i < 3; ++i)
    if (!saved[i].empty()) setenv(names[i], saved[i].c_str(), 1);
}

}  // namespace
