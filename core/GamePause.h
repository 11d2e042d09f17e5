#pragma once
// GamePause: who is holding game time still. The man game's dialogs and hint
// steps and the platform's adverts each ask for a pause and give it back; game time stops with the
// first request and runs again, at the scale it had before, once the last
// one is given back. Asking twice or giving back twice is harmless, so a
// dialog closed twice (a button and Back in one frame) cannot start the game
// under another dialog that is still open.
//
// One per App: app.GetService<GamePause>().
#include <set>

namespace pt {

class App;

class GamePause {
 public:
  void Init(App& app) { app_ = &app; }
  void Release();

  // `holder` is any stable address that names the request (the dialog).
  void Hold(const void* holder);
  void Let(const void* holder);
  bool IsHeld(const void* holder) const { return holders_.count(holder) != 0; }
  bool paused() const { return !holders_.empty(); }
  std::size_t holders() const { return holders_.size(); }

 private:
  App* app_ = nullptr;
  std::set<const void*> holders_;
  float scaleBefore_ = 1;
};

}  // namespace pt
