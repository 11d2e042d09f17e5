/*
 * Makes the dog game's parts known to an App: physics layer names, component types with the fields
 * and methods that can be reached by string, and two content checks. One check parses solution
 * files, the other searches a level's template tree; both append to the shared error list and
 * leave the decision to their caller. The component names are the link between the parts, since
 * CheckLevel looks for the same strings that RegisterComponents registers. InstallDogPlay runs all
 * of it.
 */
#include "dog/play/Install.h"

#include "dog/play/Bee2.h"
#include "dog/play/BeeQueen2.h"
#include "dog/play/Bullet2.h"
#include "dog/play/CharacterController2.h"
#include "dog/play/CurvedLineRenderer2.h"
#include "dog/play/Eye2.h"
#include "dog/play/Hive2.h"
#include "dog/play/LevelController2.h"
#include "dog/play/SkinPlayerChange2.h"
#include "dog/play/Solution2.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Registry.h"
#include "engine/object/App.h"
#include "engine/physics/Physics2D.h"

namespace pt::dog {

namespace {

// Forbidden areas share the toilet game's layer name; the drawn line has its
// own, and so do the bees, which fly through each other (a swarm leaving one
// hive would otherwise scatter itself before it starts the chase).
constexpr std::pair<int, const char*> kLayers[] = {{9, "BlockLine"}, {14, "Line"}, {15, "Bee"}};

// A layer is named only if the name is still unknown and its index has no name yet. Names set
// earlier, by another game or by a first call, therefore stay as they are.
void NameLayers(App& app) {
  for (auto [index, name] : kLayers)
    if (app.layers().NameToLayer(name) < 0 && app.layers().NameOf(index).empty()) app.layers().SetName(index, name);
  // Looked up by name again, because "Bee" may have been given another index before, or may be
  // absent when 15 already had a different name. A negative result means there is no layer to set
  // a collision rule for.
  int bee = app.layers().NameToLayer("Bee");
  if (bee >= 0)
    if (auto* physics = app.TryService<Physics2D>()) physics->IgnoreLayerCollision(bee, bee);
}

// Adds at most one error per file: an unreadable file is reported with the reader's own message,
// and the parser stops at its first problem.
void CheckSolution(App&, const std::string& file, const std::string&, std::vector<ContentError>& errors) {
  std::string text, err;
  DogSolution solution;
  if (!ReadFileBytes(file, text, err)) {
    errors.push_back({file, "", err});
    return;
  }
  if (ParseDogSolution(text, file, solution, err)) return;
  // "file: field: reason" -> the field as the JSON path, the rest as the reason.
  std::string rest = err.substr(std::min(err.size(), file.size() + 2));
  // For "a.json: stars: missing" the first 8 characters (the file name and ": ") are cut, and the
  // split gives the path "/stars" and the reason "missing". "a.json: not a JSON object" has no
  // second ": ", so its path stays empty.
  auto colon = rest.find(": ");
  if (colon == std::string::npos) errors.push_back({file, "", rest});
  else errors.push_back({file, "/" + rest.substr(0, colon), rest.substr(colon + 2)});
}

// Searches depth first through the node and its children and stops at the first match. A component
// without a type is passed over, so it can't satisfy a check.
bool HasComponent(const TemplateNode& node, std::string_view type) {
  for (auto& c : node.components)
    if (c.type && c.type->name == type) return true;
  for (auto& child : node.children)
    if (HasComponent(child, type)) return true;
  return false;
}

// A numbered level ("Level/Level<N>") needs a dog to protect and a hive
// whose bees threaten it; without either there is nothing to play.
void CheckLevel(App&, const TemplateNode& node, const TemplateComponent& component, std::vector<ContentError>& errors) {
  // Levels whose path lacks "/Level/Level" may leave out dogs or hives. The two tests below are
  // independent, so a level without either gets two errors.
  if (component.file.find("/Level/Level") == std::string::npos) return;
  if (!HasComponent(node, "CharacterController2"))
    errors.push_back({component.file, component.jsonPath, "a numbered level needs at least one dog (CharacterController2)"});
  if (!HasComponent(node, "Hive2"))
    errors.push_back({component.file, component.jsonPath, "a numbered level needs at least one hive (Hive2)"});
}

// The strings are the names used to look things up from outside the code, so they must stay the
// same when a C++ member is renamed.
void RegisterComponents(ComponentRegistry& reg) {
  // "ActiveHint" is bound to ShowHint, the form without an argument, because the member ActiveHint
  // takes a bool.
  reg.Register<LevelController2>("LevelController2")
      .Field("eTypeBeeFind", &LevelController2::eTypeBeeFind)
      .Field("eTypeLevel", &LevelController2::eTypeLevel)
      .Field("targetLevels", &LevelController2::targetLevels)
      .Field("hintObj", &LevelController2::hintObj)
      .Method("ActiveHint", &LevelController2::ShowHint)
      .Method("EndDraw", &LevelController2::EndDraw);
  reg.Register<CharacterController2>("CharacterController2")
      .Field("eyes", &CharacterController2::eyes)
      .Field("skeletonAnimation", &CharacterController2::skeletonAnimation)
      .Field("rb2D", &CharacterController2::rb2D)
      .Field("timeResetTarget", &CharacterController2::timeResetTarget)
      .Method("Active", &CharacterController2::Active)
      .Method("Win", &CharacterController2::Win);
  reg.Register<Hive2>("Hive2").Field("amountBee", &Hive2::amountBee).Field("skeletonAnimation", &Hive2::skeletonAnimation);
  reg.Register<Bee2>("Bee2")
      .Field("rb", &Bee2::rb)
      .Field("skeletonAnimation", &Bee2::skeletonAnimation)
      .Field("speedBack", &Bee2::speedBack);
  reg.Register<Boss2>("Boss2").Field("rigid2D", &Boss2::rigid2D).Field("skeletonAnimation", &Boss2::skeletonAnimation);
  reg.Register<BeeQueen2>("BeeQueen2")
      .Field("rb", &BeeQueen2::rb)
      .Field("skeletonAnimation", &BeeQueen2::skeletonAnimation)
      .Field("bullet", &BeeQueen2::bullet)
      .Field("speed", &BeeQueen2::speed)
      .Field("speedBack", &BeeQueen2::speedBack)
      .Field("pointSpawnBullet", &BeeQueen2::pointSpawnBullet);
  reg.Register<Bullet2>("Bullet2").Field("speed", &Bullet2::speed);
  reg.Register<Eye2>("Eye2").Field("target", &Eye2::target).Field("radius", &Eye2::radius);
  reg.Register<SkinPlayerChange2>("SkinPlayerChange2")
      .Field("eTabSkin", &SkinPlayerChange2::eTabSkin)
      .Field("skeletonGraphic", &SkinPlayerChange2::skeletonGraphic);
  reg.Register<CurvedLinePoint2>("CurvedLinePoint2")
      .Field("showGizmo", &CurvedLinePoint2::showGizmo)
      .Field("gizmoSize", &CurvedLinePoint2::gizmoSize)
      .Field("gizmoColor", &CurvedLinePoint2::gizmoColor);
  reg.Register<CurvedLineRenderer2>("CurvedLineRenderer2")
      .Field("lineSegmentSize", &CurvedLineRenderer2::lineSegmentSize)
      .Field("lineWidth", &CurvedLineRenderer2::lineWidth)
      .Field("showGizmos", &CurvedLineRenderer2::showGizmos)
      .Field("gizmoSize", &CurvedLineRenderer2::gizmoSize)
      .Field("gizmoColor", &CurvedLineRenderer2::gizmoColor);
}

}  // namespace

void InstallDogPlay(App& app) {
  NameLayers(app);
  RegisterComponents(app.GetService<ComponentRegistry>());
  auto& checkers = app.GetService<ContentCheckers>();
  // The solution check is tied to a folder and an extension, the level check to a component name;
  // that name must equal the one given to Register.
  checkers.Add("Solutions/Dog/", ".json", CheckSolution);
  checkers.AddComponentCheck("LevelController2", CheckLevel);
}

}  // namespace pt::dog
