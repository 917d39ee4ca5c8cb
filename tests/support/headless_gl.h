#pragma once
// A hidden window with an OpenGL ES 3.0 context on SDL's offscreen driver, for test suites that
// draw. Open it in SetUpTestSuite and close it in TearDownTestSuite; a failure to open is a
// fatal test failure naming SDL's error.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

struct HeadlessGl {
  SDL_Window* window = nullptr;
  void* context = nullptr;

  void Open(const char* title) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window = SDL_CreateWindow(title, 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    context = SDL_GL_CreateContext(window);
    ASSERT_NE(context, nullptr) << SDL_GetError();
  }

  void Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};
