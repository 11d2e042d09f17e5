#pragma once
// Component: the base of everything attached to a GameObject. The lifecycle
// methods follow the order described in docs/engine.md:
// Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy.
#include <cstdint>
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
  // The frame calls these only on components whose type overrides them: the
  // base versions tell the App, on their first call, that the type has none
  // (so an override should not call them).
  virtual void FixedUpdate() { phases_ &= static_cast<std::uint8_t>(~kFixedUpdatePhase); }
  virtual void Update() { phases_ &= static_cast<std::uint8_t>(~kUpdatePhase); }
  virtual void LateUpdate() { phases_ &= static_cast<std::uint8_t>(~kLateUpdatePhase); }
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
  // This component as a Transform (Transform and its subclasses), else null:
  // cheaper than a dynamic_cast where every component attached asks.
  virtual Transform* asTransform() { return nullptr; }

  // The registered type name of this component ("" when not registered).
  const std::string& typeName() const { return typeName_; }
  void AssignTypeName(std::string n) { typeName_ = std::move(n); }

 private:
  friend class GameObject;
  friend class App;
  static constexpr std::uint8_t kFixedUpdatePhase = 1, kUpdatePhase = 2, kLateUpdatePhase = 4;
  // What the frame's passes read comes first, next to the vtable pointer.
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyRequested_ = false;
  bool destroyCalled_ = false;  // OnDestroy ran
  bool isTransform_ = false;
  // The per-frame methods the type may override; a bit is cleared when the
  // base version runs.
  std::uint8_t phases_ = kFixedUpdatePhase | kUpdatePhase | kLateUpdatePhase;
  int slots_[3] = {-1, -1, -1};  // places in the App's FixedUpdate, Update and LateUpdate lists
  int pendingSlot_ = -1;         // place in the App's list of components waiting for Start
  std::string typeName_;
};

}  // namespace pt
