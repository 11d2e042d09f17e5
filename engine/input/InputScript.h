#pragma once
// Scripted input for headless runs: a JSON-lines file of pointer, touch and key
// events at given frames (format in docs/cli.md). The player feeds the Input
// service at the start of each frame, so the game reads the same API as with
// a real mouse.
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace pt {

struct ScriptEvent {
  enum class Kind { Down, Move, Up, FingerDown, FingerMove, FingerUp, KeyDown, KeyUp } kind;
  std::int64_t frame = 0;
  Vec2 pos;             // in `space` units until resolved
  enum class Space { Viewport, Screen, World, Canvas } space = Space::Viewport;
  int id = 0;           // mouse button or finger id
  KeyCode key = KeyCode::None;
};

// Parses a script; on failure returns false with "line N: reason".
bool ParseInputScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& error);
bool LoadInputScript(const std::string& path, std::vector<ScriptEvent>& out, std::string& error);

// A Service that plays a parsed script into Input (order just before Input).
class InputScriptPlayer : public Service {
 public:
  explicit InputScriptPlayer(std::vector<ScriptEvent> events);
  int order() const override { return -101; }
  void OnFrameBegin(App& app) override;
  bool finished() const { return next_ >= events_.size(); }
  std::int64_t lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

 private:
  std::vector<ScriptEvent> events_;
  std::size_t next_ = 0;
};

}  // namespace pt
