/*
 * Reads particle settings from JSON and runs the emission, motion, collision and drawing of
 * particle systems. Step passes the frame's time step to Advance, which first emits for the
 * elapsed interval, then ages, moves and collides the particles and packs the survivors together;
 * Simulate drives the same Advance in short steps. emitting_ says that new particles are due,
 * while playing_ stays set until the last live one is gone. Draw changes none of this state: it
 * turns the visible particles into quads and sends them in a single geometry call.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/object/App.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlUtil.h"

namespace pt {

// ------------------------------------------------------------ codecs

bool FieldCodec<FloatRange>::Read(const json& j, FloatRange& out, FieldContext& ctx) {
  if (j.is_number()) {
    out = FloatRange(j.get<float>());
    return true;
  }
  float v[2] = {0, 0};
  if (!ReadFloats(j, v, 2, 2, ctx, "a number or [min, max]")) return false;
  out = {v[0], v[1]};
  return true;
}

bool FieldCodec<ColorRange>::Read(const json& j, ColorRange& out, FieldContext& ctx) {
  // A two-element array is a pair only if its first element is itself an array or a string; [1,
  // 0.5] goes on to ReadColor as one colour.
  if (j.is_array() && j.size() == 2 && (j[0].is_array() || j[0].is_string())) {
    std::string base = ctx.path;
    ctx.path = JsonPathJoin(base, std::size_t{0});
    bool ok = ReadColor(j[0], out.min, ctx);
    ctx.path = JsonPathJoin(base, std::size_t{1});
    // ReadColor stands before `&& ok` so that the second colour is still read, and its errors
    // reported, when the first one fails.
    ok = ReadColor(j[1], out.max, ctx) && ok;
    ctx.path = base;
    return ok;
  }
  Color c;
  if (!ReadColor(j, c, ctx)) return false;
  out = ColorRange(c);
  return true;
}

bool FieldCodec<ParticleBurst>::Read(const json& j, ParticleBurst& out, FieldContext& ctx) {
  if (!j.is_object()) return ctx.Fail("expected a burst {\"time\", \"count\", \"cycles\", \"interval\"}");
  std::string base = ctx.path;
  bool ok = true;
  // Fields that are absent keep the values already in out. A bad field does not end the loop, so
  // one pass reports the problems of the whole burst, each under its own path.
  for (auto& [key, value] : j.items()) {
    ctx.path = JsonPathJoin(base, key);
    if (key == "time") ok = FieldCodec<float>::Read(value, out.time, ctx) && ok;
    else if (key == "count") ok = FieldCodec<FloatRange>::Read(value, out.count, ctx) && ok;
    else if (key == "cycles") ok = FieldCodec<int>::Read(value, out.cycles, ctx) && ok;
    else if (key == "interval") ok = FieldCodec<float>::Read(value, out.interval, ctx) && ok;
    else ok = ctx.Fail("unknown burst field \"" + key + "\" (time, count, cycles, interval)");
  }
  ctx.path = base;
  return ok;
}

// ------------------------------------------------------------ life

namespace {
// Equal ends return without drawing from r, so a constant setting does not shift the random
// sequence that later picks depend on.
float Pick(Random& r, FloatRange v) { return v.min == v.max ? v.min : r.Range(v.min, v.max); }
constexpr float kMaxStep = 1.0f / 30.0f;
}  // namespace

ParticleSystem::~ParticleSystem() {
  if (gameObject())
    if (auto* r = app().TryService<Renderer>()) r->Remove(this);
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

// `this` selects the ParticleSystem overload of Add, which fills the list that Renderer::OnUpdate
// steps; it is separate from the list of drawables.
void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  if (auto* r = app().TryService<Renderer>()) r->Add(this);
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  if (auto* r = app().TryService<Renderer>()) r->Remove(this);
}

void ParticleSystem::Play() {
  // Calling Play on a system that is already emitting leaves its clock alone. After a Stop the
  // clock starts again from zero, start delay included, and particles still alive are kept.
  if (!playing_ || !emitting_) {
    time_ = 0;
    rateCarry_ = 0;
  }
  playing_ = true;
  emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
  // With particles still alive playing_ stays true, and Advance clears it when the last one dies.
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Simulate(float seconds) {
  // For example, 0.05 s runs as one step of 1/30 s and one of about 1/60 s. Zero or negative time
  // does nothing.
  while (seconds > 0) {
    float dt = std::min(seconds, kMaxStep);
    Advance(dt);
    seconds -= dt;
  }
}

void ParticleSystem::Step() {
  const Time& t = app().time();
  Advance(useUnscaledTime ? t.unscaledDeltaTime() : t.deltaTime());
}

// Works without Play, because Advance moves live particles whether or not the system is playing.
void ParticleSystem::Emit(int count) {
  Affine2 m = transform()->localToWorldMatrix();
  for (int i = 0; i < count; ++i) EmitOne(m);
}

void ParticleSystem::EmitOne(const Affine2& toWorld) {
  // At the limit the new particle is dropped before any random number is drawn; older particles
  // are not replaced.
  if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) return;
  Random& rnd = app().random();
  Vec2 pos, dir{0, 1};
  switch (shape) {
    case ParticleShape::Point: {
      float a = rnd.Range(0.0f, 2 * kPi);
      dir = {std::cos(a), std::sin(a)};
      break;
    }
    case ParticleShape::Circle: {
      // The square root spreads positions evenly over the area: a value of 0.25 gives half the
      // radius, which encloses a quarter of the disc. Without it they would crowd the centre.
      float a = rnd.Range(0.0f, 2 * kPi), d = radius * std::sqrt(rnd.value());
      dir = {std::cos(a), std::sin(a)};
      pos = dir * d;
      break;
    }
    case ParticleShape::Box:
      pos = {rnd.Range(-0.5f, 0.5f) * boxSize.x, rnd.Range(-0.5f, 0.5f) * boxSize.y};
      break;
    case ParticleShape::Cone: {
      // 90 degrees is local +y, so an angle of 25 gives directions from 65 to 115 degrees.
      float a = (90 + rnd.Range(-angle, angle)) * kDeg2Rad;
      dir = {std::cos(a), std::sin(a)};
      pos = {rnd.Range(-radius, radius), 0};
      break;
    }
  }
  Particle p;
  float speed = Pick(rnd, startSpeed);
  // The floor keeps the divisions of age by lifetime elsewhere from dividing by zero.
  p.lifetime = std::max(1e-3f, Pick(rnd, startLifetime));
  p.size = Pick(rnd, startSize);
  p.rotation = Pick(rnd, startRotation);
  p.angularVelocity = Pick(rnd, angularVelocity);
  // One random value serves all channels, so the result lies on the blend between the two colours.
  p.color = startColor.min == startColor.max ? startColor.min : Color::Lerp(startColor.min, startColor.max, rnd.value());
  if (simulationSpace == SimulationSpace::World) {
    p.position = toWorld.Apply(pos);
    // Normalizing removes the object's scale from the direction, so speed is in world units. In
    // Local space the object's matrix is applied only when drawing or colliding.
    p.velocity = toWorld.ApplyVector(dir).Normalized() * speed;
  } else {
    p.position = pos;
    p.velocity = dir * speed;
  }
  particles_.push_back(p);
}

void ParticleSystem::RunEmission(float from, float to) {
  // `from` and `to` are seconds since emission began (after the delay).
  Affine2 m = transform()->localToWorldMatrix();
  float cycle = std::max(1e-3f, duration);
  if (!looping) to = std::min(to, cycle);
  if (to <= from) return;
  // The fraction left over carries into the next step: a rate of 10 at 60 steps a second adds
  // about 0.167 each time, so a particle appears roughly every sixth step.
  rateCarry_ += std::max(0.0f, rateOverTime) * (to - from);
  int n = static_cast<int>(rateCarry_);
  rateCarry_ -= static_cast<float>(n);
  for (int i = 0; i < n; ++i) EmitOne(m);
  // Bursts fire in each cycle of the system at their times.
  for (const ParticleBurst& b : bursts) {
    for (int c = 0; c < std::max(1, b.cycles); ++c) {
      float at = b.time + static_cast<float>(c) * std::max(0.0f, b.interval);
      // Repeats that reach the end of the cycle are dropped, not carried into the next one. With
      // duration 5, time 4 and interval 0.5, only those at 4 and 4.5 can fire.
      if (at >= cycle) break;
      // Each loop k puts the burst at k * cycle + at; fire the ones in [from, to).
      auto k0 = static_cast<long>(std::ceil((from - at) / cycle - 1e-6f));
      // With cycle 5, at 1 and the interval [5.9, 6.1), k0 is ceil(0.98) = 1 and the burst fires
      // at 6. The small bias may make k0 one too low, which the check against `from` below
      // catches.
      for (long k = std::max(0L, k0); static_cast<float>(k) * cycle + at < to; ++k) {
        if (static_cast<float>(k) * cycle + at < from) continue;
        if (!looping && k > 0) break;
        int count = static_cast<int>(std::lround(Pick(app().random(), b.count)));
        for (int i = 0; i < count; ++i) EmitOne(m);
      }
    }
  }
}

void ParticleSystem::Advance(float dt) {
  if (dt <= 0) return;
  if (playing_ && emitting_) {
    // Both times count from the end of the start delay, so they are negative while it runs and
    // nothing is emitted until `after` reaches 0.
    float before = time_ - startDelay;
    time_ += dt;
    float after = time_ - startDelay;
    // At the very start, bursts at time 0 belong to this step.
    if (after >= 0) RunEmission(before <= 0 ? (before < 0 ? 0.0f : -1e-6f) : before, after);
    if (!looping && after >= duration) emitting_ = false;
  }
  Vec2 gravity{0, -9.81f * gravityModifier};
  Affine2 toWorld = transform()->localToWorldMatrix();
  // Gravity pulls down in the world, whatever the object's pose.
  Vec2 pull = simulationSpace == SimulationSpace::World ? gravity : toWorld.Inverse().ApplyVector(gravity);
  std::size_t w = 0;
  // Survivors are copied down to index w, which never passes i, so the list is packed in place and
  // keeps its order. Particles emitted earlier in this call also age and move by the full dt.
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    Vec2 before = p.position;
    p.velocity += pull * dt;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
    if (collisionEnabled) Collide(p, before, toWorld);
    // Collide may add to the age, so a hit can end the particle in this same step.
    if (p.age >= p.lifetime) continue;
    particles_[w++] = p;
  }
  particles_.resize(w);
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Collide(Particle& p, Vec2 before, const Affine2& toWorld) {
  auto* query = app().TryService<CollisionQuery>();
  if (!query || !*query) return;
  bool local = simulationSpace == SimulationSpace::Local;
  Vec2 a = local ? toWorld.Apply(before) : before, b = local ? toWorld.Apply(p.position) : p.position;
  Hit hit;
  // Casting along the whole path of the step, not just testing its end, stops fast particles from
  // skipping over thin colliders.
  if (!(*query)(a, b - a, p.size * 0.5f * Curve(sizeOverLifetime, p.age / p.lifetime), collidesWith, hit)) return;
  Vec2 v = local ? toWorld.ApplyVector(p.velocity) : p.velocity;
  // Mirrors the velocity about the surface, then scales all of it. With velocity (3, -4), normal
  // (0, 1) and bounce 0.5 the result is (1.5, 2).
  v = (v - hit.normal * (2 * Vec2::Dot(v, hit.normal))) * bounce;
  // The particle is placed just off the hit point, and the rest of its movement in this step is
  // discarded.
  Vec2 at = hit.point + hit.normal * 1e-3f;
  Affine2 back = toWorld.Inverse();
  p.position = local ? back.Apply(at) : at;
  p.velocity = local ? back.ApplyVector(v) : v;
  p.age += p.lifetime * lifetimeLoss;
  if (sendCollisionMessages && hit.object)
    for (auto& c : hit.object->components()) c->OnParticleCollision(gameObject());
}

Color ParticleSystem::Gradient(const std::vector<Color>& keys, float t) {
  if (keys.empty()) return Color::White();
  if (keys.size() == 1) return keys[0];
  // Three keys at t = 0.75 give x = 1.5, halfway between keys 1 and 2. At t = 1 the cap on i keeps
  // i + 1 inside the list and the blend yields the last key.
  float x = Mathf::Clamp01(t) * static_cast<float>(keys.size() - 1);
  auto i = std::min(static_cast<std::size_t>(x), keys.size() - 2);
  return Color::Lerp(keys[i], keys[i + 1], x - static_cast<float>(i));
}

float ParticleSystem::Curve(const std::vector<float>& keys, float t) {
  // The result multiplies the particle's size, so no keys means a factor of 1.
  if (keys.empty()) return 1;
  if (keys.size() == 1) return keys[0];
  float x = Mathf::Clamp01(t) * static_cast<float>(keys.size() - 1);
  auto i = std::min(static_cast<std::size_t>(x), keys.size() - 2);
  return Mathf::LerpUnclamped(keys[i], keys[i + 1], x - static_cast<float>(i));
}

// ------------------------------------------------------------ drawing

void ParticleSystem::Draw(Renderer& r, const WorldView& view) {
  if (particles_.empty()) return;
  Affine2 m = simulationSpace == SimulationSpace::World ? view.worldToTarget
                                                        : view.worldToTarget * transform()->localToWorldMatrix();
  // In Local space the size follows the object's scale along its x axis only, so quads stay square
  // under uneven scaling.
  float scale = simulationSpace == SimulationSpace::World ? view.unitsToPixels : m.ApplyVector({1, 0}).Length();
  float biggest = 0;
  // All quads share one picture, so it is requested at the size of the largest particle.
  for (auto& p : particles_) biggest = std::max(biggest, p.size * Curve(sizeOverLifetime, p.age / p.lifetime));
  Image img;
  if (!sprite.empty()) {
    SpriteAsset* a = r.sprites().Get(sprite.path);
    float px = biggest * scale * view.rasterScale;
    if (a->valid) img = r.sprites().Picture(*a, px, px, view.frame);
  }
  if (!img) img = r.ParticleDot();
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  v.reserve(particles_.size() * 4);
  idx.reserve(particles_.size() * 6);
  for (auto& p : particles_) {
    float t = p.age / p.lifetime;
    Color c = Gradient(colorOverLifetime, t);
    c = {c.r * p.color.r, c.g * p.color.g, c.b * p.color.b, c.a * p.color.a};
    SDL_Color col = ToSdlColor(c);
    if (col.a == 0) continue;
    float half = p.size * Curve(sizeOverLifetime, t) * scale / 2;
    if (half <= 0) continue;
    Vec2 center = m.Apply(p.position);
    // Target space has y down, so a positive angle turns clockwise on screen;
    // negate to keep counter-clockwise degrees.
    float a = -p.rotation * kDeg2Rad, cs = std::cos(a) * half, sn = std::sin(a) * half;
    // ax and ay are the quad's rotated half-extents. The corners run from bottom left through
    // bottom right and top right to top left on screen, and the two triangles share the diagonal
    // from b to b + 2.
    Vec2 ax{cs, sn}, ay{-sn, cs};
    int b = static_cast<int>(v.size());
    v.push_back(SdlVertex(center - ax + ay, col, img, 0, 1));
    v.push_back(SdlVertex(center + ax + ay, col, img, 1, 1));
    v.push_back(SdlVertex(center + ax - ay, col, img, 1, 0));
    v.push_back(SdlVertex(center - ax - ay, col, img, 0, 0));
    idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  r.Geometry(img.texture, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

}  // namespace pt
