/*
 * Turns an empty App into one that can run any of the three games by calling one install function
 * per module, each handed the same App. The calls run straight through with no branch, so the
 * toilet, dog and man modules are all installed whichever scene is then played. Content and input
 * come before the rest, the engine systems follow, and the game modules are last.
 */
#include "app/Modules.h"

#include "core/Core.h"
#include "dog/manager/Install.h"
#include "dog/play/Install.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/InstallAudio.h"
#include "engine/camera/Install.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/nav/Navigation.h"
#include "engine/object/App.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/debug/PhysicsDebugDraw.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Render.h"
#include "engine/render/physics/ParticleCollisions.h"
#include "engine/terrain/Terrain.h"
#include "engine/tween/Tweens.h"
#include "engine/water/Water2D.h"
#include "engine/ui/UISystem.h"
#include "platform/Platform.h"
#include "dog/profile/Install.h"
#include "dog/ui/Install.h"
#include "man/base/Install.h"
#include "man/dialogs/Install.h"
#include "man/flow/Install.h"
#include "man/lang/Install.h"
#include "man/ui/Install.h"
#include "toilet/bonus/Install.h"
#include "toilet/hub/Install.h"
#include "toilet/levelselect/Install.h"
#include "toilet/manager/Install.h"
#include "toilet/modes/cuttopee/Install.h"
#include "toilet/modes/drawtopee/Install.h"
#include "toilet/modes/slicetopee/Install.h"
#include "toilet/modes/slicetopee/InstallLevel.h"
#include "toilet/shop/Install.h"
#include "toilet/ui/Install.h"

namespace pt {

// The order is part of the contract: a new module belongs below the ones it relies on while
// installing.
void InstallModules(App& app) {
  InstallContent(app);
  // Input is added directly as a service, built with the configured width and height, so the
  // config must hold its final size before this call.
  app.AddService<Input>(app.config().width, app.config().height);
  // One line per module below, in dependency order (engine first, then core,
  // platform and the games).
  InstallRender(app);
  InstallTween(app);
  InstallUI(app);
  InstallAnim(app);
  InstallPhysics(app);
  InstallPhysicsDebug(app);
  InstallParticleCollisions(app);
  InstallTerrain(app);
  InstallCamera(app);
  InstallWater(app);
  InstallNav(app);
  InstallAudio(app);
  InstallPrefs(app);
  // From here on the calls leave the engine: core and platform sit between its systems and the
  // games.
  InstallCore(app);
  InstallPlatform(app);
  toilet::InstallToiletManager(app);
  toilet::InstallToiletUI(app);
  toilet::InstallDrawToPee(app);
  toilet::InstallCutToPee(app);
  toilet::InstallSliceToPee(app);
  // SliceToPee is installed by two calls from separate headers, kept next to each other.
  toilet::InstallSliceToPeeLevel(app);
  toilet::InstallToiletHub(app);
  toilet::InstallToiletLevelSelect(app);
  toilet::InstallToiletShop(app);
  toilet::InstallToiletBonus(app);
  dog::InstallDogProfile(app);
  dog::InstallDogManager(app);
  dog::InstallDogUI(app);
  dog::InstallDogPlay(app);
  man::InstallManBase(app);
  man::InstallManLang(app);
  man::InstallManDialogs(app);
  man::InstallManFlow(app);
  man::InstallManUI(app);
}

}  // namespace pt
