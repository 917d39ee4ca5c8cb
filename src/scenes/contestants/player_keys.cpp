/*
 * Turns held arrow and W A S D keys into a direction and pushes it to the stick each frame;
 * opposite keys cancel out, and a diagonal goes out as (1, 1), not normalised here.
 */
#include "scenes/contestants/player_keys.h"

#include <SDL.h>

namespace scenes {

void PlayerKeys::OnFrame() {
  Joystick* s = stick.TryGet();
  if (!s) return;
  int count = 0;
  const Uint8* keys = SDL_GetKeyboardState(&count);
  auto down = [&](SDL_Scancode a, SDL_Scancode b) {
    return keys && ((a < count && keys[a]) || (b < count && keys[b]));
  };
  const glm::vec2 along(float(down(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D)) - float(down(SDL_SCANCODE_LEFT, SDL_SCANCODE_A)),
                        float(down(SDL_SCANCODE_UP, SDL_SCANCODE_W)) - float(down(SDL_SCANCODE_DOWN, SDL_SCANCODE_S)));
  s->Push(along);
}

}  // namespace scenes
