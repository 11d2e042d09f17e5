/*
 * Sends analytics events through the SDKManager facade, which is created if none exists yet. Moves
 * between games are sent directly, while wins are first counted in PlayerPrefs and reported only
 * at certain counts.
 */
#include "platform/VexaToolDog.h"

#include "engine/object/App.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/SDKManager.h"

namespace pt {

namespace {

void Send(App& app, const char* event) { SDKManager::Instance(app).UmCustomeEvent(event); }

// With 2 stored, a dog win saves 3 and sends "dog_pass_3"; the next saves 4 and sends nothing.
// Without PlayerPrefs a win is neither counted nor reported.
void CountPass(App& app, PrefKey key, const char* prefix) {
  auto* prefs = app.TryService<PlayerPrefs>();
  if (!prefs) return;
  int count = prefs->GetInt(key, 0) + 1;
  prefs->SetInt(key, count);
  prefs->Save();
  if (count == 3 || count == 6 || count == 9) Send(app, (std::string(prefix) + std::to_string(count)).c_str());
}

}  // namespace

void VexaToolDog::HubToDogFromMenu_Event(App& app) { Send(app, analytics::kHubToDogFromMenu); }
void VexaToolDog::HubToDogFromResult_Event(App& app) { Send(app, analytics::kHubToDogFromResult); }
void VexaToolDog::DogToHub_Event(App& app) { Send(app, analytics::kDogToHub); }
void VexaToolDog::HubToManFromMenu_Event(App& app) { Send(app, analytics::kHubToManFromMenu); }
void VexaToolDog::HubToManFromResult_Event(App& app) { Send(app, analytics::kHubToManFromResult); }
void VexaToolDog::ManToHub_Event(App& app) { Send(app, analytics::kManToHub); }

void VexaToolDog::DogPass_Event(App& app) { CountPass(app, kDogPassCount, analytics::kDogPassPrefix); }
void VexaToolDog::ManPass_Event(App& app) { CountPass(app, kManPassCount, analytics::kManPassPrefix); }

// Does not call Save itself; the next counted win does.
void VexaToolDog::ResetPassCounters(App& app) {
  auto* prefs = app.TryService<PlayerPrefs>();
  if (!prefs) return;
  prefs->SetInt(kDogPassCount, 0);
  prefs->SetInt(kManPassCount, 0);
}

}  // namespace pt
