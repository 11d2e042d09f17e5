#pragma once
// Component: the base of everything attached to a GameObject. The lifecycle
// methods follow the order described in docs/engine.md:
// Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy.
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/seq/Sequence.h"

namespace pt {

class App;
class GameObject;
class Transform;
class Collision2D;
class Collider2D;
class Joint2D;
using SeqId = std::uint64_t;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  App& app() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // True when the component is enabled and its object is active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  bool destroyRequested() const { return destroyRequested_; }

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Timed sequences owned by this component: they stop when it is disabled or destroyed.
  SeqId StartSequence(Seq seq);
  void StopSequence(SeqId id);
  void StopAllSequences();

  // Lifecycle.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics messages, delivered after the step to both objects involved.
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D*) {}
  virtual void OnTriggerStay2D(Collider2D*) {}
  virtual void OnTriggerExit2D(Collider2D*) {}
  virtual void OnJointBreak2D(Joint2D*) {}
  virtual void OnParticleCollision(GameObject*) {}
  // Called when the object's Transform parent changes.
  virtual void OnTransformParentChanged() {}

  // The registered type name of this component ("" when not registered).
  const std::string& typeName() const { return typeName_; }
  void AssignTypeName(std::string n) { typeName_ = std::move(n); }

 private:
  friend class GameObject;
  friend class App;
  GameObject* gameObject_ = nullptr;
  std::string typeName_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyRequested_ = false;
  bool destroyCalled_ = false;  // OnDestroy ran
  int updateSlot_ = -1;
};

}  // namespace pt
