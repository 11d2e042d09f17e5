#pragma once
// Installing the man game's language and remote settings into an App: the
// localised label and picture components, the text keys and the language
// preference as known names, and the --check-content check of the ten
// language files (every key of the English file in each, no broken line).
namespace pt {
class App;
namespace man {

void InstallManLang(App& app);

}  // namespace man
}  // namespace pt
