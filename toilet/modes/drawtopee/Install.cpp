/*
 * Ties the mode into the app: InstallDrawToPee names the layers, adds the checker for solution
 * files and registers the component types under the names and field keys that templates use.
 * NameLayers and CheckSolution are its helpers; the checker is handed over as a callback and runs
 * later, once per solution file it is given. Fields that a component fills in or changes during
 * play are left out of the registration.
 */
#include "toilet/modes/drawtopee/DrawToPeeManager.h"
#include "toilet/modes/drawtopee/Install.h"

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Json.h"
#include "engine/content/Registry.h"
#include "engine/object/App.h"
#include "toilet/modes/drawtopee/DrawToPee.h"
#include "toilet/modes/drawtopee/Solution.h"

namespace pt::toilet {

namespace {
// The layers the mode's templates put characters, obstacles and goals on
// (kept free of the engine's built-in ones).
constexpr std::pair<int, const char*> kLayers[] = {{8, "Character"}, {9, "BlockLine"}, {10, "Toilet"}};

// A layer gets its name only when that name is still unknown and its index is still unnamed, so
// names set earlier win and a second call changes nothing.
void NameLayers(App& app) {
  for (auto [index, name] : kLayers)
    if (app.layers().NameToLayer(name) < 0 && app.layers().NameOf(index).empty()) app.layers().SetName(index, name);
}
// Solution files are stroke lists for the level validator, not templates.
void CheckSolution(App&, const std::string& file, const std::string&, std::vector<ContentError>& errors) {
  std::string text, err;
  LevelSolution solution;
  // A file that can't be read gives one error with an empty JSON path, and parsing is not tried.
  if (!ReadFileBytes(file, text, err)) {
    errors.push_back({file, "", err});
    return;
  }
  // The parsed strokes are thrown away; only success or the error text matters here.
  if (ParseLevelSolution(text, file, solution, err)) return;
  // "file: field: reason" -> the field as the JSON path, the rest as the reason.
  std::string rest = err.substr(std::min(err.size(), file.size() + 2));
  // With file "a.json" the text "a.json: strokes: empty" loses its first 6 + 2 characters, leaving
  // "strokes: empty", which is reported as path "/strokes" with reason "empty". The min above
  // keeps substr from throwing when the text is shorter than that prefix.
  auto colon = rest.find(": ");
  // A message without a field part is reported whole, against the file itself.
  if (colon == std::string::npos) errors.push_back({file, "", rest});
  else errors.push_back({file, "/" + rest.substr(0, colon), rest.substr(colon + 2)});
}
}  // namespace

void InstallDrawToPee(App& app) {
  NameLayers(app);
  app.GetService<ContentCheckers>().Add("Solutions/DrawToPee/", ".json", CheckSolution);
  auto& reg = app.GetService<ComponentRegistry>();
  using DrawToPee::CharacterController;
  using DrawToPee::LevelController;
  reg.Register<DrawToPeeManager>("DrawToPeeManager").Field("canDestroyOnLoad", &DrawToPeeManager::canDestroyOnLoad);
  // The characters are not a field, since Start collects them from the level's children. The
  // method key "ActiveHint" leads to ShowHint, which needs no argument and turns the hint on.
  reg.Register<LevelController>("DrawToPee.LevelController")
      .Field("eTypeSex", &LevelController::eTypeSex)
      .Field("eTypeGoal", &LevelController::eTypeGoal)
      .Field("timePlay", &LevelController::timePlay)
      .Field("hintObj", &LevelController::hintObj)
      .Method("ActiveHint", &LevelController::ShowHint);
  reg.Register<CharacterController>("DrawToPee.CharacterController")
      .Field("ID", &CharacterController::ID)
      .Field("eTypeCharacter", &CharacterController::eTypeCharacter)
      .Field("lineRenderer", &CharacterController::lineRenderer)
      .Field("invalidLineRenderer", &CharacterController::invalidLineRenderer)
      .Field("skeletonAnimation", &CharacterController::skeletonAnimation)
      .Field("anchorToiletPaper", &CharacterController::anchorToiletPaper)
      .Field("coll2D", &CharacterController::coll2D);
  // outlineSpr is left out because Toilet::Start takes it from outline; matched and hint are play
  // state.
  reg.Register<Toilet>("Toilet")
      .Field("eTypeToilet", &Toilet::eTypeToilet)
      .Field("needToiletPaper", &Toilet::needToiletPaper)
      .Field("outline", &Toilet::outline)
      .Field("diffGoal", &Toilet::diffGoal);
  reg.Register<SwitchDoor>("SwitchDoor")
      .Field("door", &SwitchDoor::door)
      .Field("switchTF", &SwitchDoor::switchTF)
      .Field("doorTargetPos", &SwitchDoor::doorTargetPos);
  reg.Register<MonsterMovePath>("MonsterMovePath")
      .Field("paths", &MonsterMovePath::paths)
      .Field("speed", &MonsterMovePath::speed)
      .Field("audioSource", &MonsterMovePath::audioSource);
  reg.Register<DrawToPee::MonsterMoveYoYo>("DrawToPee.MonsterMoveYoYo")
      .Field("targetPos", &DrawToPee::MonsterMoveYoYo::targetPos)
      .Field("duration", &DrawToPee::MonsterMoveYoYo::duration)
      .Field("audioSource", &DrawToPee::MonsterMoveYoYo::audioSource);
  reg.Register<MonsterLerp>("MonsterLerp")
      .Field("targetPos", &MonsterLerp::targetPos)
      .Field("duration", &MonsterLerp::duration)
      .Field("radius", &MonsterLerp::radius)
      .Field("skeletonAnimation", &MonsterLerp::skeletonAnimation);
}

}  // namespace pt::toilet
