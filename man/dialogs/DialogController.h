#pragma once
// DialogController: opens the man game's dialogs by type and keeps the stack
// of open ones. One per App, kept across scene loads:
// DialogController::Instance(app).ShowDialog(DialogType::win, DialogShow::REPLACE_CURRENT, "level").
//
// The stack holds dialogs by identity: two dialogs of one type are two
// entries, and a dialog destroyed behind the controller's back (a scene
// load) is pruned before anything looks at the stack.
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "man/dialogs/Dialog.h"

namespace pt::man {

class DialogController : public Singleton<DialogController> {
 public:
  static constexpr const char* kClassName = "DialogController";
  // Sorting order of the first dialog's canvas; OVER_CURRENT adds this much.
  static constexpr int kBaseSortingOrder = 100;
  static constexpr int kOverCurrentStep = 20;

  // Raised after any dialog was shown, and when the last open one closed.
  std::vector<std::function<void()>> onDialogsOpened, onDialogsClosed;

  // A new dialog of `type` made from its template, not shown yet; null (logged)
  // for a type without a template.
  Dialog* GetDialog(DialogType type, std::string from = {});
  void ShowDialog(Dialog* dialog, DialogShow option);
  Dialog* ShowDialog(DialogType type, DialogShow option = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING,
                     std::string from = {});
  void CloseCurrentDialog();
  void CloseDialog(DialogType type);
  bool IsDialogShowing();
  bool IsDialogShowing(DialogType type);
  bool isTopDialog(DialogType type) { return IsDialogShowing(type); }
  Dialog* current();
  // The open dialogs, bottom first (dead entries pruned).
  std::vector<Dialog*> dialogs();

  void OnDestroy() override;

 protected:
  void OnAwake() override;

 private:
  void OnOneDialogClosed(Dialog* dialog);
  void Prune();
  Ref<Dialog> current_;
  std::vector<Ref<Dialog>> stack_;
  int sceneListener_ = 0;
};

// A layout's button that opens a dialog: on tap, ShowDialog(type, showType, from).
class ButtonOpenDialog : public Component {
 public:
  DialogType type = DialogType::setting;
  DialogShow showType = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING;
  std::string from;
  void OnClick();
};

}  // namespace pt::man
