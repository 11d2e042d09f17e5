#pragma once
// Installing the man game's dialogs into an App: the dialog components and
// their fields for the templates under content/Dialogs/Man.
namespace pt {
class App;
namespace man {

void InstallManDialogs(App& app);

}  // namespace man
}  // namespace pt
