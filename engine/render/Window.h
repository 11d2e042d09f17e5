#pragma once
// Window: the game's portrait window (540 x 960 by default, resizable,
// high-DPI aware; the Renderer letterboxes the game into it). Each frame it
// pumps SDL's events into Input: mouse and finger positions in the game's
// screen pixels (origin bottom left), keys, the wheel. Closing the window
// quits the app; F12 writes a screenshot into the data folder.
#include <string>

#include "engine/object/Service.h"

struct SDL_Window;
union SDL_Event;

namespace pt {

class App;

class Window : public Service {
 public:
  // Opens the window; check ok() (error() says why not).
  Window(App& app, int width, int height, const std::string& title = "PuzzleTrio");
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Before the input script player and Input, so events are seen this frame.
  int order() const override { return -200; }
  void OnFrameBegin(App& app) override;

  bool ok() const { return window_ != nullptr; }
  const std::string& error() const { return error_; }
  SDL_Window* sdl() const { return window_; }

 private:
  void Handle(App& app, const SDL_Event& e);

  App& app_;
  int width_, height_;
  SDL_Window* window_ = nullptr;
  std::string error_;
  int shotCount_ = 0;
};

}  // namespace pt
