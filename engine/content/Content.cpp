/*
 * Wires the content services into an App and creates objects from templates or live objects.
 * Cloning takes two passes over the source tree: CloneTree builds detached objects and components
 * and maps each source object to its copy, then CopyFields fills in the registered fields with the
 * complete map, so a reference can be redirected even to an object that comes later in the tree.
 * Only then is the tree posed and handed to the App.
 */
#include "engine/content/Content.h"

#include "engine/content/ContentCheck.h"

namespace pt {

namespace {

bool BuildScene(App& app, const SceneInfo& s) {
  auto& res = app.GetService<Resources>();
  auto t = res.LoadTemplate(s.templatePath);
  if (!t) return false;
  InstantiateSceneRoots(app, *t);
  return true;
}

GameObject* CloneTree(App& app, const GameObject* src, std::vector<std::unique_ptr<GameObject>>& out,
                      CloneMap& map, GameObject* parent) {
  // The vector owns the copies until the App adopts them; the raw pointers in the map stay valid
  // while it grows, because only the unique_ptrs move.
  out.push_back(app.NewDetached(src->name()));
  GameObject* go = out.back().get();
  map[src] = go;
  go->SetTag(src->tag());
  go->SetLayer(src->layer());
  go->SetActive(src->activeSelf());
  if (parent) go->transform()->SetParent(parent->transform(), false);
  auto& reg = app.GetService<ComponentRegistry>();
  for (auto& c : src->components()) {
    // A new object already has a plain Transform, so only a RectTransform has to be created
    // through the registry.
    if (c.get() == src->transform() && !src->transform()->isRectTransform()) continue;
    const ComponentType* t = reg.TypeOf(*c);
    if (!t) {
      app.log().Warn("Instantiate: component of '{}' is not registered and was not copied", src->name());
      continue;
    }
    auto copy = reg.Create(*t);
    copy->SetEnabled(c->enabled());
    go->Attach(std::move(copy), false);
  }
  Transform* st = src->transform();
  // Set after the components are attached, since one of them may be a RectTransform.
  go->transform()->SetLocalPosition(st->localPosition());
  go->transform()->SetLocalEulerAngles(st->localEulerAngles());
  go->transform()->SetLocalScale(st->localScale());
  for (Transform* ch : st->children())
    if (!ch->gameObject()->destroyRequested()) CloneTree(app, ch->gameObject(), out, map, go);
  return go;
}

// Walks source and copy side by side. The cursor di only moves forward, so with two components of
// one type the first pairs with the first copy and the second with the next; searching from the
// start each time would write both into the same copy.
void CopyFields(App& app, const GameObject* src, GameObject* dst, const CloneMap& map) {
  auto& reg = app.GetService<ComponentRegistry>();
  std::size_t di = 0;
  for (auto& c : src->components()) {
    const ComponentType* t = reg.TypeOf(*c);
    if (!t) continue;
    // Components were copied in the same order, so the next one of that type matches.
    for (; di < dst->components().size(); ++di) {
      Component* d = dst->components()[di].get();
      if (reg.TypeOf(*d) == t) {
        for (auto& f : t->fields) f.copy(*c, *d, map);
        ++di;
        break;
      }
    }
  }
  auto& sc = src->transform()->children();
  std::size_t k = 0;
  for (Transform* ch : sc) {
    // CloneTree skipped these children as well, so they have no copy to fill.
    if (ch->gameObject()->destroyRequested()) continue;
    auto it = map.find(ch->gameObject());
    if (it != map.end()) CopyFields(app, ch->gameObject(), it->second, map);
    ++k;
  }
}

}  // namespace

void InstallContent(App& app) {
  auto& reg = app.AddService<ComponentRegistry>();
  auto& res = app.AddService<Resources>(app.contentPath(), app.log());
  res.Bind(&reg, &app.layers());
  // Scene names in data are the names of the App's scene table; the games add
  // their bus events and preference keys when they install.
  auto& names = app.AddService<KnownNames>();
  // Both callbacks read the scene table when they are called, so scenes added to it after
  // installation are known too.
  names.AddSource(
      kSceneNames, [&app](std::string_view n) { return app.scenes().Find(std::string(n)) != nullptr; },
      [&app] {
        std::vector<std::string> out;
        for (auto& s : app.scenes().table()) out.push_back(s.name);
        return out;
      });
  res.BindNames(&names);
  app.AddService<ContentCheckers>();
  app.scenes().SetBuilder(BuildScene);
  app.scenes().SetSlicedBuilder(StartSceneBuild);
  // Returns false for an unregistered component type or an unknown method name. The lambda holds
  // the registry by reference, so the registry must outlive its use.
  app.SetMethodInvoker([&reg](Component& c, std::string_view method) {
    const ComponentType* t = reg.TypeOf(c);
    if (!t) return false;
    auto it = t->methods.find(std::string(method));
    if (it == t->methods.end()) return false;
    it->second(c);
    return true;
  });
}

// Also null when the App has no Resources service.
GameObject* Instantiate(App& app, std::string_view templatePath, Transform* parent) {
  auto* res = app.TryService<Resources>();
  if (!res) return nullptr;
  auto t = res->LoadTemplate(templatePath);
  if (!t) return nullptr;
  return InstantiateTemplate(app, *t, parent);
}

GameObject* Instantiate(App& app, std::string_view templatePath, Vec3 position, float rotationZ, Transform* parent) {
  auto* res = app.TryService<Resources>();
  if (!res) return nullptr;
  auto t = res->LoadTemplate(templatePath);
  if (!t) return nullptr;
  Pose pose{position, rotationZ};
  return InstantiateTemplate(app, *t, parent, &pose);
}

namespace {
// Shared by both overloads that copy a live object; a null original, or one no longer alive, gives
// null.
GameObject* Clone(App& app, const GameObject* original, Transform* parent, const Pose* pose) {
  if (!original || !original->IsAlive()) return nullptr;
  std::vector<std::unique_ptr<GameObject>> objects;
  CloneMap map;
  GameObject* root = CloneTree(app, original, objects, map, nullptr);
  CopyFields(app, original, root, map);
  // The root is not under its parent yet, so the parent is passed along, and the pose is in place
  // before the App adopts the tree.
  if (pose) PlaceDetachedRoot(root, parent, *pose);
  return app.AdoptTree(std::move(objects), root, parent);
}
}  // namespace

GameObject* Instantiate(App& app, const GameObject* original, Transform* parent) {
  return Clone(app, original, parent, nullptr);
}

GameObject* Instantiate(App& app, const GameObject* original, Vec3 position, float rotationZ, Transform* parent) {
  Pose pose{position, rotationZ};
  return Clone(app, original, parent, &pose);
}

}  // namespace pt
