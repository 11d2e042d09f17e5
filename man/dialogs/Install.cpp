#include "man/dialogs/Install.h"

#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "man/dialogs/DialogController.h"
#include "man/dialogs/Dialogs.h"

namespace pt::man {

namespace {
// The fields every dialog's template may set.
template <class D> auto& RegisterDialog(ComponentRegistry& reg, const char* name) {
  return reg.Register<D>(name)
      .Field("board", &Dialog::board)
      .Field("backdrop", &Dialog::backdrop)
      .Field("hidingAnimation", &Dialog::hidingAnimation)
      .Field("closeOnBack", &Dialog::closeOnBack)
      .Method("Close", &Dialog::Close)
      .Method("OnCloseButton", &Dialog::OnCloseButton);
}
}  // namespace

void InstallManDialogs(App& app) {
  auto& reg = app.GetService<ComponentRegistry>();
  RegisterDialog<Dialog>(reg, "Dialog");
  reg.Register<ButtonOpenDialog>("ButtonOpenDialog")
      .Field("type", &ButtonOpenDialog::type)
      .Field("showType", &ButtonOpenDialog::showType)
      .Field("from", &ButtonOpenDialog::from)
      .Method("OnClick", &ButtonOpenDialog::OnClick);
  RegisterDialogs(app, reg);
}

}  // namespace pt::man
