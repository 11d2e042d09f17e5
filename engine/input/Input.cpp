/*
 * Turns input events into a per-frame state of mouse, keys and touches. The event methods just
 * queue in pending_; OnFrameBegin applies the queue in order of arrival, so what the game reads
 * holds still for the whole frame. Held state lasts across frames, while the down and up flags are
 * cleared at each start. Mouse button 0 also drives a touch with finger id 0, so touch code works
 * with a mouse.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace pt {

namespace {
struct KeyName {
  KeyCode code;
  std::string_view name;
};
// Searched in both directions, with exact, case-sensitive names. Some names differ from their
// enumerators, such as "LeftArrow" for KeyCode::Left; a key left out here reads as None.
constexpr KeyName kKeyNames[] = {
    {KeyCode::Escape, "Escape"}, {KeyCode::Return, "Return"}, {KeyCode::Space, "Space"},
    {KeyCode::Backspace, "Backspace"}, {KeyCode::Tab, "Tab"}, {KeyCode::Delete, "Delete"},
    {KeyCode::Left, "LeftArrow"}, {KeyCode::Right, "RightArrow"}, {KeyCode::Up, "UpArrow"},
    {KeyCode::Down, "DownArrow"}, {KeyCode::A, "A"}, {KeyCode::B, "B"}, {KeyCode::C, "C"},
    {KeyCode::D, "D"}, {KeyCode::E, "E"}, {KeyCode::F, "F"}, {KeyCode::G, "G"}, {KeyCode::H, "H"},
    {KeyCode::I, "I"}, {KeyCode::J, "J"}, {KeyCode::K, "K"}, {KeyCode::L, "L"}, {KeyCode::M, "M"},
    {KeyCode::N, "N"}, {KeyCode::O, "O"}, {KeyCode::P, "P"}, {KeyCode::Q, "Q"}, {KeyCode::R, "R"},
    {KeyCode::S, "S"}, {KeyCode::T, "T"}, {KeyCode::U, "U"}, {KeyCode::V, "V"}, {KeyCode::W, "W"},
    {KeyCode::X, "X"}, {KeyCode::Y, "Y"}, {KeyCode::Z, "Z"}, {KeyCode::Alpha0, "Alpha0"},
    {KeyCode::Alpha1, "Alpha1"}, {KeyCode::Alpha2, "Alpha2"}, {KeyCode::Alpha3, "Alpha3"},
    {KeyCode::Alpha4, "Alpha4"}, {KeyCode::Alpha5, "Alpha5"}, {KeyCode::Alpha6, "Alpha6"},
    {KeyCode::Alpha7, "Alpha7"}, {KeyCode::Alpha8, "Alpha8"}, {KeyCode::Alpha9, "Alpha9"},
    {KeyCode::F1, "F1"}, {KeyCode::F2, "F2"}, {KeyCode::F3, "F3"}, {KeyCode::F4, "F4"},
    {KeyCode::F5, "F5"}, {KeyCode::F6, "F6"}, {KeyCode::F7, "F7"}, {KeyCode::F8, "F8"},
    {KeyCode::F9, "F9"}, {KeyCode::F10, "F10"}, {KeyCode::F11, "F11"}, {KeyCode::F12, "F12"},
    {KeyCode::LeftShift, "LeftShift"}, {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftControl, "LeftControl"}, {KeyCode::RightControl, "RightControl"},
};
}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
  for (auto& k : kKeyNames)
    if (k.name == name) return k.code;
  return KeyCode::None;
}

std::string_view KeyCodeName(KeyCode c) {
  for (auto& k : kKeyNames)
    if (k.code == c) return k.name;
  return "None";
}

// An index outside 0 to touchCount() - 1 gives a default Touch.
Touch Input::GetTouch(int i) const {
  if (i < 0 || i >= touchCount()) return {};
  return touches_[static_cast<std::size_t>(i)];
}

// Counts mouse buttons as keys, but not finger touches, and sees just the presses that began this
// frame.
bool Input::anyKeyDown() const {
  return std::any_of(keyDown_.begin(), keyDown_.end(), [](bool b) { return b; }) ||
         std::any_of(mouseDown_.begin(), mouseDown_.end(), [](bool b) { return b; });
}

// The event's id carries the button here and the finger id in the Finger methods.
void Input::PointerDown(Vec2 p, int button) { pending_.push_back({Event::Down, p, button}); }
void Input::PointerMove(Vec2 p) { pending_.push_back({Event::Move, p, 0}); }
void Input::PointerUp(Vec2 p, int button) { pending_.push_back({Event::Up, p, button}); }
void Input::FingerDown(int id, Vec2 p) { pending_.push_back({Event::FDown, p, id}); }
void Input::FingerMove(int id, Vec2 p) { pending_.push_back({Event::FMove, p, id}); }
void Input::FingerUp(int id, Vec2 p) { pending_.push_back({Event::FUp, p, id}); }
void Input::KeyDown(KeyCode k) { pending_.push_back({Event::KDown, {}, 0, k}); }
void Input::KeyUp(KeyCode k) { pending_.push_back({Event::KUp, {}, 0, k}); }

// An entry that ended earlier in the same frame is replaced, so one finger id does not appear
// twice.
void Input::BeginTouch(int id, Vec2 p) {
  auto it = std::find_if(touchStates_.begin(), touchStates_.end(), [&](auto& s) { return s.t.fingerId == id; });
  if (it != touchStates_.end() && !it->endedThisFrame) return;  // already down
  if (it != touchStates_.end()) touchStates_.erase(it);
  TouchState s;
  s.t.fingerId = id;
  s.t.position = p;
  s.t.phase = TouchPhase::Began;
  s.lastPos = p;
  touchStates_.push_back(s);
}

// A touch that began this frame stays Began even if it moves, so its start is not hidden from the
// game.
void Input::MoveTouch(int id, Vec2 p) {
  for (auto& s : touchStates_)
    if (s.t.fingerId == id && !s.endedThisFrame) {
      s.t.position = p;
      if (s.t.phase != TouchPhase::Began) s.t.phase = TouchPhase::Moved;
    }
}

// The entry is kept, marked as ended, until the next OnFrameBegin, so the game gets one frame to
// see Ended. A touch that begins and ends within one frame shows just Ended.
void Input::EndTouch(int id, Vec2 p) {
  for (auto& s : touchStates_)
    if (s.t.fingerId == id && !s.endedThisFrame) {
      s.t.position = p;
      s.t.phase = TouchPhase::Ended;
      s.endedThisFrame = true;
    }
}

void Input::OnFrameBegin(App&) {
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  keyDown_.fill(false);
  keyUp_.fill(false);
  // Touches that ended last frame are gone; the rest start the frame still.
  std::erase_if(touchStates_, [](auto& s) { return s.endedThisFrame; });
  for (auto& s : touchStates_) {
    s.t.phase = TouchPhase::Stationary;
    s.lastPos = s.t.position;
  }
  scroll_ = pendingScroll_;
  pendingScroll_ = {};

  for (auto& e : pending_) {
    switch (e.kind) {
      case Event::Down:
        if (!Valid(e.id)) break;
        mousePosition_ = e.pos;
        // A repeated press while held sets no new down flag. A press and release within one frame
        // sets both flags and leaves the button not held, so a quick click is not lost.
        if (!mouseHeld_[e.id]) mouseDown_[e.id] = true;
        mouseHeld_[e.id] = true;
        if (e.id == 0) BeginTouch(0, e.pos);
        break;
      case Event::Move:
        mousePosition_ = e.pos;
        if (mouseHeld_[0]) MoveTouch(0, e.pos);
        break;
      case Event::Up:
        if (!Valid(e.id)) break;
        mousePosition_ = e.pos;
        if (mouseHeld_[e.id]) mouseUp_[e.id] = true;
        mouseHeld_[e.id] = false;
        if (e.id == 0) EndTouch(0, e.pos);
        break;
      case Event::FDown: BeginTouch(e.id, e.pos); break;
      case Event::FMove: MoveTouch(e.id, e.pos); break;
      case Event::FUp: EndTouch(e.id, e.pos); break;
      case Event::KDown:
        if (!keyHeld_[Index(e.key)]) keyDown_[Index(e.key)] = true;
        keyHeld_[Index(e.key)] = true;
        break;
      case Event::KUp:
        if (keyHeld_[Index(e.key)]) keyUp_[Index(e.key)] = true;
        keyHeld_[Index(e.key)] = false;
        break;
    }
  }
  pending_.clear();
  touches_.clear();
  for (auto& s : touchStates_) {
    // Measured from the frame's start, or from the touch point of a new touch: moves from x 10 to
    // 14 to 20 give 10. Moves that cancel out count as Stationary.
    s.t.deltaPosition = s.t.position - s.lastPos;
    if (s.t.phase == TouchPhase::Moved && s.t.deltaPosition.SqrLength() == 0) s.t.phase = TouchPhase::Stationary;
    touches_.push_back(s.t);
  }
}

}  // namespace pt
