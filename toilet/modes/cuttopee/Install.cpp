/*
 * Prepares an App for this mode in three steps: it names two layers, adds a checker for solution
 * files, and registers the component types with the fields that can be reached by name.
 * InstallCutToPee is the one entry point. NameLayers runs at once, while CheckSolution is only
 * handed to ContentCheckers, to be run on files later. State that the components work out for
 * themselves at run time is left unregistered.
 */
#include "toilet/modes/cuttopee/Install.h"

#include "engine/content/ContentCheck.h"
#include "engine/content/Json.h"
#include "engine/content/Registry.h"
#include "engine/object/App.h"
#include "toilet/modes/cuttopee/CutToPee.h"
#include "toilet/modes/cuttopee/CutToPeeManager.h"
#include "toilet/modes/cuttopee/Solution.h"

namespace pt::toilet {

namespace {
// The layers the mode's templates put ground and cuttable pieces on (kept free
// of the engine's built-in ones and of DrawToPee's 8-10).
constexpr std::pair<int, const char*> kLayers[] = {{11, "Ground"}, {12, "Cuttable"}};

// A layer gets its name only if the name is not in use and the slot has none, so a second call
// changes nothing. If slot 11 already had another name, "Ground" would not be set here.
void NameLayers(App& app) {
  for (auto [index, name] : kLayers)
    if (app.layers().NameToLayer(name) < 0 && app.layers().NameOf(index).empty()) app.layers().SetName(index, name);
}

// Solution files are swipe lists for the level validator, not templates.
void CheckSolution(App&, const std::string& file, const std::string&, std::vector<ContentError>& errors) {
  std::string text, err;
  CutSolution solution;
  if (!ReadFileBytes(file, text, err)) {
    errors.push_back({file, "", err});
    return;
  }
  // The parsed solution is dropped: only success or the error text matters here.
  if (ParseCutSolution(text, file, solution, err)) return;
  // "file: field: reason" -> the field as the JSON path, the rest as the reason.
  std::string rest = err.substr(std::min(err.size(), file.size() + 2));
  // Splits at the first ": ", so a reason may hold more of them. "a.json: swipes[0].points:
  // expected two points [x, y]" becomes the path "/swipes[0].points" and the reason "expected two
  // points [x, y]".
  auto colon = rest.find(": ");
  // An error about the whole file, such as "not a JSON object", names no field and gets an empty
  // path.
  if (colon == std::string::npos) errors.push_back({file, "", rest});
  else errors.push_back({file, "/" + rest.substr(0, colon), rest.substr(colon + 2)});
}
}  // namespace

void InstallCutToPee(App& app) {
  NameLayers(app);
  app.GetService<ContentCheckers>().Add("Solutions/CutToPee/", ".json", CheckSolution);
  auto& reg = app.GetService<ComponentRegistry>();
  using CutToPee::LevelController;
  using CutToPee::Player;
  reg.Register<CutToPeeManager>("CutToPeeManager")
      .Field("canDestroyOnLoad", &CutToPeeManager::canDestroyOnLoad)
      .Field("cutter", &CutToPeeManager::cutter);
  reg.Register<Cutter>("Cutter")
      .Field("cutClips", &Cutter::cutClips)
      .Field("slideThickness", &Cutter::slideThickness)
      .Field("paintType", &Cutter::paintType)
      .Field("slideLM", &Cutter::slideLM)
      .Field("slideShape", &Cutter::slideShape)
      .Field("lineRenderer", &Cutter::lineRenderer)
      .Field("prevLineRenderer", &Cutter::prevLineRenderer)
      .Field("minCut", &Cutter::minCut);
  // The "CutToPee." prefix keeps this type apart from DrawToPee's own LevelController. The
  // registered method "ActiveHint" runs ShowHint, not the C++ method ActiveHint(bool).
  reg.Register<LevelController>("CutToPee.LevelController")
      .Field("eTypeSex", &LevelController::eTypeSex)
      .Field("hintObj", &LevelController::hintObj)
      .Field("tutorialObj", &LevelController::tutorialObj)
      .Method("ActiveHint", &LevelController::ShowHint);
  reg.Register<Player>("CutToPee.Player")
      .Field("moveForce", &Player::moveForce)
      .Field("maxSpeed", &Player::maxSpeed)
      .Field("balaceAngle", &Player::balaceAngle)
      .Field("balanceStrength", &Player::balanceStrength)
      .Field("groundLM", &Player::groundLM)
      .Field("forcePoint", &Player::forcePoint)
      .Field("climbUpForcePoint", &Player::climbUpForcePoint)
      .Field("climbCheck", &Player::climbCheck)
      .Field("skeletonAnimation", &Player::skeletonAnimation)
      .Field("eTypeCharacter", &Player::eTypeCharacter);
  // Both fields may stay empty: Target::Start then takes the components of its own object.
  reg.Register<Target>("Target").Field("col", &Target::col).Field("rb", &Target::rb);
  reg.Register<Checker>("Checker").Field("delay", &Checker::delay);
  reg.Register<CutToPee::SwitchGate>("CutToPee.SwitchGate")
      .Field("gate", &CutToPee::SwitchGate::gate)
      .Field("spriteRenderer", &CutToPee::SwitchGate::spriteRenderer)
      .Field("pressedSprite", &CutToPee::SwitchGate::pressedSprite)
      .Field("gateOffset", &CutToPee::SwitchGate::gateOffset)
      .Field("duration", &CutToPee::SwitchGate::duration);
  // Code adds this component to cut pieces and loose bodies too, but AddTo returns one that is
  // already there, so values set on it are kept.
  reg.Register<LandingThud>("LandingThud")
      .Field("minSpeed", &LandingThud::minSpeed)
      .Field("quietSeconds", &LandingThud::quietSeconds);
}

}  // namespace pt::toilet
