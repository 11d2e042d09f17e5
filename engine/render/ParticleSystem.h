#pragma once
// ParticleSystem: emits small sprites from a shape at a rate and in bursts,
// and moves them under gravity. Values written as ranges ([min, max] in
// templates) are picked at random per particle from the App's seeded Random,
// so a run is repeatable. Colour and size over lifetime are lists of keys
// spread evenly over a particle's life (empty = constant). In World
// simulation particles stay where they were emitted when the object moves; in
// Local they move with it.
#include <functional>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/render/Drawable.h"

namespace pt {

struct FloatRange {
  float min = 0, max = 0;
  constexpr FloatRange() = default;
  constexpr FloatRange(float v) : min(v), max(v) {}  // NOLINT: a constant is a range
  constexpr FloatRange(float a, float b) : min(a), max(b) {}
  bool operator==(const FloatRange&) const = default;
};

struct ColorRange {
  Color min = Color::White(), max = Color::White();
  constexpr ColorRange() = default;
  constexpr ColorRange(Color c) : min(c), max(c) {}  // NOLINT
  constexpr ColorRange(Color a, Color b) : min(a), max(b) {}
  bool operator==(const ColorRange&) const = default;
};

struct ParticleBurst {
  float time = 0;       // seconds into each cycle of the system
  FloatRange count{10};
  int cycles = 1;
  float interval = 0.01f;  // between cycles
  bool operator==(const ParticleBurst&) const = default;
};

enum class ParticleShape { Point, Circle, Box, Cone };
enum class SimulationSpace { Local, World };
template <> struct EnumNames<ParticleShape> {
  static constexpr std::pair<const char*, int> values[] = {{"Point", 0}, {"Circle", 1}, {"Box", 2}, {"Cone", 3}};
};
template <> struct EnumNames<SimulationSpace> {
  static constexpr std::pair<const char*, int> values[] = {{"Local", 0}, {"World", 1}};
};

// Template values: a number or [min, max].
template <> struct FieldCodec<FloatRange> {
  static constexpr const char* kind = "number or [min, max]";
  static bool Read(const json& j, FloatRange& out, FieldContext& ctx);
};
// A colour, or [colour, colour] for a random pick between the two.
template <> struct FieldCodec<ColorRange> {
  static constexpr const char* kind = "colour or [colour, colour]";
  static bool Read(const json& j, ColorRange& out, FieldContext& ctx);
};
// {"time": s, "count": n or [min, max], "cycles": n, "interval": s}
template <> struct FieldCodec<ParticleBurst> {
  static constexpr const char* kind = "burst";
  static bool Read(const json& j, ParticleBurst& out, FieldContext& ctx);
};

class ParticleSystem : public Drawable {
 public:
  // Main.
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  float startDelay = 0;
  FloatRange startLifetime{5};
  FloatRange startSpeed{5};
  FloatRange startSize{1};
  FloatRange startRotation{0};    // degrees
  FloatRange angularVelocity{0};  // degrees per second
  ColorRange startColor;
  float gravityModifier = 0;  // times 9.81 world units/s^2 downwards
  SimulationSpace simulationSpace = SimulationSpace::Local;
  bool useUnscaledTime = false;
  int maxParticles = 1000;
  // Emission.
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  // Shape: Point and Circle emit in all directions (Circle from inside its
  // radius, outwards); Box from inside boxSize, upwards; Cone from a base of
  // half-width `radius`, upwards within +-angle degrees. "Up" is the
  // object's local +y.
  ParticleShape shape = ParticleShape::Cone;
  float radius = 0.5f;
  Vec2 boxSize{1, 1};
  float angle = 25;
  // Over lifetime.
  std::vector<Color> colorOverLifetime;
  std::vector<float> sizeOverLifetime;
  // Rendering: a sprite, else a soft round dot.
  SpriteRef sprite;
  // Collision with physics colliders (needs the physics module): particles
  // bounce off colliders of `collidesWith` layers and the object hit gets
  // OnParticleCollision(particle system's object).
  bool collisionEnabled = false;
  LayerMask collidesWith = LayerMask::Everything();
  float bounce = 0.5f;
  float lifetimeLoss = 0;  // fraction of the lifetime lost per hit
  bool sendCollisionMessages = true;

  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1, size = 1, rotation = 0, angularVelocity = 0;
    Color color;
  };

  ~ParticleSystem() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Play();
  // Stops emitting; live particles finish their lives (or vanish with clear).
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Advances the system by `seconds` now (in steps of at most 1/30 s).
  void Simulate(float seconds);
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }

  // Called by the renderer once a frame with the frame's time step.
  void Step();
  void Draw(Renderer& r, const WorldView& view) override;

  // Collision query installed by the physics module: a circle cast from
  // `from` along `delta`; fills the hit point, normal and object and returns
  // true on a hit.
  struct Hit {
    Vec2 point, normal;
    GameObject* object = nullptr;
  };
  using CollisionQuery = std::function<bool(Vec2 from, Vec2 delta, float radius, LayerMask mask, Hit& hit)>;

 private:
  void Advance(float dt);
  void EmitOne(const Affine2& toWorld);
  void RunEmission(float from, float to);
  void Collide(Particle& p, Vec2 before, const Affine2& toWorld);
  static Color Gradient(const std::vector<Color>& keys, float t);
  static float Curve(const std::vector<float>& keys, float t);

  std::vector<Particle> particles_;
  bool playing_ = false, emitting_ = false;
  float time_ = 0;  // seconds since Play, start delay included
  float rateCarry_ = 0;
};

}  // namespace pt
