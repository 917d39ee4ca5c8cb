#include "engine/engine.h"

int main() {
  engine::Engine engine;
  engine.Step(1.0 / 61);
  return 0;
}
