#pragma once
// Dialog: the base of every pop-up of the man game. A dialog is made from its
// template by the DialogController, freezes game time from its first showing
// until it closes (through GamePause, so overlapping pausers count), grows in
// with its show motion and shrinks away with its hide motion in real time
// (game time is frozen meanwhile), and the Back key closes the front one.
//
// Motion states, as the animator of the original layouts named them:
// "Idle" (at rest), "show", "hide". A dialog with no `board` has no motion
// and is always idle; one with `hidingAnimation` 0 closes at once.
#include <functional>
#include <map>
#include <string>

#include "engine/object/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "man/dialogs/DialogTypes.h"

namespace pt::man {

class Dialog;

// A notification whose listeners are bound to an owner: a listener whose
// owner is destroyed is dropped instead of called, so a handler of a closed
// dialog or a screen left behind never runs on what is gone.
class DialogSignal {
 public:
  // `owner` may be null: the listener lives as long as the signal.
  int Add(const Object* owner, std::function<void(Dialog*)> f);
  void Remove(int id) { listeners_.erase(id); }
  void Raise(Dialog* d);
  bool empty() const { return listeners_.empty(); }

 private:
  struct Listener {
    bool owned = false;
    std::shared_ptr<Liveness> owner;
    std::function<void(Dialog*)> f;
  };
  std::map<int, Listener> listeners_;
  int next_ = 1;
};

class Dialog : public Component {
 public:
  static constexpr float kShowSeconds = 0.35f;
  static constexpr float kBackdropAlpha = 0.75f;

  // What grows in and shrinks away (the dialog's board); null: no motion.
  Ref<Transform> board;
  // The dark backdrop behind the board, faded in and out.
  Ref<ui::Image> backdrop;
  // Seconds of the hide motion; 0: the dialog closes at once.
  float hidingAnimation = 0.25f;
  bool closeOnBack = true;
  DialogType dialogType = DialogType::Loading;
  std::string from;

  DialogSignal onDialogOpened, onDialogClosed, onDialogCompleteClosed, onButtonCloseClicked;

  bool showedAnim = false;
  bool showCalled = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  virtual void Show();
  virtual void OnBackPressed() { Close(); }
  // Gives time back, plays the hide motion and destroys the dialog at its end;
  // a second call does nothing.
  virtual void Close();
  virtual void DoClose();
  virtual void OnDialogCompleteClosed() {}
  // Deactivates the dialog (stacked under another); it stays open.
  void Hide();
  // At rest: no show or hide motion running.
  bool IsIdle() const { return state_ == "Idle"; }
  const std::string& motionState() const { return state_; }
  bool closing() const { return closing_; }
  // The close button of a layout: tells onButtonCloseClicked, then closes.
  void OnCloseButton();

  Canvas* canvas() const;

 protected:
  // Called once, on the dialog's first showing, after it is visible.
  virtual void OnFirstShow() {}
  // Called each time it is shown.
  virtual void OnShown() {}

 private:
  void PlayShow();
  std::string state_ = "Idle";
  bool closing_ = false;
  bool completeRaised_ = false;
};

}  // namespace pt::man
