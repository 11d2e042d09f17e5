#include "man/dialogs/Dialogs.h"

namespace pt::man {

void RegisterDialogs(App&, ComponentRegistry&) {}

}  // namespace pt::man
