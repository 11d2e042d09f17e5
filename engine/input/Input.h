#pragma once
// Input: mouse, touches and keys, read the way game code expects
// (GetMouseButtonDown, GetTouch, GetKeyDown...). The window feeds it SDL events;
// headless runs feed it from an input script. Screen coordinates are pixels
// with the origin at the bottom left, y up.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Math.h"
#include "engine/object/Service.h"

namespace pt {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

enum class KeyCode {
  None, Escape, Return, Space, Backspace, Tab, Delete,
  Left, Right, Up, Down,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LeftShift, RightShift, LeftControl, RightControl,
  Count
};
// "Escape", "M", "F12", "Alpha1"... KeyCode::None for an unknown name.
KeyCode KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode k);

class Input : public Service {
 public:
  Input(int screenWidth, int screenHeight) : width_(screenWidth), height_(screenHeight) {}
  int order() const override { return -100; }

  // Reading, for game code.
  bool GetMouseButtonDown(int button) const { return Valid(button) && mouseDown_[button]; }
  bool GetMouseButton(int button) const { return Valid(button) && mouseHeld_[button]; }
  bool GetMouseButtonUp(int button) const { return Valid(button) && mouseUp_[button]; }
  Vec2 mousePosition() const { return mousePosition_; }
  Vec2 mouseScrollDelta() const { return scroll_; }
  bool mousePresent() const { return true; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // The i-th active touch; a default Touch for an index out of range.
  Touch GetTouch(int i) const;
  bool GetKey(KeyCode k) const { return keyHeld_[Index(k)]; }
  bool GetKeyDown(KeyCode k) const { return keyDown_[Index(k)]; }
  bool GetKeyUp(KeyCode k) const { return keyUp_[Index(k)]; }
  bool anyKeyDown() const;
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }

  // Feeding, for the window and the script player. Events fed between two
  // frames are seen during the next frame.
  void SetScreenSize(int w, int h) { width_ = w; height_ = h; }
  void PointerDown(Vec2 screen, int button = 0);
  void PointerMove(Vec2 screen);
  void PointerUp(Vec2 screen, int button = 0);
  void Scroll(Vec2 delta) { pendingScroll_ += delta; }
  // Real multi-touch (SDL finger events); the mouse drives touch 0 itself.
  void FingerDown(int fingerId, Vec2 screen);
  void FingerMove(int fingerId, Vec2 screen);
  void FingerUp(int fingerId, Vec2 screen);
  void KeyDown(KeyCode k);
  void KeyUp(KeyCode k);

  // Converts world coordinates to screen pixels for scripted input; the
  // renderer installs one for the main camera.
  void SetWorldToScreen(std::function<Vec2(Vec2)> f) { worldToScreen_ = std::move(f); }
  Vec2 WorldToScreen(Vec2 w) const { return worldToScreen_ ? worldToScreen_(w) : w; }

  void OnFrameBegin(App&) override;

 private:
  static bool Valid(int b) { return b >= 0 && b < 3; }
  static std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }
  struct Event {
    enum Kind { Down, Move, Up, FDown, FMove, FUp, KDown, KUp } kind;
    Vec2 pos;
    int id = 0;
    KeyCode key = KeyCode::None;
  };
  struct TouchState {
    Touch t;
    Vec2 lastPos;
    bool endedThisFrame = false;
  };
  void BeginTouch(int id, Vec2 p);
  void MoveTouch(int id, Vec2 p);
  void EndTouch(int id, Vec2 p);

  int width_, height_;
  std::vector<Event> pending_;
  Vec2 pendingScroll_, scroll_;
  std::array<bool, 3> mouseDown_{}, mouseHeld_{}, mouseUp_{};
  Vec2 mousePosition_;
  std::array<bool, static_cast<std::size_t>(KeyCode::Count)> keyDown_{}, keyHeld_{}, keyUp_{};
  std::vector<TouchState> touchStates_;
  std::vector<Touch> touches_;
  std::function<Vec2(Vec2)> worldToScreen_;
};

}  // namespace pt
