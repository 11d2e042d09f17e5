/*
 * Passes the App's component registry to RegisterDialogs, which enters the dialog components by
 * name.
 */
#include "man/dialogs/Install.h"

#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "man/dialogs/Dialogs.h"

namespace pt::man {

void InstallManDialogs(App& app) { RegisterDialogs(app, app.GetService<ComponentRegistry>()); }

}  // namespace pt::man
