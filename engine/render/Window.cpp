/*
 * Opens an SDL window and, once a frame, drains SDL's event queue into the Input service.
 * OnFrameBegin polls, and Handle sorts each event by type and converts key codes, button numbers
 * and positions to the engine's own. When the window could not be opened, window_ stays null and
 * error_ holds the reason, and both the frame step and the destructor return at once. Input is
 * looked up for each event, so quitting, closing and F12 screenshots work without it.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <ctime>
#include <filesystem>

#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/render/Renderer.h"

namespace pt {

namespace {

// Letters, digits and function keys are mapped by offset, so KeyCode must keep A to Z, Alpha0 to
// Alpha9 and F1 to F12 consecutive: SDLK_c is SDLK_a + 2 and becomes A + 2. Unlisted keys give
// None, which Handle does not forward.
KeyCode FromSdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    default: return KeyCode::None;
  }
}

// SDL orders the buttons left, middle, right, while Input is given 1 for right and 2 for middle,
// so the number cannot simply be shifted. Extra buttons give -1 and are dropped by Handle.
int Button(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

Window::Window(App& app, int width, int height, const std::string& title) : app_(app), width_(width), height_(height) {
  // SDL counts subsystem starts, so a successful start needs exactly one matching
  // SDL_QuitSubSystem call.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("cannot start the display: ") + SDL_GetError();
    return;
  }
  // Renderer events carry mouse positions in the game's logical pixels.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = std::string("cannot open the window: ") + SDL_GetError();
    // Released here because the destructor returns early when window_ is null.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

Window::~Window() {
  if (!window_) return;
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::OnFrameBegin(App& app) {
  if (!window_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(app, e);
}

// Nothing here changes width_ or height_ on a resize: they are the fixed game size that positions
// are scaled and flipped against. With a height of 960, an SDL y of 100 becomes 860.
void Window::Handle(App& app, const SDL_Event& e) {
  auto* input = app.TryService<Input>();
  // The renderer's logical size makes SDL report mouse positions in game
  // pixels (y down); Input wants y up.
  auto screen = [&](float x, float y) { return Vec2{x, static_cast<float>(height_) - y}; };
  switch (e.type) {
    case SDL_QUIT: app.Quit(); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) app.Quit();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int b = Button(e.button.button);
      // Mouse events that SDL makes up from touches are skipped, since the finger cases already
      // deliver the same touch.
      if (!input || b < 0 || e.button.which == SDL_TOUCH_MOUSEID) break;
      Vec2 p = screen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      if (e.type == SDL_MOUSEBUTTONDOWN) input->PointerDown(p, b);
      else input->PointerUp(p, b);
      break;
    }
    case SDL_MOUSEMOTION:
      if (input && e.motion.which != SDL_TOUCH_MOUSEID)
        input->PointerMove(screen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEWHEEL:
      if (input) input->Scroll({e.wheel.preciseX, e.wheel.preciseY});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // In a 540 x 960 game a finger at (0.5, 0.25) lands on (270, 720).
      if (!input) break;
      // Finger positions are 0..1 of the game area (the renderer maps them
      // through the letterbox).
      Vec2 p{e.tfinger.x * static_cast<float>(width_), (1 - e.tfinger.y) * static_cast<float>(height_)};
      int id = static_cast<int>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) input->FingerDown(id, p);
      else if (e.type == SDL_FINGERMOTION) input->FingerMove(id, p);
      else input->FingerUp(id, p);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key repeats its down event; skipping repeats gives Input one KeyDown per press and
      // F12 one screenshot.
      if (e.key.repeat) break;
      KeyCode k = FromSdl(e.key.keysym.sym);
      if (e.type == SDL_KEYDOWN && k == KeyCode::F12) {
        if (auto* r = app.TryService<Renderer>()) {
          std::string dir = app.persistentDataPath().empty() ? "." : app.persistentDataPath();
          // The time has a resolution of one second, so the counter keeps two shots within the
          // same second apart.
          std::string path = (std::filesystem::path(dir) / "screenshots" /
                              ("screenshot-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(++shotCount_) + ".png"))
                                 .string();
          r->RequestScreenshot(app.time().frameCount(), path);
        }
      }
      if (input && k != KeyCode::None) {
        if (e.type == SDL_KEYDOWN) input->KeyDown(k);
        else input->KeyUp(k);
      }
      break;
    }
    default: break;
  }
}

}  // namespace pt
