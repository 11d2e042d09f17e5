/*
 * Carries a dialog from its first showing to its destruction and tells listeners at each stage.
 * Show activates it, starts the motion and holds the game pause; Close releases the pause, runs
 * the hide motion and ends in DoClose, which destroys the object. closing_ and completeRaised_ let
 * each half of the closing run once.
 */
#include "man/dialogs/Dialog.h"

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "man/base/SoundManager.h"
#include "man/dialogs/DialogController.h"
#include "core/GamePause.h"

namespace pt::man {

int DialogSignal::Add(const Object* owner, std::function<void(Dialog*)> f) {
  int id = next_++;
  Listener l;
  l.owned = owner != nullptr;
  // The liveness record is kept instead of the owner pointer, so Raise can still ask about an
  // owner that is gone.
  if (owner) l.owner = owner->liveness();
  l.f = std::move(f);
  listeners_.emplace(id, std::move(l));
  return id;
}

void DialogSignal::Raise(Dialog* d) {
  std::erase_if(listeners_, [](const auto& e) { return e.second.owned && !e.second.owner->alive; });
  // A listener may add or remove listeners: walk a copy, skip the removed.
  auto copy = listeners_;
  for (auto& [id, l] : copy) {
    auto it = listeners_.find(id);
    if (it == listeners_.end()) continue;
    // Checked again here because a listener called earlier in this pass may have destroyed the
    // owner.
    if (l.owned && !l.owner->alive) continue;
    if (l.f) l.f(d);
  }
}

Canvas* Dialog::canvas() const { return gameObject()->GetComponent<Canvas>(); }

void Dialog::Awake() {}

void Dialog::Start() {
  onDialogCompleteClosed.Add(this, [this](Dialog*) { OnDialogCompleteClosed(); });
}

void Dialog::Update() {
  if (!closeOnBack || closing_) return;
  auto* input = app().TryService<Input>();
  if (!input || !input->GetKeyDown(KeyCode::Escape)) return;
  // Only the front dialog answers Back, by identity: a second dialog of the
  // same type underneath stays open.
  if (DialogController::Find(app()) && DialogController::Instance(app()).current() == this) OnBackPressed();
}

void Dialog::PlayShow() {
  auto* tweens = app().TryService<Tweens>();
  if (backdrop) {
    backdrop->SetAlpha(0);
    // The backdrop finishes first, after 0.35 * 0.7 = 0.245 s, while the board takes the full 0.35
    // s.
    if (tweens) tweens->Fade(backdrop.get(), kBackdropAlpha, kShowSeconds * 0.7f).SetUpdate(true);
    else backdrop->SetAlpha(kBackdropAlpha);
  }
  // Without a board or tweens state_ stays "Idle", so nothing waits for a motion that will not
  // run.
  if (!board || !tweens) return;
  state_ = "show";
  tweens->Kill(board.get());
  board->SetLocalScale({0.3f, 0.3f, 1});
  Ref<Dialog> self(this);
  tweens->Scale(board.get(), Vec3{1, 1, 1}, kShowSeconds).SetEase(Ease::OutBack).SetUpdate(true).OnComplete([self] {
    // Only a show still in progress may end in "Idle"; once Close has set "hide", that state must
    // stand.
    if (self && self->state_ == "show") self->state_ = "Idle";
  });
}

void Dialog::Show() {
  if (closing_) return;
  // The outcome dialogs and the triple offer bring sounds of their own.
  bool ownSound = dialogType == DialogType::Loading || dialogType == DialogType::win ||
                  dialogType == DialogType::lose || dialogType == DialogType::lotteryTripple;
  if (!showCalled && !ownSound)
    if (auto* sm = SoundManager::Find(app())) sm->playSound(Sound::popup);
  gameObject()->SetActive(true);
  // A dialog brought back after Hide appears at once, with no second motion and no second
  // onDialogOpened.
  if (IsIdle() && !showedAnim) {
    showedAnim = true;
    PlayShow();
    onDialogOpened.Raise(this);
  }
  if (!showCalled) {
    showCalled = true;
    // Held once per dialog. Hide does not release it, so a dialog stacked under another keeps its
    // hold until it closes.
    app().GetService<GamePause>().Hold(this);
    OnFirstShow();
  }
  OnShown();
}

void Dialog::Hide() { gameObject()->SetActive(false); }

void Dialog::Close() {
  if (closing_) return;
  closing_ = true;
  // Released before the hide motion, so unless something else holds the pause, game time runs
  // while the board shrinks.
  app().GetService<GamePause>().Let(this);
  auto* tweens = app().TryService<Tweens>();
  bool visible = gameObject()->activeInHierarchy();
  // A dialog that is not visible, such as one stacked under another, skips the motion and is
  // destroyed right away.
  if (board && tweens && hidingAnimation > 0 && visible) {
    state_ = "hide";
    tweens->Kill(board.get());
    if (backdrop) tweens->Fade(backdrop.get(), 0.0f, hidingAnimation).SetUpdate(true);
    Ref<Dialog> self(this);
    tweens->Scale(board.get(), Vec3{0, 0, 1}, hidingAnimation).SetEase(Ease::InBack).SetUpdate(true).OnComplete([self] {
      if (self) self->DoClose();
    });
  } else {
    DoClose();
  }
  // Raised as the hide motion starts, so the controller can bring up the next dialog meanwhile.
  // Without a motion DoClose has already run, and onDialogCompleteClosed comes before this.
  onDialogClosed.Raise(this);
}

void Dialog::DoClose() {
  if (completeRaised_) return;
  completeRaised_ = true;
  app().Destroy(gameObject());
  onDialogCompleteClosed.Raise(this);
}

void Dialog::OnCloseButton() {
  onButtonCloseClicked.Raise(this);
  Close();
}

void Dialog::OnDestroy() {
  // A dialog that goes with its scene gives its pause back too.
  app().GetService<GamePause>().Let(this);
}

}  // namespace pt::man
