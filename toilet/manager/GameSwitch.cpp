/*
 * Carries the player between the toilet game and the other two. Both directions report the switch
 * first, start a scene load and leave a delayed DestroyItem event behind for the game being left.
 * Going out uses GameManager's fade; coming back loads the loading scene directly.
 */
#include "toilet/manager/GameSwitch.h"

#include "core/Core.h"
#include "platform/VexaToolDog.h"
#include "toilet/manager/GameManager.h"

namespace pt::toilet {

void DispatchLater(App& app, ClientEventType event, float delay) {
  TimedSequenceHelper::DelayInvoke(
      app, [&app, event] { app.GetService<EventManager>().DispatchClientEvent(event); }, delay, false);
}

void SwitchToOtherGame(App& app, OtherGame game, bool fromResult, std::function<void()> hideMenu) {
  if (game == OtherGame::Dog) fromResult ? VexaToolDog::HubToDogFromResult_Event(app) : VexaToolDog::HubToDogFromMenu_Event(app);
  else fromResult ? VexaToolDog::HubToManFromResult_Event(app) : VexaToolDog::HubToManFromMenu_Event(app);
  int scene = game == OtherGame::Dog ? kDogGameScene : kManGameScene;
  GameManager::Instance(app).LoadScene(scene, [&app, hideMenu = std::move(hideMenu)] {
    // Runs when the fade calls back, so the menu does not vanish in plain view.
    if (hideMenu) hideMenu();
    DispatchLater(app, ClientEventType::DestroyItem1, kDestroyItemDelay);
  });
}

void OtherGamePlaceholder::BackToToilet() {
  App& a = app();
  if (game == OtherGame::Dog) VexaToolDog::DogToHub_Event(a);
  else VexaToolDog::ManToHub_Event(a);
  // Scheduled before the scene load, on a runner that outlives this component's scene.
  DispatchLater(a, game == OtherGame::Dog ? ClientEventType::DestroyItem3 : ClientEventType::DestroyItem2, delay);
  a.scenes().LoadScene(kLoadingScene);
}

}  // namespace pt::toilet
