#pragma once
// The Tweens service: creates tweens, advances them after Update each frame
// (game time, or real time for tweens set to ignore the time scale) and drops
// them when they complete, are killed or lose their target.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Service.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

namespace pt {

class App;

// Implemented by whatever has one alpha to fade (images, labels, canvas
// groups). Components with a public `Color color` member fade without it.
class Fadable {
 public:
  virtual ~Fadable() = default;
  virtual float alpha() const = 0;
  virtual void SetAlpha(float a) = 0;
};

template <class C> concept HasColorMember = requires(C c) { { c.color } -> std::convertible_to<Color>; };
template <class C> concept HasFillAmount = requires(C c, float f) { c.fillAmount(); c.SetFillAmount(f); };
template <class C> concept HasAnchoredPosition =
    requires(C c, Vec2 v) { { c.anchoredPosition() } -> std::convertible_to<Vec2>; c.SetAnchoredPosition(v); };
template <class C> concept HasTextSetter = requires(C c, std::string s) { c.SetText(s); };

class Tweens : public Service {
 public:
  explicit Tweens(App& app) : app_(app) {}
  ~Tweens() override;
  int order() const override { return 50; }
  void OnUpdate(App& app) override;
  // Advances every tween: `dt` for game-time tweens, `unscaledDt` for the rest.
  void Advance(float dt, float unscaledDt);

  // Any value through a getter and a setter.
  template <class V>
  ValueTween<V>& To(std::function<V()> get, std::function<void(const V&)> set, V end, float duration,
                    const Object* target = nullptr) {
    auto& t = Add(std::make_unique<ValueTween<V>>(std::move(get), std::move(set), end, duration));
    if (target) t.SetTarget(target);
    return t;
  }

  // Transforms: world and local position (whole or one axis), scale, rotation (degrees about z).
  ValueTween<Vec3>& Move(Transform* t, Vec3 to, float duration);
  ValueTween<float>& MoveX(Transform* t, float to, float duration);
  ValueTween<float>& MoveY(Transform* t, float to, float duration);
  ValueTween<Vec3>& LocalMove(Transform* t, Vec3 to, float duration);
  ValueTween<float>& LocalMoveX(Transform* t, float to, float duration);
  ValueTween<float>& LocalMoveY(Transform* t, float to, float duration);
  ValueTween<float>& LocalMoveZ(Transform* t, float to, float duration);
  ValueTween<Vec3>& Scale(Transform* t, Vec3 to, float duration);
  ValueTween<Vec3>& Scale(Transform* t, float to, float duration) { return Scale(t, Vec3{to, to, to}, duration); }
  ValueTween<float>& Rotate(Transform* t, float toDegrees, float duration);
  ValueTween<float>& LocalRotate(Transform* t, float toDegrees, float duration);

  // Along waypoints (the path starts where the object is when the tween starts).
  PathTween& Path(Transform* t, std::vector<Vec3> waypoints, float duration, PathType type = PathType::Linear,
                  int resolution = 10);
  PathTween& LocalPath(Transform* t, std::vector<Vec3> waypoints, float duration,
                       PathType type = PathType::Linear, int resolution = 10);

  // Alpha of anything Fadable, or of a component's `color` member.
  template <class C> ValueTween<float>& Fade(C* c, float to, float duration) {
    if constexpr (std::is_base_of_v<Fadable, C>) {
      return To<float>([c] { return c->alpha(); }, [c](const float& a) { c->SetAlpha(a); }, to, duration, c);
    } else {
      static_assert(HasColorMember<C>, "Fade needs a Fadable or a component with a Color color member");
      return To<float>([c] { return c->color.a; }, [c](const float& a) { c->color.a = a; }, to, duration, c);
    }
  }
  template <class C> requires HasColorMember<C> ValueTween<Color>& ColorTo(C* c, Color to, float duration) {
    return To<Color>([c] { return c->color; }, [c](const Color& v) { c->color = v; }, to, duration, c);
  }
  template <class C> requires HasFillAmount<C> ValueTween<float>& FillAmount(C* c, float to, float duration) {
    return To<float>([c] { return c->fillAmount(); }, [c](const float& f) { c->SetFillAmount(f); }, to,
                     duration, c);
  }
  template <class C> requires HasAnchoredPosition<C> ValueTween<Vec2>& AnchorPos(C* c, Vec2 to, float duration) {
    return To<Vec2>([c] { return c->anchoredPosition(); }, [c](const Vec2& p) { c->SetAnchoredPosition(p); }, to,
                    duration, c);
  }
  template <class C> requires HasAnchoredPosition<C> ValueTween<float>& AnchorPosX(C* c, float to, float duration) {
    return To<float>([c] { return c->anchoredPosition().x; },
                     [c](const float& x) { c->SetAnchoredPosition({x, c->anchoredPosition().y}); }, to, duration, c);
  }
  template <class C> requires HasAnchoredPosition<C> ValueTween<float>& AnchorPosY(C* c, float to, float duration) {
    return To<float>([c] { return c->anchoredPosition().y; },
                     [c](const float& y) { c->SetAnchoredPosition({c->anchoredPosition().x, y}); }, to, duration, c);
  }
  // Counts whole numbers from `from` to `to` (score labels), calling `show` on each change.
  ValueTween<float>& Count(const Object* target, int from, int to, float duration, std::function<void(int)> show);
  template <class C> requires HasTextSetter<C> ValueTween<float>& Count(C* label, int from, int to, float duration) {
    return Count(label, from, to, duration, [label](int v) { label->SetText(std::to_string(v)); });
  }

  TweenSequence& Sequence();
  // A callback after `delay` seconds (a tween with nothing to animate).
  Tween& DelayedCall(float delay, Tween::Callback f, bool ignoreTimeScale = false);

  // Kills every tween whose target is `target` or a component of it. Returns how many.
  int Kill(const Object* target, bool complete = false);
  int KillById(std::string_view id, bool complete = false);
  int KillAll(bool complete = false);
  int Complete(const Object* target);
  bool IsTweening(const Object* target) const;
  // Tweens playing or waiting (the ones inside sequences not counted).
  std::size_t activeCount() const;

  // For the sequence: takes a tween out of the service's own list.
  std::unique_ptr<Tween> Release(Tween& t);
  App& app() const { return app_; }

 private:
  template <class T> T& Add(std::unique_ptr<T> t) {
    T& ref = *t;
    tweens_.push_back(std::move(t));
    return ref;
  }
  template <class F> int KillWhere(F match, bool complete);
  void Compact();

  App& app_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  bool updating_ = false;
};

// Adds the Tweens service.
void InstallTween(App& app);

}  // namespace pt
