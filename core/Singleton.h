#pragma once
// Singleton<T>: one component of a class per App, found in the scene or
// created on first use of Instance, kept across scene loads unless
// canDestroyOnLoad. A second one destroys its own object as it is created.
//
// This is how a game reaches its own scene objects (its managers):
// `T::Instance(app)`; the toilet game calls it Singleton, the dog game
// Singleton2. Everything else shared (engine modules, the client bus,
// profiles, caches) is a per-App object reached by `app.GetService<T>()`; the
// slot of each singleton is one of those, so a fresh App has none.
//
//   class GameManager : public Singleton<GameManager> {
//    public:
//     static constexpr const char* kClassName = "GameManager";
//   };
#include "engine/object/App.h"

namespace pt {

template <class T> struct SingletonSlot {
  Ref<T> instance;
};

// Base is Component, or a component base the class also derives from.
template <class T, class Base = Component> class Singleton : public Base {
 public:
  bool canDestroyOnLoad = false;

  // The live instance; found among the scene's objects or created, named after the class.
  static T& Instance(App& app) {
    if (T* found = Find(app)) return *found;
    auto& slot = app.GetService<SingletonSlot<T>>();
    app.CreateGameObject(T::kClassName)->template AddComponent<T>();  // its Awake claims the slot
    return *slot.instance;
  }
  // The live instance, or null when there is none (nothing is created): for
  // a manager that only its owner may create (the sound manager, made from
  // its template by the game manager).
  static T* Find(App& app) {
    auto& slot = app.GetService<SingletonSlot<T>>();
    if (!Usable(slot.instance.get())) {
      slot.instance.reset();
      for (T* t : app.FindObjectsOfType<T>(true))
        if (Usable(t)) {
          slot.instance = Ref<T>(t);
          break;
        }
    }
    return slot.instance.get();
  }
  static bool HasInstance(App& app) { return Usable(app.GetService<SingletonSlot<T>>().instance.get()); }

  void Awake() final {
    auto& slot = this->app().template GetService<SingletonSlot<T>>();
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

}  // namespace pt
