// The window's events: mouse and touch fingers into engine::Input, lifecycle to the listener.
#include <SDL2/SDL.h>

#include "platform/local/sdl_window.h"

namespace platform {

// SDL counts y downward from the top, so it is flipped before scaling. In an 800x600 window with
// 1600x1200 pixels, the point (100, 50) becomes (200, 1100).
glm::vec2 SdlWindow::ToPixels(float x, float y) const {
  const glm::vec2 size(Size()), drawable(DrawableSize());
  return {x * drawable.x / size.x, (size.y - y) * drawable.y / size.y};
}

void SdlWindow::PumpEvents(engine::Input& input, WindowListener& listener) {
  const glm::vec2 drawable(DrawableSize());
  input.screenSize = DrawableSize();
  input.dpi = Dpi();
  // Touch positions come as fractions of the window, from the top left.
  auto finger = [&](const SDL_TouchFingerEvent& f) { return glm::vec2(f.x * drawable.x, (1 - f.y) * drawable.y); };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
        // Only the first left press counts until its release, so that each mouse FingerUp follows
        // a FingerDown. Mouse events that SDL makes from touches are dropped, as the finger cases
        // below report those.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
        mouseDown_ = true;
        input.FingerDown(kMouseFinger, ToPixels(float(e.button.x), float(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        // Moves count only as a drag, with the button held.
        if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_)
          input.FingerMove(kMouseFinger, ToPixels(float(e.motion.x), float(e.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        // A release without a press on record, such as one after the focus was lost, is ignored.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        input.FingerUp(kMouseFinger, ToPixels(float(e.button.x), float(e.button.y)));
        break;
      case SDL_FINGERDOWN: input.FingerDown(e.tfinger.fingerId, finger(e.tfinger)); break;
      case SDL_FINGERMOTION: input.FingerMove(e.tfinger.fingerId, finger(e.tfinger)); break;
      case SDL_FINGERUP: input.FingerUp(e.tfinger.fingerId, finger(e.tfinger)); break;
      case SDL_QUIT:
        if (!quitReported_) listener.OnQuit();
        quitReported_ = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        // The assignment sets the flag and passes its new value. Minimising, hiding and going to
        // the background share that flag, so the listener hears one pause for them together and
        // one resume.
        if (!minimised_) listener.OnPause(minimised_ = true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        if (minimised_) listener.OnPause(minimised_ = false);
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            if (!minimised_) listener.OnPause(minimised_ = true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
            if (minimised_) listener.OnPause(minimised_ = false);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: listener.OnFocus(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may go to another window, so the press is forgotten here along with the
            // fingers; otherwise the next press would be taken for a second one and dropped.
            mouseDown_ = false;
            input.CancelAll();
            listener.OnFocus(false);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            input.screenSize = DrawableSize();
            listener.OnResize(DrawableSize());
            break;
          case SDL_WINDOWEVENT_CLOSE:
            if (!quitReported_) listener.OnQuit();
            quitReported_ = true;
            break;
          default: break;
        }
        break;
      default: break;
    }
  }
}

}  // namespace platform
