#pragma once
// Ref<T>: a handle to an engine object that reads as null once the object is
// destroyed. Game code keeps Refs across frames, never raw pointers.
#include <memory>
#include <type_traits>

namespace pt {

// Shared by an object and every Ref to it; cleared when the object dies.
struct Liveness {
  bool alive = true;
};

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { MarkDead(); }
  // Made on first use: most objects (a template's many parts) never get a Ref.
  const std::shared_ptr<Liveness>& liveness() const {
    if (!liveness_) {
      liveness_ = std::make_shared<Liveness>();
      liveness_->alive = alive_;
    }
    return liveness_;
  }
  bool IsAlive() const { return alive_; }

 protected:
  void MarkDead() {
    alive_ = false;
    if (liveness_) liveness_->alive = false;
  }

 private:
  bool alive_ = true;
  mutable std::shared_ptr<Liveness> liveness_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p) {
    if (p) life_ = static_cast<const Object*>(p)->liveness();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

  T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  void reset() { ptr_ = nullptr; life_.reset(); }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<Liveness> life_;
};

}  // namespace pt
