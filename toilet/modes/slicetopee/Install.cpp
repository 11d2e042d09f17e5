#include "toilet/modes/slicetopee/Install.h"

#include "engine/content/Registry.h"
#include "engine/object/App.h"
#include "engine/physics/Codecs.h"
#include "toilet/modes/slicetopee/PrisonMovement.h"

namespace pt::toilet {

void InstallSliceToPee(App& app) {
  auto& reg = app.GetService<ComponentRegistry>();
  using namespace SliceToPee;
  reg.Register<PrisonMovement>("PrisonMovement")
      .Field("movementSpeed", &PrisonMovement::movementSpeed)
      .Field("groundCheckRadius", &PrisonMovement::groundCheckRadius)
      .Field("groundCheck", &PrisonMovement::groundCheck)
      .Field("slopeCheckDistance", &PrisonMovement::slopeCheckDistance)
      .Field("maxSlopeAngle", &PrisonMovement::maxSlopeAngle)
      .Field("noFrictionMaterial", &PrisonMovement::noFrictionMaterial)
      .Field("frictionMaterial", &PrisonMovement::frictionMaterial)
      .Field("directionInput", &PrisonMovement::directionInput)
      .Field("isAllowRun", &PrisonMovement::isAllowRun)
      .Field("eTypeSex", &PrisonMovement::eTypeSex)
      .Field("circleCastCheckers", &PrisonMovement::circleCastCheckers)
      .Field("raycastCheckers", &PrisonMovement::raycastCheckers)
      .Field("anchorBomb", &PrisonMovement::anchorBomb)
      .Field("dustVFX", &PrisonMovement::dustVFX)
      .Field("helpVFX", &PrisonMovement::helpVFX);
  reg.Register<CharacterAnimator>("CharacterAnimator").Field("skeletonAnimation", &CharacterAnimator::skeletonAnimation);
  reg.Register<RaycastChecker>("RaycastChecker")
      .Field("eDirection", &RaycastChecker::eDirection)
      .Field("offsetX", &RaycastChecker::offsetX)
      .Field("debug", &RaycastChecker::debug);
  reg.Register<CircleCastChecker>("CircleCastChecker")
      .Field("eDirection", &CircleCastChecker::eDirection)
      .Field("debug", &CircleCastChecker::debug);
  reg.Register<TriggerMovement>("TriggerMovement").Field("eDirection", &TriggerMovement::eDirection);
  reg.Register<Ladder>("Ladder").Field("finishPositionY", &Ladder::finishPositionY);
  reg.Register<Teleport>("Teleport").Field("outTf", &Teleport::outTf);
  reg.Register<WindZone>("WindZone").Field("force", &WindZone::force);
  reg.Register<Water>("SliceToPee.Water");
}

}  // namespace pt::toilet
