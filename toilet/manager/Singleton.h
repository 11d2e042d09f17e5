#pragma once
// Singleton<T>: one component of a class per App, found in the scene or
// created on first use of Instance, kept across scene loads unless
// canDestroyOnLoad. A second one destroys its own object as it is created.
//
//   class GameManager : public Singleton<GameManager> {
//    public:
//     static constexpr const char* kClassName = "GameManager";
//   };
#include "engine/object/App.h"

namespace pt::toilet {

template <class T> struct SingletonSlot {
  Ref<T> instance;
};

// Base is Component, or a component base the class also derives from.
template <class T, class Base = Component> class Singleton : public Base {
 public:
  bool canDestroyOnLoad = false;

  // The live instance; found among the scene's objects or created, named after the class.
  static T& Instance(App& app) {
    auto& slot = app.Global<SingletonSlot<T>>();
    if (!Usable(slot.instance.get())) {
      slot.instance.reset();
      T* found = nullptr;
      for (T* t : app.FindObjectsOfType<T>(true))
        if (Usable(t)) {
          found = t;
          break;
        }
      if (found) slot.instance = Ref<T>(found);
      else app.CreateGameObject(T::kClassName)->template AddComponent<T>();  // its Awake claims the slot
      if (!slot.instance) slot.instance = Ref<T>(found);
    }
    return *slot.instance;
  }
  static bool HasInstance(App& app) { return Usable(app.Global<SingletonSlot<T>>().instance.get()); }

  void Awake() final {
    auto& slot = this->app().template Global<SingletonSlot<T>>();
    if (Usable(slot.instance.get()) && slot.instance.get() != static_cast<T*>(this)) {
      duplicate_ = true;
      this->app().Destroy(this->gameObject());
      return;
    }
    slot.instance = Ref<T>(static_cast<T*>(this));
    if (!canDestroyOnLoad) this->app().DontDestroyOnLoad(this->gameObject());
    OnAwake();
  }
  bool isDuplicate() const { return duplicate_; }

 protected:
  // What the class does when it wakes, after the singleton rule was applied.
  virtual void OnAwake() {}

 private:
  static bool Usable(const T* t) { return t && !t->destroyRequested() && !t->isDuplicate(); }
  bool duplicate_ = false;
};

}  // namespace pt::toilet
