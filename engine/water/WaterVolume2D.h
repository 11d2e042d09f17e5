#pragma once
// WaterVolume2D: a pool, a river, a flooded room. Put it beside a trigger
// BoxCollider2D (the water's rectangle, unrotated; the top is the surface).
// Each fixed step it lifts the dynamic bodies inside by the area of their
// colliders below the surface (Archimedes: water density x submerged area x
// gravity, at the centre of the submerged part, so floating boxes right
// themselves) and slows them by the submerged fraction. It draws itself as a
// filled, waving shape with a lighter surface line; bodies falling in make a
// splash that ripples out.
//
//   auto* water = go->AddComponent<WaterVolume2D>();   // beside a trigger BoxCollider2D
//   water->density = 1;        // a 1x1 box of mass 0.5 floats half under
//   water->onBodyEnter.AddListener([](Rigidbody2D& rb) { ... });
//   water->onSplash.AddListener([&](const WaterSplash& s) { sound.Play("FallToWater"); });
//
// A body with mass m and collider area A floats when m / A is below
// `density` (it settles with m / (density A) of its area under), and sinks,
// slowed by the drag, when above. Characters see the water as a trigger:
// OnTriggerEnter2D / Exit2D with the water's collider, whose object carries
// this component; IsInWater and SubmergedFraction answer the same at any time.
// Only dynamic bodies are seen: Box2D pairs a static trigger with no
// kinematic body.
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/object/Layers.h"
#include "engine/object/Ref.h"
#include "engine/render/Drawable.h"
#include "engine/water/WaterSurface.h"

namespace pt {

class Collider2D;
class Rigidbody2D;
class Water2D;

// A body crossing the surface fast enough to splash.
struct WaterSplash {
  Rigidbody2D* body = nullptr;  // valid during the call
  Vec2 point;                   // on the surface, below the body's centre
  float speed = 0;              // vertical speed across the surface, m/s (> 0)
  bool entering = true;         // fell in (false: jumped or floated out)
};

// Listeners of a water event, called in the order they were added.
template <class... Args> class WaterEvent {
 public:
  using Listener = std::function<void(Args...)>;
  // Returns an id for RemoveListener.
  int AddListener(Listener f) {
    listeners_.push_back({nextId_, std::move(f)});
    return nextId_++;
  }
  void RemoveListener(int id) { std::erase_if(listeners_, [id](auto& l) { return l.id == id; }); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  void Invoke(Args... args) {
    auto copy = listeners_;  // listeners may add or remove listeners
    for (auto& l : copy) l.fn(args...);
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

class WaterVolume2D : public Drawable {
 public:
  // ---- physics ----
  // kg per square metre (Box2D's collider density is in the same unit).
  float density = 1;
  // 1/s, applied in full to a body wholly under water, in part to one
  // partly under: v *= 1 / (1 + dt drag fraction) each step (the drag's
  // implicit form, which brakes to rest and never reverses the motion).
  float linearDrag = 3;
  float angularDrag = 3;
  // 1/m: drag growing with speed, as water's does, so a crate hurled in loses
  // its plunge (rather than bouncing back out) while slow bobbing keeps the
  // linear drag alone: the linear drag above becomes linearDrag +
  // quadraticDrag x speed.
  float quadraticDrag = 0.3f;
  // Only bodies whose colliders are on these layers are lifted and tracked.
  LayerMask colliderMask = LayerMask::Everything();

  // ---- surface ----
  WaterSurfaceSettings surface;
  // Column speed given by a splash per m/s of the body's vertical speed.
  float splashStrength = 0.25f;
  // Slower crossings (m/s) neither ripple nor call onSplash.
  float splashMinSpeed = 1;

  // ---- drawing ----
  Color color = Color::FromRGBA8(0x3FA9F5A0);      // at the surface
  Color deepColor = Color::FromRGBA8(0x1D5FB4C8);  // at the bottom
  Color surfaceColor = Color::FromRGBA8(0xCFEFFFE6);
  float surfaceWidth = 0.06f;  // metres

  // ---- events ----
  // A body's first collider entered the water / its last one left (or was
  // disabled, or the water was). A body destroyed inside is dropped
  // without an exit.
  WaterEvent<Rigidbody2D&> onBodyEnter;
  WaterEvent<Rigidbody2D&> onBodyExit;
  WaterEvent<const WaterSplash&> onSplash;

  // ---- queries ----
  // The water's world rectangle at rest (from its trigger collider); empty
  // (width 0) without one.
  Rect area() const;
  float surfaceLevel() const { Rect a = area(); return a.y + a.height; }
  // The drawn surface's height at world x (rest level plus waves).
  float SurfaceHeight(float x) const;
  bool IsInWater(const Rigidbody2D* body) const;
  // The share (0..1) of the body's collider area below the rest surface
  // and inside the water; 0 for bodies not in it.
  float SubmergedFraction(const Rigidbody2D* body) const;
  // The bodies inside now, in the order they entered.
  std::vector<Rigidbody2D*> bodies() const;
  // Disturbs the surface between world x0 and x1 (speed < 0 pushes it down).
  void Splash(float x0, float x1, float speed);
  const WaterSurface& waves() const { return waves_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;
  void Draw(Renderer& r, const WorldView& view) override;
  Rect WorldBounds() const override;

 private:
  struct Inside {
    Ref<Rigidbody2D> body;
    std::vector<Ref<Collider2D>> colliders;
    std::uint64_t order = 0;
  };
  Collider2D* waterCollider() const;
  bool Accepts(const Collider2D* c) const;
  // Forgets a body; `sendExit` calls onBodyExit, `splash` lets it splash
  // out first (only when it crossed the surface).
  void Drop(Rigidbody2D* key, bool sendExit, bool splash);
  void Prune();
  void Lift(Rigidbody2D& rb, float dt, Vec2 gravity);
  void SplashFor(Rigidbody2D& rb, bool entering);

  Water2D* registry_ = nullptr;
  WaterSurface waves_;
  float wavesWidth_ = -1;
  std::unordered_map<Rigidbody2D*, Inside> inside_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace pt
