#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/object/App.h"

namespace pt {

GameObject::GameObject(App& app, std::string name) : app_(&app), name_(std::move(name)) {
  auto t = std::make_unique<Transform>();
  t->gameObject_ = this;
  t->typeName_ = "Transform";
  t->awoken_ = true;
  t->isTransform_ = true;
  transform_ = t.get();
  components_.reserve(4);  // the Transform and the few components most objects have
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // All handles go null before any component is destroyed, so a component's destructor cannot
  // reach a sibling through a Ref.
  MarkDead();
  for (auto& c : components_) c->MarkDead();
}

Component* GameObject::Attach(std::unique_ptr<Component> c, bool runLifecycle) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  if (auto* t = raw->asTransform()) {
    // A RectTransform takes the place of the plain Transform with its pose
    // and its place in the hierarchy.
    Transform* old = transform_;
    t->awoken_ = true;
    t->isTransform_ = true;
    t->localPosition_ = old->localPosition_;
    t->localEuler_ = old->localEuler_;
    t->localScale_ = old->localScale_;
    t->parent_ = old->parent_;
    t->children_ = std::move(old->children_);
    for (Transform* child : t->children_) child->parent_ = t;
    if (t->parent_) std::replace(t->parent_->children_.begin(), t->parent_->children_.end(), old, t);
    auto& roots = app_->roots_;
    std::replace(roots.begin(), roots.end(), old, t);
    transform_ = t;
    for (auto& slot : components_)
      if (slot.get() == old) {
        slot->MarkDead();
        slot = std::move(c);
        return raw;
      }
  }
  // A component added to a dying object goes with it and never wakes.
  if (destroyRequested_) raw->destroyRequested_ = true;
  components_.push_back(std::move(c));
  if (runLifecycle && registered_) app_->OnComponentAttached(raw);
  return raw;
}

Component* GameObject::FindComponentByTypeName(std::string_view typeName) const {
  for (auto& c : components_)
    if (c->typeName() == typeName && !c->destroyRequested()) return c.get();
  return nullptr;
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  if (registered_) app_->RefreshActive(this);
}

std::string GameObject::path() const {
  std::string p = name_;
  // Parents are prepended while climbing: for C under B under A, p goes "C", "B/C", "A/B/C".
  for (Transform* t = transform_->parent(); t; t = t->parent()) p = t->name() + "/" + p;
  return p;
}

}  // namespace pt

namespace pt {

int GameObject::SendMessage(std::string_view method) {
  int n = 0;
  // Handlers may add or remove components: walk a snapshot of live ones.
  std::vector<Ref<Component>> targets;
  for (auto& c : components_) targets.emplace_back(c.get());
  // Each Ref is tested just before its call, since an earlier handler may have destroyed that
  // component. Components added meanwhile are not called.
  for (auto& r : targets)
    if (r && !r->destroyRequested() && app_->InvokeMethod(*r, method)) ++n;
  return n;
}

}  // namespace pt
