#pragma once
// GameObject: a named node of the scene with a Transform and components.
// Objects are created and destroyed through the App, which owns them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Transform.h"

namespace pt {

class App;

class GameObject : public Object {
 public:
  GameObject(App& app, std::string name);
  ~GameObject() override;

  App& app() const { return *app_; }
  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l) { if (l >= 0 && l < 32) layer_ = l; }
  std::uint64_t id() const { return id_; }

  Transform* transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);
  bool destroyRequested() const { return destroyRequested_; }
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

  // Adds a component; Awake and OnEnable run at once when the object is active.
  template <class T, class... Args> T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // Takes ownership of a component made elsewhere (the template loader). A
  // Transform subclass replaces the object's Transform, keeping the hierarchy.
  Component* Attach(std::unique_ptr<Component> c, bool runLifecycle = true);

  template <class T> T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) out.push_back(t);
    return out;
  }
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* FindComponentByTypeName(std::string_view typeName) const;

  // Calls the registered method `name` on every component that has one
  // (animation events reach their handlers this way). Returns how many ran.
  int SendMessage(std::string_view method);

  // Path from the root, names joined by '/'.
  std::string path() const;

 private:
  friend class App;
  friend class Component;
  friend class Transform;
  App* app_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  std::uint64_t id_ = 0;
  std::size_t index_ = static_cast<std::size_t>(-1);  // in the App's object list
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when the App registers the object
  bool destroyRequested_ = false;
  bool dontDestroyOnLoad_ = false;
  bool registered_ = false;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (Transform* c : transform_->children())
    if (auto* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* c : transform_->children())
    for (T* t : c->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    GameObject* g = t->gameObject();
    if (!includeInactive && !g->activeInHierarchy()) continue;
    if (auto* c = g->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool i) const { return gameObject_->GetComponentInChildren<T>(i); }
template <class T> T* Component::GetComponentInParent(bool i) const { return gameObject_->GetComponentInParent<T>(i); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool i) const { return gameObject_->GetComponentsInChildren<T>(i); }

}  // namespace pt
