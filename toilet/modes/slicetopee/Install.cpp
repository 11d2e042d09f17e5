/*
 * Makes the mode's walking characters and steering props known to the component registry under
 * string keys, and hooks a checker for solution files into content checking. The keys and field
 * names are plain strings, so renaming a C++ member does not rename what content must write.
 */
#include "toilet/modes/slicetopee/Install.h"

#include "engine/content/ContentCheck.h"
#include "engine/content/Json.h"
#include "engine/content/Registry.h"
#include "engine/object/App.h"
#include "engine/physics/Codecs.h"
#include "toilet/modes/slicetopee/PrisonMovement.h"
#include "toilet/modes/slicetopee/Solution.h"

namespace pt::toilet {

namespace {
// Solution files are dig lists for the level validator, not templates.
void CheckSolution(App&, const std::string& file, const std::string&, std::vector<ContentError>& errors) {
  // Adds at most one error per file, and none when it parses; an unreadable file is reported with
  // an empty JSON path.
  std::string text, err;
  SliceSolution solution;
  if (!ReadFileBytes(file, text, err)) {
    errors.push_back({file, "", err});
    return;
  }
  if (ParseSliceSolution(text, file, solution, err)) return;
  // "file: field: reason" -> the field as the JSON path, the rest as the reason.
  std::string rest = err.substr(std::min(err.size(), file.size() + 2));
  // With file "a.json" and error "a.json: digs: empty", the first 8 characters go, leaving "digs:
  // empty"; the split gives path "/digs" and reason "empty". The std::min above keeps substr from
  // throwing when the error is shorter than that prefix.
  auto colon = rest.find(": ");
  // Without a second separator the whole remainder is the reason and no field is named.
  if (colon == std::string::npos) errors.push_back({file, "", rest});
  else errors.push_back({file, "/" + rest.substr(0, colon), rest.substr(colon + 2)});
}
}  // namespace

void InstallSliceToPee(App& app) {
  app.GetService<ContentCheckers>().Add("Solutions/SliceToPee/", ".json", CheckSolution);
  auto& reg = app.GetService<ComponentRegistry>();
  using namespace SliceToPee;
  // isCarrying is not listed: it is play state, not a setting.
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
  // This reference may stay unset; the animator then searches its children on first use.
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
  // The key includes the mode prefix, so content must write it in full.
  reg.Register<Water>("SliceToPee.Water");
}

}  // namespace pt::toilet
