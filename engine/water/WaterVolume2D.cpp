/*
 * Tracks the bodies inside a trigger collider, pushes them up and slows them, and draws the waving
 * surface. Trigger callbacks fill and empty the inside_ map, and each removal goes through Drop.
 * Every fixed step advances the waves, prunes entries that got no exit callback, then applies
 * buoyancy and drag to the rest. Crossings that are fast enough disturb the same waves that Draw
 * later samples, but the forces use the flat rest rectangle from area(), so ripples never move a
 * body.
 */
#include "engine/water/WaterVolume2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/object/App.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlUtil.h"
#include "engine/water/Water2D.h"

namespace pt {

namespace {

// A fixture's outline in world space (circles as 16-gons); empty for shapes
// without area (edges, chains).
std::vector<b2Vec2> WorldOutline(const b2Fixture* f) {
  // Box2D keeps polygon vertices counter-clockwise, and the circle points are made in that order
  // too. ClipToRect relies on it, since it sums signed areas.
  std::vector<b2Vec2> out;
  const b2Transform& xf = f->GetBody()->GetTransform();
  const b2Shape* shape = f->GetShape();
  if (shape->GetType() == b2Shape::e_polygon) {
    auto* poly = static_cast<const b2PolygonShape*>(shape);
    for (int32 i = 0; i < poly->m_count; ++i) out.push_back(b2Mul(xf, poly->m_vertices[i]));
  } else if (shape->GetType() == b2Shape::e_circle) {
    auto* circle = static_cast<const b2CircleShape*>(shape);
    b2Vec2 c = b2Mul(xf, circle->m_p);
    // The 16-gon with the circle's area, so a floating ball sits as deep as a real one.
    constexpr int kSides = 16;
    // A 16-gon of radius r has area 8 sin(22.5°) r², about 3.06 r², against 3.14 r² for the
    // circle. The radius is therefore enlarged by about 1.3 percent.
    float r = circle->m_radius * std::sqrt(b2_pi / (kSides / 2.0f * std::sin(2 * b2_pi / kSides)));
    for (int i = 0; i < kSides; ++i) {
      float a = 2 * b2_pi * static_cast<float>(i) / kSides;
      out.push_back(c + b2Vec2(r * std::cos(a), r * std::sin(a)));
    }
  }
  return out;
}

// Keeps the part of a convex polygon on the side of an axis-aligned line
// where `inside` holds (Sutherland-Hodgman, one edge).
template <class Inside, class Cross>
std::vector<b2Vec2> ClipBy(const std::vector<b2Vec2>& in, Inside inside, Cross cross) {
  // Each edge gives its start point if that is inside, plus the crossing point if its ends lie on
  // different sides. A unit square cut at y <= 0.5 becomes (0,0), (1,0), (1,0.5), (0,0.5).
  std::vector<b2Vec2> out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    b2Vec2 a = in[i], b = in[(i + 1) % in.size()];
    bool ia = inside(a), ib = inside(b);
    if (ia) out.push_back(a);
    if (ia != ib) out.push_back(cross(a, b));
  }
  return out;
}

// The area and centroid of the part of a convex polygon inside the rectangle.
struct Part {
  float area = 0;
  b2Vec2 centroid{0, 0};
};
// Cuts the polygon by the four sides in turn, then measures what is left. The crossing formulas
// divide by the difference of the two ends, which cannot be zero because they are called just for
// edges whose ends lie on different sides.
Part ClipToRect(std::vector<b2Vec2> poly, Rect r) {
  float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height;
  auto atX = [](float x) {
    return [x](b2Vec2 a, b2Vec2 b) { return b2Vec2(x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)); };
  };
  auto atY = [](float y) {
    return [y](b2Vec2 a, b2Vec2 b) { return b2Vec2(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y); };
  };
  poly = ClipBy(poly, [y1](b2Vec2 p) { return p.y <= y1; }, atY(y1));
  if (poly.size() >= 3) poly = ClipBy(poly, [y0](b2Vec2 p) { return p.y >= y0; }, atY(y0));
  if (poly.size() >= 3) poly = ClipBy(poly, [x0](b2Vec2 p) { return p.x >= x0; }, atX(x0));
  if (poly.size() >= 3) poly = ClipBy(poly, [x1](b2Vec2 p) { return p.x <= x1; }, atX(x1));
  Part part;
  if (poly.size() < 3) return part;
  // The remaining polygon is split into a fan of triangles around its first point. Each one adds
  // its area, and its own centroid weighted by that area.
  b2Vec2 o = poly[0];
  for (std::size_t i = 1; i + 1 < poly.size(); ++i) {
    b2Vec2 e1 = poly[i] - o, e2 = poly[i + 1] - o;
    float a = 0.5f * b2Cross(e1, e2);
    part.area += a;
    part.centroid += (a / 3.0f) * (o + poly[i] + poly[i + 1]);
  }
  // Dividing by a vanishing area would throw the centroid far off, so a sliver counts as no
  // overlap.
  if (part.area > 1e-9f) part.centroid = (1.0f / part.area) * part.centroid;
  else part = {};
  return part;
}

// Shoelace formula; the absolute value makes the result independent of the winding.
float OutlineArea(const std::vector<b2Vec2>& poly) {
  float a = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) a += b2Cross(poly[i], poly[(i + 1) % poly.size()]);
  return 0.5f * std::fabs(a);
}

b2Vec2 B2(Vec2 v) { return {v.x, v.y}; }

}  // namespace

// ---------------------------------------------------------------- lifecycle

void WaterVolume2D::Awake() { registry_ = &app().GetService<Water2D>(); }

void WaterVolume2D::OnEnable() {
  Drawable::OnEnable();
  registry_->volumes_.push_back(this);
}

void WaterVolume2D::OnDisable() {
  Drawable::OnDisable();
  std::erase(registry_->volumes_, this);
  // A water switched off lets go of everything in it, as its trigger does.
  std::vector<Rigidbody2D*> keys;
  // The keys are copied first because Drop erases from the map. By now the volume has left the
  // registry, so an exit listener that asks Water2D no longer finds it there.
  for (auto& [key, in] : inside_) keys.push_back(key);
  for (Rigidbody2D* key : keys) Drop(key, true, false);
}

// ---------------------------------------------------------------- queries

Collider2D* WaterVolume2D::waterCollider() const {
  for (Collider2D* c : GetComponents<Collider2D>())
    if (c->isActiveAndEnabled() && c->isTrigger()) return c;
  return nullptr;
}

Rect WaterVolume2D::area() const {
  Collider2D* c = waterCollider();
  // The empty rectangle has width 0, which Draw takes as nothing to draw.
  if (!c) return {};
  if (auto* box = dynamic_cast<BoxCollider2D*>(c)) {
    // The absolute scale keeps the size positive on a mirrored object: a 4 x 2 box at scale (-1,
    // 1) still gives 4 x 2. Rotation moves the centre through the matrix but does not turn the
    // rectangle.
    Vec2 scale = transform()->lossyScale().xy();
    Vec2 size{box->size().x * std::fabs(scale.x), box->size().y * std::fabs(scale.y)};
    Vec2 center = transform()->localToWorldMatrix().Apply(box->offset());
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  }
  return c->bounds();
}

// The waves count x from the left end of the water, hence the subtraction. Beyond either end the
// wave height is 0 and the rest level is returned.
float WaterVolume2D::SurfaceHeight(float x) const {
  Rect a = area();
  return a.y + a.height + waves_.HeightAt(x - a.x, surface);
}

bool WaterVolume2D::IsInWater(const Rigidbody2D* body) const {
  // The const_cast serves the lookup alone, as the map's keys are non-const pointers. An entry can
  // outlive its body until the next Prune, so the Ref is checked as well.
  auto it = inside_.find(const_cast<Rigidbody2D*>(body));
  return it != inside_.end() && it->second.body;
}

// Adds up area over the solid fixtures, in total and within the water, and divides. A 1 x 1 box
// sunk halfway gives 0.5 / 1. Sensors and shapes without area are left out, and a body with
// nothing else gives 0.
float WaterVolume2D::SubmergedFraction(const Rigidbody2D* body) const {
  if (!IsInWater(body) || !body->body()) return 0;
  Rect water = area();
  float total = 0, under = 0;
  for (b2Fixture* f = body->body()->GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    auto outline = WorldOutline(f);
    if (outline.size() < 3) continue;
    total += OutlineArea(outline);
    under += ClipToRect(std::move(outline), water).area;
  }
  return total > 0 ? std::clamp(under / total, 0.0f, 1.0f) : 0.0f;
}

std::vector<Rigidbody2D*> WaterVolume2D::bodies() const {
  std::vector<const Inside*> live;
  for (auto& [key, in] : inside_)
    if (in.body) live.push_back(&in);
  // The map has no useful order, so the entry number restores the order of arrival and forces are
  // applied in a repeatable sequence.
  std::sort(live.begin(), live.end(), [](const Inside* a, const Inside* b) { return a->order < b->order; });
  std::vector<Rigidbody2D*> out;
  for (const Inside* in : live) out.push_back(in->body.get());
  return out;
}

void WaterVolume2D::Splash(float x0, float x1, float speed) {
  Rect a = area();
  waves_.Push(x0 - a.x, x1 - a.x, speed);
}

// ---------------------------------------------------------------- who is inside

bool WaterVolume2D::Accepts(const Collider2D* c) const {
  return c && !c->isTrigger() && c->attachedRigidbody() && colliderMask.Contains(c->gameObject()->layer());
}

void WaterVolume2D::OnTriggerEnter2D(Collider2D* other) {
  if (!Accepts(other)) return;
  Rigidbody2D* rb = other->attachedRigidbody();
  // Entries are per body, not per collider. A body with two colliders enters once, with the first
  // of them, and the second is just added to its list.
  auto [it, fresh] = inside_.try_emplace(rb);
  Inside& in = it->second;
  if (!fresh && !in.body) {
    // A body destroyed inside, not yet pruned, whose memory a new one took.
    in = Inside{};
    fresh = true;
  }
  if (fresh) {
    in.body = rb;
    in.order = nextOrder_++;
  }
  // A collider already listed is not added twice, so a single exit is enough to take it out.
  for (auto& c : in.colliders)
    if (c.get() == other) return;
  in.colliders.emplace_back(other);
  if (fresh) {
    onBodyEnter.Invoke(*rb);
    if (in.body) SplashFor(*rb, true);
  }
}

// Searches the entries for the collider instead of asking it for its body, so an entry whose body
// is already gone is found too.
void WaterVolume2D::OnTriggerExit2D(Collider2D* other) {
  if (!other) return;
  for (auto& [key, in] : inside_) {
    auto it = std::find_if(in.colliders.begin(), in.colliders.end(),
                           [other](const Ref<Collider2D>& c) { return c.get() == other; });
    if (it == in.colliders.end()) continue;
    in.colliders.erase(it);
    std::erase_if(in.colliders, [](const Ref<Collider2D>& c) { return !c; });
    // The body is still inside as long as another of its colliders is.
    if (!in.colliders.empty()) return;
    // Leaving because its object is going away is no exit to report.
    Rigidbody2D* rb = in.body.get();
    bool dying = !rb || rb->destroyRequested() || rb->gameObject()->destroyRequested();
    Drop(key, !dying, true);
    // Drop has erased an entry from the map being looped over, so the loop must not go on.
    return;
  }
}

void WaterVolume2D::Drop(Rigidbody2D* key, bool sendExit, bool splash) {
  auto it = inside_.find(key);
  if (it == inside_.end()) return;
  // The Ref is copied out and the entry erased before the listeners run. They therefore see the
  // body as no longer in the water, and may change the map themselves. The splash listener may
  // destroy the body, which is why it is tested again before onBodyExit.
  Ref<Rigidbody2D> body = it->second.body;
  inside_.erase(it);
  if (sendExit && body) {
    if (splash) SplashFor(*body, false);
    if (body) onBodyExit.Invoke(*body);
  }
}

// Catches what the trigger callbacks did not report: destroyed bodies, and colliders that were
// destroyed or switched off. Keys are collected first, since erasing during the loop would break
// it.
void WaterVolume2D::Prune() {
  std::vector<Rigidbody2D*> gone;
  for (auto& [key, in] : inside_) {
    std::erase_if(in.colliders, [](const Ref<Collider2D>& c) { return !c || !c->isActiveAndEnabled(); });
    if (!in.body || in.colliders.empty()) gone.push_back(key);
  }
  for (Rigidbody2D* key : gone) {
    Rigidbody2D* rb = inside_[key].body.get();
    // A collider switched off is no crossing of the surface: no splash.
    Drop(key, rb && rb->isActiveAndEnabled() && !rb->gameObject()->destroyRequested(), false);
  }
}

void WaterVolume2D::SplashFor(Rigidbody2D& rb, bool entering) {
  float vy = rb.velocity().y;
  // Speed is positive in the direction of the crossing. A body entering at vy = -4 has speed 4
  // and, with a splashStrength of 0.25, pushes the columns at -1 m/s. One that drifts in while
  // moving upwards has a negative speed.
  float speed = entering ? -vy : vy;
  if (speed < splashMinSpeed) return;
  Rect water = area();
  float x = rb.worldCenterOfMass().x;
  // At least a quarter metre to each side, so a very narrow body still makes a ripple.
  float half = 0.25f;
  if (rb.body()) {
    // As wide as the body.
    float lo = x, hi = x;
    for (b2Fixture* f = rb.body()->GetFixtureList(); f; f = f->GetNext()) {
      const b2AABB& box = f->GetAABB(0);
      lo = std::min(lo, box.lowerBound.x), hi = std::max(hi, box.upperBound.x);
    }
    half = std::max(half, (hi - lo) / 2);
  }
  // Falling in pushes the surface down, leaving pulls it up after the body.
  Splash(x - half, x + half, (entering ? -1.0f : 1.0f) * speed * splashStrength);
  // The surface has already been pushed when listeners hear of the splash.
  WaterSplash s;
  s.body = &rb;
  s.point = {x, water.y + water.height};
  s.speed = speed;
  s.entering = entering;
  onSplash.Invoke(s);
}

// ---------------------------------------------------------------- forces

void WaterVolume2D::Lift(Rigidbody2D& rb, float dt, Vec2 gravity) {
  b2Body* b = rb.body();
  // Sleeping bodies are passed over, and the force below does not wake them either, so something
  // floating at rest can stay asleep.
  if (!b || b->GetType() != b2_dynamicBody || !b->IsEnabled() || !b->IsAwake()) return;
  Rect water = area();
  float total = 0, under = 0;
  b2Vec2 moment(0, 0);
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    auto outline = WorldOutline(f);
    if (outline.size() < 3) continue;
    total += OutlineArea(outline);
    Part p = ClipToRect(std::move(outline), water);
    under += p.area;
    // Summing area times centroid and dividing by the whole submerged area gives the common centre
    // for bodies made of several fixtures.
    moment += p.area * p.centroid;
  }
  if (under <= 0 || total <= 0) return;
  b2Vec2 centre = (1.0f / under) * moment;
  // The water's weight displaced, against gravity, at the centre of the part
  // under water: off-centre it turns the body upright.
  b->ApplyForce(-(density * under) * B2(gravity), centre, false);
  // Drag by the share under water, solved implicitly (as Box2D's damping),
  // so a high drag brakes to rest without ever reversing the motion.
  float fraction = std::min(under / total, 1.0f);
  b2Vec2 v = b->GetLinearVelocity();
  // With linear drag 3, quadratic drag 0.3 and a speed of 10 the drag is 6. At dt 0.02 and half
  // submerged, the speed is divided by 1 + 0.02 * 6 * 0.5 = 1.06 and falls to about 9.43.
  float drag = linearDrag + quadraticDrag * v.Length();
  if (drag > 0) b->SetLinearVelocity((1.0f / (1.0f + dt * drag * fraction)) * v);
  if (angularDrag > 0) b->SetAngularVelocity(b->GetAngularVelocity() / (1.0f + dt * angularDrag * fraction));
}

void WaterVolume2D::FixedUpdate() {
  float dt = app().time().fixedDeltaTime();
  Rect a = area();
  // wavesWidth_ starts at -1, so the first step sets up the columns. A later change of width
  // starts again from a flat surface and loses the ripples.
  if (a.width != wavesWidth_) {
    waves_.Reset(a.width, surface);
    wavesWidth_ = a.width;
  }
  waves_.Step(dt, surface);
  // Runs before the forces, so a body whose colliders were all switched off is no longer lifted.
  Prune();
  if (inside_.empty()) return;
  Vec2 gravity = app().GetService<Physics2D>().gravity();
  for (Rigidbody2D* rb : bodies()) Lift(*rb, dt, gravity);
}

// ---------------------------------------------------------------- drawing

Rect WaterVolume2D::WorldBounds() const {
  Rect a = area();
  // Padding is needed at the top alone. Ripples are clamped to maxDisplacement and the swell never
  // exceeds waveAmplitude, so with the defaults 0.6 + 0.04 + 0.06 = 0.7 metres covers the highest
  // crest and its line.
  float pad = surface.maxDisplacement + surface.waveAmplitude + surfaceWidth;
  return {a.x, a.y, a.width, a.height + pad};
}

void WaterVolume2D::Draw(Renderer& r, const WorldView& view) {
  Rect a = area();
  if (a.width <= 0 || a.height <= 0) return;
  // Before the first fixed step there are no columns yet; two points then give a flat top.
  int n = std::max(waves_.columnCount(), 2);
  float step = a.width / static_cast<float>(n - 1);
  std::vector<Vec2> top(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    float x = a.x + step * static_cast<float>(i);
    // The drawn surface never dips below the bottom.
    top[static_cast<std::size_t>(i)] = {x, std::max(a.y + a.height + waves_.HeightAt(x - a.x, surface), a.y)};
  }
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  v.reserve(static_cast<std::size_t>(n) * 6);
  SDL_Color shallow = ToSdlColor(color), deep = ToSdlColor(deepColor), line = ToSdlColor(surfaceColor);
  // The body: a strip from the bottom edge up to the waving top, its colour
  // going from deep to shallow.
  for (int i = 0; i < n; ++i) {
    Vec2 t = top[static_cast<std::size_t>(i)];
    v.push_back(SdlVertex(view.worldToTarget.Apply({t.x, a.y}), deep));
    v.push_back(SdlVertex(view.worldToTarget.Apply(t), shallow));
    if (i > 0) {
      int b = 2 * (i - 1);
      // Each column adds a bottom and a top vertex, so b and b + 1 are the previous column and b +
      // 2 and b + 3 this one. The two triangles share the diagonal from b to b + 3.
      idx.insert(idx.end(), {b, b + 2, b + 3, b, b + 3, b + 1});
    }
  }
  // The surface line: a band of surfaceWidth below the top edge.
  if (surfaceWidth > 0) {
    // The line's vertices follow those of the body in the same buffer, so its indices start from
    // this offset.
    int base = static_cast<int>(v.size());
    for (int i = 0; i < n; ++i) {
      Vec2 t = top[static_cast<std::size_t>(i)];
      Vec2 below{t.x, std::max(t.y - surfaceWidth, a.y)};
      v.push_back(SdlVertex(view.worldToTarget.Apply(below), line));
      // The band also reaches a quarter of surfaceWidth above the top, which covers the edge of
      // the body.
      v.push_back(SdlVertex(view.worldToTarget.Apply({t.x, t.y + surfaceWidth * 0.25f}), line));
      if (i > 0) {
        int b = base + 2 * (i - 1);
        idx.insert(idx.end(), {b, b + 2, b + 3, b, b + 3, b + 1});
      }
    }
  }
  // Body and line go out in one call, with the line's triangles last so that they are painted over
  // the body.
  r.Geometry(nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

}  // namespace pt
