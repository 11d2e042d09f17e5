/*
 * Makes dialogs from a table of templates and decides which one is in front. ShowDialog applies
 * the chosen option to the current front, records the dialog in stack_ and subscribes to its
 * closing; OnOneDialogClosed then removes it and brings back the one below. Prune runs before
 * current_ or stack_ is consulted by the public calls, since dialogs can be destroyed elsewhere.
 */
#include "man/dialogs/DialogController.h"

#include <algorithm>

#include "engine/content/Content.h"

namespace pt::man {

namespace {
// Rows are found by DialogType value, so their order must match the enum; a row out of step would
// open another type's template. An empty path marks a type that GetDialog refuses.
struct TypeEntry {
  const char* name;
  const char* path;
};
// By DialogType value. The character dialogs (manUnlock, charactor,
// limitedSkin) and the hint dialogs come with the shop and the hints.
constexpr TypeEntry kTypes[kDialogTypeCount] = {
    {"shop", "Dialogs/Man/DialogShop"},
    {"Loading", "Dialogs/Man/DialogLoading"},
    {"win", "Dialogs/Man/DialogWin"},
    {"lose", "Dialogs/Man/DialogFail"},
    {"pause", "Dialogs/Man/DialogPause"},
    {"starUnlockTip", "Dialogs/Man/DialogStarUnlockTip"},
    {"setting", "Dialogs/Man/DialogSetting"},
    {"videoLoading", "Dialogs/Man/DialogVideoLoading"},
    {"noInternet", "Dialogs/Man/DialogNoInternet"},
    {"dailyReward", "Dialogs/Man/DialogDailyReward"},
    {"lottery", "Dialogs/Man/DialogLottery"},
    {"manUnlock", ""},
    {"charactor", ""},
    {"collectStar", "Dialogs/Man/DialogCollectStar"},
    {"levelUnlockTip", "Dialogs/Man/DialogLevelUnlockTip"},
    {"hintGuide", ""},
    {"hintDes", ""},
    {"limitedSkin", ""},
    {"lotteryTripple", "Dialogs/Man/DialogLotteryTripple"},
    {"adBreaker", ""},
};
}  // namespace

const char* DialogTemplatePath(DialogType type) {
  int i = static_cast<int>(type);
  // An out-of-range type gets the same empty path as a type without a template, so GetDialog
  // handles both with one test.
  return i >= 0 && i < kDialogTypeCount ? kTypes[i].path : "";
}
const char* DialogTypeName(DialogType type) {
  int i = static_cast<int>(type);
  return i >= 0 && i < kDialogTypeCount ? kTypes[i].name : "?";
}

void DialogController::OnAwake() {
  // Dialogs live in the scene they opened in: after a load the ones that did
  // not close themselves are gone, and the stack forgets them.
  sceneListener_ = app().scenes().AddSceneLoadedListener([self = Ref<DialogController>(this)](const SceneInfo&) {
    if (self) self->Prune();
  });
}

void DialogController::OnDestroy() { app().scenes().RemoveSceneLoadedListener(sceneListener_); }

void DialogController::Prune() {
  std::erase_if(stack_, [](const Ref<Dialog>& d) { return !d || d->destroyRequested(); });
  if (current_ && current_->destroyRequested()) current_.reset();
  // When the front is gone, the top of the stack takes its place.
  if (!current_ && !stack_.empty()) current_ = stack_.back();
}

Dialog* DialogController::current() {
  Prune();
  return current_.get();
}

std::vector<Dialog*> DialogController::dialogs() {
  Prune();
  std::vector<Dialog*> out;
  for (auto& d : stack_) out.push_back(d.get());
  return out;
}

Dialog* DialogController::GetDialog(DialogType type, std::string from) {
  const char* path = DialogTemplatePath(type);
  if (!*path) {
    app().log().Warn("DialogController: no dialog template for type {}", DialogTypeName(type));
    return nullptr;
  }
  GameObject* go = Instantiate(app(), path, transform()->position(), 0);
  Dialog* d = go ? go->GetComponent<Dialog>() : nullptr;
  if (!d) {
    app().log().Error("DialogController: \"{}\" made no Dialog", path);
    // An instance without a Dialog component would otherwise stay in the scene with nothing to
    // close it.
    if (go) app().Destroy(go);
    return nullptr;
  }
  d->dialogType = type;
  d->from = std::move(from);
  if (Canvas* c = d->canvas()) c->sortingOrder = kBaseSortingOrder;
  return d;
}

Dialog* DialogController::ShowDialog(DialogType type, DialogShow option, std::string from) {
  Dialog* d = GetDialog(type, std::move(from));
  if (!d) return nullptr;
  // Showing runs listeners that may close the dialog, and some options discard it unshown. The Ref
  // notices both, so the caller gets null instead of a dialog on its way out; with the default
  // option that happens whenever a different dialog is in front.
  Ref<Dialog> keep(d);
  ShowDialog(d, option);
  return keep && !keep->destroyRequested() ? keep.get() : nullptr;
}

void DialogController::ShowDialog(Dialog* dialog, DialogShow option) {
  if (!dialog) return;
  Prune();
  auto pushAndShow = [this](Dialog* d) {
    current_ = Ref<Dialog>(d);
    // A dialog already in the stack must not get a second entry or a second close listener, or its
    // closing would be handled twice.
    bool known = std::any_of(stack_.begin(), stack_.end(), [d](const Ref<Dialog>& e) { return e.get() == d; });
    if (!known) {
      d->onDialogClosed.Add(this, [this](Dialog* closed) { OnOneDialogClosed(closed); });
      stack_.push_back(Ref<Dialog>(d));
    }
    d->Show();
  };
  Dialog* front = current_.get();
  if (!front) {
    if (option == DialogShow::SHOW_PREVIOUS) {
      current_ = Ref<Dialog>(dialog);
      dialog->Show();
    } else {
      pushAndShow(dialog);
    }
  } else if (front == dialog) {
    // The SHOW_PREVIOUS call from OnOneDialogClosed arrives here: current_ was reset, but Prune
    // has just made the top of the stack the front again.
    dialog->Show();
  } else if (dialog->dialogType == DialogType::shop && front->dialogType == DialogType::shop) {
    // A second shop over a shop is discarded whatever the option, and the return skips
    // onDialogsOpened.
    app().Destroy(dialog->gameObject());
    return;
  } else {
    switch (option) {
      case DialogShow::DONT_SHOW_IF_OTHERS_SHOWING:
        app().Destroy(dialog->gameObject());
        return;
      case DialogShow::REPLACE_CURRENT:
        if (Canvas* c = dialog->canvas(); c && front->canvas()) c->sortingOrder = front->canvas()->sortingOrder;
        // Close raises onDialogClosed before it returns, so OnOneDialogClosed runs before the new
        // dialog is pushed. If the front was the only one, listeners hear onDialogsClosed and then
        // onDialogsOpened; otherwise the dialog below is shown again first.
        front->Close();
        pushAndShow(dialog);
        break;
      case DialogShow::STACK:
        // Hidden, not closed: it keeps its place in the stack and returns when the dialog above it
        // closes.
        front->Hide();
        pushAndShow(dialog);
        break;
      case DialogShow::OVER_CURRENT:
        // The front stays visible, so the new canvas must sort above it: over a first dialog at
        // 100 it gets 120, and one more over that gets 140.
        if (Canvas* c = dialog->canvas(); c && front->canvas())
          c->sortingOrder = front->canvas()->sortingOrder + kOverCurrentStep;
        pushAndShow(dialog);
        break;
      case DialogShow::SHOW_PREVIOUS:
        current_ = Ref<Dialog>(dialog);
        dialog->Show();
        break;
    }
  }
  // Runs for repeated showings too, so closing one dialog and returning to the one below also
  // raises onDialogsOpened.
  for (auto f : onDialogsOpened)
    if (f) f();
}

void DialogController::OnOneDialogClosed(Dialog* dialog) {
  // The closed dialog leaves the stack wherever it is; the front changes only
  // when it was the front.
  bool wasCurrent = current_.get() == dialog;
  std::erase_if(stack_, [dialog](const Ref<Dialog>& d) { return !d || d.get() == dialog; });
  // Relies on the sweep above having removed empty entries, since it dereferences each one.
  // Dialogs already closing go too, so that none of them is picked as the one to return to.
  std::erase_if(stack_, [](const Ref<Dialog>& d) { return d->closing() || d->destroyRequested(); });
  if (!wasCurrent) return;
  current_.reset();
  if (stack_.empty()) {
    for (auto f : onDialogsClosed)
      if (f) f();
    return;
  }
  Dialog* prev = stack_.back().get();
  // After a Loading dialog the one below only becomes the front again; Show is not called, so
  // neither OnShown nor onDialogsOpened runs for it.
  if (dialog->dialogType == DialogType::Loading) current_ = Ref<Dialog>(prev);
  else ShowDialog(prev, DialogShow::SHOW_PREVIOUS);
}

void DialogController::CloseCurrentDialog() {
  if (Dialog* d = current()) d->Close();
}

void DialogController::CloseDialog(DialogType type) {
  // Only the front is considered: a dialog of this type deeper in the stack stays open.
  if (Dialog* d = current(); d && d->dialogType == type) d->Close();
}

bool DialogController::IsDialogShowing() { return current() != nullptr; }

bool DialogController::IsDialogShowing(DialogType type) {
  Dialog* d = current();
  return d && d->dialogType == type;
}

void ButtonOpenDialog::OnClick() { DialogController::Instance(app()).ShowDialog(type, showType, from); }

}  // namespace pt::man
