/*
 * Keeps a sprite's solid region as polygons split into grid chunks, each with its own mesh for
 * drawing and collider for physics, so that digging rebuilds just the chunks it changes. Shapes
 * from ResetShape or SetShape pass through BuildChunks to RebuildChunk, which triangulates, fills
 * the collider and tells Terrain what area changed. A shape set before the sprite is first enabled
 * waits in pending_ until EnsureShape builds it. Erasing cuts chunks in place, while Slice works
 * on the union of them all, turns loose islands into new dynamic objects and hands the rest back
 * to SetShape.
 */
#include "engine/terrain/DestructibleSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "engine/object/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlUtil.h"
#include "engine/terrain/ConvexPieces.h"
#include "engine/terrain/Outline.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/TerrainCollider2D.h"

namespace pt {

namespace {

// Rectangles that merely touch count as overlapping; callers use this as a cheap first test and
// measure the real change by area afterwards.
bool Overlap(Rect a, Rect b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// Centre of area of a set (holes subtracted), local units.
Vec2 Centroid(const PolygonSet& s) {
  // Shoelace sums over all paths; holes subtract because they are wound against their outer path.
  // `a` ends as twice the area, hence the 3 * a below: a unit square at the origin gives a = 2 and
  // cx = 3, so x = 3 / 6 = 0.5.
  double a = 0, cx = 0, cy = 0;
  for (const auto& path : s.paths())
    for (std::size_t i = 0; i < path.size(); ++i) {
      Vec2 p = PolygonSet::ToWorld(path[i]), q = PolygonSet::ToWorld(path[(i + 1) % path.size()]);
      double cross = static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
      a += cross;
      cx += (p.x + q.x) * cross;
      cy += (p.y + q.y) * cross;
    }
  if (std::fabs(a) < 1e-12) return {};
  return {static_cast<float>(cx / (3 * a)), static_cast<float>(cy / (3 * a))};
}

// Areas are compared first because that is cheap. Equal areas do not prove equal regions, so
// neither set may have anything left outside the other.
bool SameRegion(const PolygonSet& a, const PolygonSet& b) {
  if (a.empty() || b.empty()) return a.empty() == b.empty();
  if (std::fabs(a.Area() - b.Area()) > 1e-9) return false;
  return a.Difference(b).empty() && b.Difference(a).empty();
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void DestructibleSprite::Awake() {
  // A body already on the object keeps its settings. MakePiece adds one before this component, so
  // the values it copies are not replaced here.
  if (bodyType == DestructibleBody::Dynamic && !GetComponent<Rigidbody2D>()) {
    auto* rb = gameObject()->AddComponent<Rigidbody2D>();
    rb->SetUseAutoMass(true);
  }
}

// Registers with Terrain before building, so the change notices sent during the build come from a
// sprite already added.
void DestructibleSprite::OnEnable() {
  Drawable::OnEnable();
  if (auto* t = app().TryService<Terrain>()) t->Add(this);
  EnsureShape();
}

// Chunks and haveShape_ survive a disable, so enabling again brings back the dug shape and not the
// original picture.
void DestructibleSprite::OnDisable() {
  if (auto* t = app().TryService<Terrain>()) {
    t->Remove(this);
    // The chunk colliders go with the object (or stop mattering to the
    // ground's users with the sprite).
    if (!chunks_.empty()) t->NotifyChanged(WorldBounds());
  }
  Drawable::OnDisable();
}

void DestructibleSprite::EnsureShape() {
  // The flag is cleared before building because LocalBounds and shape() answer from pending_ while
  // it is set. pending_ itself is emptied last, as BuildChunks reads it by reference.
  if (hasPending_) {
    hasPending_ = false;
    haveShape_ = true;
    BuildChunks(pending_);
    pending_ = {};
  } else if (!haveShape_) {
    ResetShape();
  }
}

// ---------------------------------------------------------------- shape

Rect DestructibleSprite::PictureRect() const {
  // An explicit rectangle is taken as it stands; pivot and pixelsPerUnit then play no part.
  if (pictureRect.width > 0 && pictureRect.height > 0) return pictureRect;
  Vec2 px;
  if (texture) {
    px = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  } else if (!sprite.empty()) {
    if (auto* r = app().TryService<Renderer>())
      if (auto* a = r->sprites().Get(sprite.path); a && a->valid) px = a->size;
  }
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  Vec2 s = px / ppu;
  // Places the pivot at the local origin: 200 x 100 pixels at 100 per unit with pivot (0.5, 0.5)
  // give x -1, y -0.5, width 2, height 1.
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 DestructibleSprite::TexCoordAt(Vec2 p) const {
  Rect r = PictureRect();
  // Written as a negated test so that NaN sizes also return here.
  if (!(r.width > 0) || !(r.height > 0)) return {};
  // Not clamped, and v grows upwards from the bottom edge, whereas Draw flips and clamps its own
  // coordinates.
  return {(p.x - r.x) / r.width, (p.y - r.y) / r.height};
}

SpriteAsset* DestructibleSprite::VectorAsset() const {
  if (sprite.empty()) return nullptr;
  auto* r = app().TryService<Renderer>();
  SpriteAsset* a = r ? r->sprites().Get(sprite.path) : nullptr;
  return a && a->valid && a->vector ? a : nullptr;
}

// The first source present wins: explicit outline, texture alpha, vector asset, then the plain
// picture rectangle. A vector asset that yields no outline falls back to the rectangle; a texture
// that yields none stays empty and is warned about.
void DestructibleSprite::ResetShape() {
  PolygonSet s;
  if (outline.size() >= 3) {
    s = PolygonSet::FromPolygon(outline);
  } else if (texture && texture->width() > 0) {
    s = OutlineFromAlpha(*texture, alphaThreshold, PictureRect());
  } else if (SpriteAsset* a = VectorAsset()) {
    s = OutlineFromSvg(a->svg, a->size, alphaThreshold, PictureRect());
    if (s.empty()) s = PolygonSet::FromRect(PictureRect());
  } else {
    s = PolygonSet::FromRect(PictureRect());
  }
  if (s.empty()) app().log().Warn("DestructibleSprite '{}': no shape (no outline, texture or picture size)", name());
  SetShape(std::move(s));
}

void DestructibleSprite::SetShape(PolygonSet localShape) {
  // Only the first shape can wait, and a second call before enabling replaces it. Once a shape has
  // been built, a disabled sprite rebuilds at once.
  if (!isActiveAndEnabled() && !haveShape_) {
    pending_ = std::move(localShape);
    hasPending_ = true;
    return;
  }
  haveShape_ = true;
  hasPending_ = false;
  BuildChunks(localShape);
}

// Returns a reference to pending_ or to the cached union, both of which later changes overwrite;
// copy the result to keep it across a dig.
const PolygonSet& DestructibleSprite::shape() const {
  if (hasPending_) return pending_;
  if (!wholeValid_) {
    // Chunk parts share their borders point for point, so the union closes
    // the seams exactly.
    if (chunks_.size() == 1) {
      whole_ = chunks_.front().shape;
    } else {
      ClipperLib::Paths all;
      for (const Chunk& c : chunks_) all.insert(all.end(), c.shape.paths().begin(), c.shape.paths().end());
      ClipperLib::Clipper clip;
      clip.AddPaths(all, ClipperLib::ptSubject, true);
      ClipperLib::Paths out;
      clip.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
      whole_ = PolygonSet::FromPaths(std::move(out));
    }
    wholeValid_ = true;
  }
  return whole_;
}

// Cells lie on a fixed grid from the local origin, whatever the shape's bounds: with chunkSize 2,
// cell (-1, 0) spans x -2 to 0.
Rect DestructibleSprite::ChunkRect(int ix, int iy) const {
  return {static_cast<float>(ix) * chunkSize, static_cast<float>(iy) * chunkSize, chunkSize, chunkSize};
}

// Finds the cell's chunk or creates it with a new collider. Creating one may reallocate chunks_,
// so a Chunk reference from an earlier call must not be used after this.
DestructibleSprite::Chunk& DestructibleSprite::ChunkAt(int ix, int iy) {
  for (Chunk& c : chunks_)
    if (c.ix == ix && c.iy == iy) return c;
  Chunk c;
  c.ix = ix;
  c.iy = iy;
  c.collider = gameObject()->AddComponent<TerrainCollider2D>();
  c.collider->SetDensity(density);
  if (sharedMaterial) c.collider->SetSharedMaterial(sharedMaterial);
  chunks_.push_back(std::move(c));
  return chunks_.back();
}

void DestructibleSprite::BuildChunks(const PolygonSet& localShape) {
  wholeValid_ = false;
  std::vector<std::pair<int, int>> used;
  if (!localShape.empty()) {
    if (chunkSize > 0) {
      Rect b = localShape.Bounds();
      // floor is needed left of and below the origin, where a plain cast rounds towards zero: with
      // chunkSize 2, bounds from -0.5 to 2.5 cover cells -1 to 1.
      int x0 = static_cast<int>(std::floor(b.x / chunkSize)), x1 = static_cast<int>(std::floor((b.x + b.width) / chunkSize));
      int y0 = static_cast<int>(std::floor(b.y / chunkSize)), y1 = static_cast<int>(std::floor((b.y + b.height) / chunkSize));
      for (int iy = y0; iy <= y1; ++iy)
        for (int ix = x0; ix <= x1; ++ix) {
          PolygonSet part = localShape.Intersection(PolygonSet::FromRect(ChunkRect(ix, iy)));
          if (part.empty()) continue;
          // Recorded before the unchanged test below, otherwise a chunk that was left alone would
          // be removed as unused at the end.
          used.push_back({ix, iy});
          Chunk& c = ChunkAt(ix, iy);
          // A chunk the change left alone keeps its fixtures.
          if (c.rebuilds > 0 && SameRegion(c.shape, part)) continue;
          c.shape = std::move(part);
          RebuildChunk(c);
        }
    } else {
      // Without a chunk size the whole shape lives in cell (0, 0).
      used.push_back({0, 0});
      Chunk& c = ChunkAt(0, 0);
      if (!(c.rebuilds > 0 && SameRegion(c.shape, localShape))) {
        c.shape = localShape;
        RebuildChunk(c);
      }
    }
  }
  // Chunks left empty go, with their colliders.
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    if (std::find(used.begin(), used.end(), std::pair{it->ix, it->iy}) != used.end()) {
      ++it;
      continue;
    }
    it->collider->SetPieces({});
    // The bounds disappear with the entry, so the notice has to go out before the erase.
    NotifyChanged(it->bounds);
    app().Destroy(it->collider);
    it = chunks_.erase(it);
  }
}

// Expects the caller to have replaced c.shape and left c.bounds alone: the old bounds are the only
// record of where the chunk was solid. A shape cut from x 0..2 down to 0..1 therefore reports
// 0..2, and one emptied entirely reports its old bounds.
void DestructibleSprite::RebuildChunk(Chunk& c) {
  // What changed lies within the chunk's part before and after.
  Rect before = c.bounds;
  bool hadShape = c.rebuilds > 0 && (before.width > 0 || before.height > 0);
  c.bounds = c.shape.Bounds();
  Rect r = c.bounds;
  if (c.shape.empty()) {
    r = before;
  } else if (hadShape) {
    float x0 = std::min(r.x, before.x), y0 = std::min(r.y, before.y);
    float x1 = std::max(r.x + r.width, before.x + before.width), y1 = std::max(r.y + r.height, before.y + before.height);
    r = {x0, y0, x1 - x0, y1 - y0};
  }
  if (!c.shape.empty() || hadShape) NotifyChanged(r);
  c.mesh = Triangulate(c.shape);
  // The mesh keeps the full shape for drawing; slivers are dropped from the collider alone.
  c.collider->SetPieces(ConvexPieces(c.mesh));
  ++c.rebuilds;
  ++rebuilds_;
  wholeValid_ = false;
}

void DestructibleSprite::NotifyChanged(const Rect& localRect) {
  auto* terrain = app().TryService<Terrain>();
  if (!terrain) return;
  Affine2 m = transform()->localToWorldMatrix();
  Vec2 corners[4] = {m.Apply({localRect.x, localRect.y}), m.Apply({localRect.x + localRect.width, localRect.y}),
                     m.Apply({localRect.x, localRect.y + localRect.height}),
                     m.Apply({localRect.x + localRect.width, localRect.y + localRect.height})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (Vec2 p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  terrain->NotifyChanged({x0, y0, x1 - x0, y1 - y0});
}

// ---------------------------------------------------------------- digging

bool DestructibleSprite::Erase(Vec2 worldCenter, float radius) {
  return EraseShape(PolygonSet::Disc(worldCenter, radius));
}

bool DestructibleSprite::EraseShape(const PolygonSet& worldShape) {
  EnsureShape();
  if (worldShape.empty() || chunks_.empty()) return false;
  // The cut is made in local units but shaped in world units, so a disc stays round in the world
  // even on an unevenly scaled sprite.
  PolygonSet local = worldShape.Transformed(transform()->localToWorldMatrix().Inverse());
  Rect lb = local.Bounds();
  bool changed = false;
  for (std::size_t i = 0; i < chunks_.size(); ++i) {
    Chunk& c = chunks_[i];
    if (!Overlap(c.bounds, lb)) continue;
    PolygonSet rest = c.shape.Difference(local);
    // A cut that misses the solid part inside the bounds leaves the area as it was, and the chunk
    // keeps its mesh and collider.
    if (std::fabs(rest.Area() - c.shape.Area()) < 1e-12) continue;
    c.shape = std::move(rest);
    changed = true;
    // Also run for a chunk that is now empty, which clears its collider and reports the old area.
    // The entry stays until the loop is over, so the indices remain valid.
    RebuildChunk(c);
  }
  if (changed) {
    // Chunks dug away entirely go.
    for (auto it = chunks_.begin(); it != chunks_.end();) {
      if (!it->shape.empty()) {
        ++it;
        continue;
      }
      app().Destroy(it->collider);
      it = chunks_.erase(it);
    }
  }
  // A sprite dug away entirely stays as an object without chunks, unlike in Slice. haveShape_
  // remains set, so EnsureShape does not bring the picture back.
  return changed;
}

// ---------------------------------------------------------------- cutting

std::vector<DestructibleSprite*> DestructibleSprite::Slice(Vec2 from, Vec2 to, float thickness, bool* changed) {
  // Cleared first so that the early returns below report no change.
  if (changed) *changed = false;
  EnsureShape();
  std::vector<DestructibleSprite*> pieces;
  PolygonSet band = PolygonSet::Band(from, to, thickness);
  if (band.empty() || chunks_.empty()) return pieces;
  Affine2 toLocal = transform()->localToWorldMatrix().Inverse();
  band = band.Transformed(toLocal);
  if (!Overlap(LocalBounds(), band.Bounds())) return pieces;
  const PolygonSet& whole = shape();
  PolygonSet rest = whole.Difference(band);
  if (std::fabs(rest.Area() - whole.Area()) < 1e-9) return pieces;
  // An empty result does not mean a miss: trimming an edge leaves one island, which this object
  // keeps, so `changed` is what tells the two apart.
  if (changed) *changed = true;

  std::vector<PolygonSet> islands = rest.Islands();
  // Islands under minPieceArea vanish: they are neither kept nor made into pieces. The others keep
  // their order, which the choice of index 0 below relies on.
  std::erase_if(islands, [&](const PolygonSet& s) { return s.Area() < minPieceArea; });
  std::vector<bool> keep(islands.size(), false);
  if (!islands.empty()) {
    if (bodyType == DestructibleBody::Dynamic || islands.size() == 1) {
      keep[0] = true;  // the largest
    } else if (anchored) {
      // Anchors are points in local units, and each island holding at least one stays. With
      // anchors in two of three islands the third falls; if none holds an anchor, or the sprite is
      // not anchored, they all fall.
      for (std::size_t i = 0; i < islands.size(); ++i)
        for (Vec2 a : anchors)
          if (islands[i].Contains(a)) keep[i] = true;
      if (anchors.empty()) keep[0] = true;
    }
  }

  // The body's motion, which the pieces carry on.
  Vec2 v, com;
  float omega = 0;
  auto* rb = GetComponent<Rigidbody2D>();
  if (rb && rb->body()) {
    // Read before SetShape below, because new colliders may shift the body's centre of mass.
    v = rb->velocity();
    omega = rb->angularVelocity() * kDeg2Rad;
    com = rb->worldCenterOfMass();
  }
  Affine2 toWorld = transform()->localToWorldMatrix();
  PolygonSet kept;
  for (std::size_t i = 0; i < islands.size(); ++i) {
    if (keep[i]) {
      kept = kept.Union(islands[i]);
      continue;
    }
    DestructibleSprite* piece = MakePiece(islands[i], " piece");
    if (!piece) continue;
    if (auto* prb = piece->GetComponent<Rigidbody2D>()) {
      Vec2 r = toWorld.Apply(Centroid(islands[i])) - com;
      // A point at offset r on a turning body moves at v plus omega times r turned by 90 degrees:
      // with omega 2 and r (1, 0) the piece gains (0, 2). The parts thus fly on as they moved
      // while joined.
      prb->SetVelocity(v + Vec2{-r.y, r.x} * omega);
      prb->SetAngularVelocity(omega * kRad2Deg);
    }
    pieces.push_back(piece);
  }
  // Chunks exist at this point, so haveShape_ is set and the shape is built at once even on a
  // disabled sprite. The check below relies on that: no chunks means nothing was kept, and the
  // object goes.
  SetShape(std::move(kept));
  if (chunks_.empty()) app().Destroy(gameObject());
  return pieces;
}

DestructibleSprite* DestructibleSprite::MakePiece(const PolygonSet& island, const char* suffix) {
  GameObject* self = gameObject();
  GameObject* go = app().CreateGameObject(self->name() + suffix + " " + std::to_string(++pieceCount_),
                                          transform()->parent());
  // Inactive while it is set up, so SetShape below only stores the island. SetActive(true) at the
  // end then builds the chunks with every copied field in place.
  go->SetActive(false);
  go->SetLayer(self->layer());
  go->SetTag(self->tag());
  Transform* t = go->transform();
  // With the same parent and the same local transform, the island's local coordinates land exactly
  // where they were in the world.
  t->SetLocalPosition(transform()->localPosition());
  t->SetLocalEulerAngles(transform()->localEulerAngles());
  t->SetLocalScale(transform()->localScale());

  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetUseAutoMass(true);
  if (auto* own = GetComponent<Rigidbody2D>()) {
    rb->SetGravityScale(own->gravityScale());
    rb->SetDrag(own->drag());
    rb->SetAngularDrag(own->angularDrag());
    rb->SetSharedMaterial(own->sharedMaterial());
    rb->SetInterpolation(own->interpolation());
    rb->SetCollisionDetectionMode(own->collisionDetectionMode());
  }
  auto* piece = go->AddComponent<DestructibleSprite>();
  piece->sortingLayerName = sortingLayerName;
  piece->sortingOrder = sortingOrder;
  piece->sprite = sprite;
  piece->texture = texture;
  piece->color = color;
  piece->pixelsPerUnit = pixelsPerUnit;
  piece->pivot = pivot;
  // Fixes the resolved rectangle, so the picture stays aligned with the island, which covers just
  // a part of it.
  piece->pictureRect = PictureRect();
  piece->alphaThreshold = alphaThreshold;
  // Slice lets a dynamic sprite keep its largest island without looking at anchors, so those are
  // not copied.
  piece->bodyType = DestructibleBody::Dynamic;
  piece->chunkSize = chunkSize;
  piece->density = density;
  piece->minPieceArea = minPieceArea;
  piece->sharedMaterial = sharedMaterial;
  piece->SetShape(island);
  go->SetActive(true);
  return piece;
}

// ---------------------------------------------------------------- drawing

Rect DestructibleSprite::LocalBounds() const {
  if (hasPending_) return pending_.Bounds();
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const Chunk& c : chunks_) {
    if (c.shape.empty()) continue;
    const Rect& b = c.bounds;
    // The first chunk seeds the box; starting from zeros would stretch it to the origin, so that a
    // lone chunk at x 5..6 would report 0..6.
    if (!any) x0 = b.x, y0 = b.y, x1 = b.x + b.width, y1 = b.y + b.height;
    x0 = std::min(x0, b.x), y0 = std::min(y0, b.y), x1 = std::max(x1, b.x + b.width), y1 = std::max(y1, b.y + b.height);
    any = true;
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect DestructibleSprite::WorldBounds() const {
  if (chunks_.empty() && !hasPending_) return {0, 0, 0, 0};
  Rect b = LocalBounds();
  Affine2 m = transform()->localToWorldMatrix();
  Vec2 c[4] = {m.Apply({b.x, b.y}), m.Apply({b.x + b.width, b.y}), m.Apply({b.x + b.width, b.y + b.height}),
               m.Apply({b.x, b.y + b.height})};
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (Vec2 p : c) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  return {minX, minY, maxX - minX, maxY - minY};
}

Image DestructibleSprite::Picture(Renderer& r, const WorldView& view, const Affine2& m) {
  if (texture) return r.TextureImage(*texture);
  if (sprite.empty()) return {};
  SpriteAsset* a = r.sprites().Get(sprite.path);
  if (!a || !a->valid) return {};
  Rect pr = PictureRect();
  // Measures the picture's sides after the transform, so scale counts and rotation does not: 2
  // units wide at 50 target pixels per unit with rasterScale 2 asks for 200.
  float pw = m.ApplyVector({pr.width, 0}).Length() * view.rasterScale;
  float ph = m.ApplyVector({0, pr.height}).Length() * view.rasterScale;
  return r.sprites().Picture(*a, pw, ph, view.frame);
}

void DestructibleSprite::Draw(Renderer& r, const WorldView& view) {
  SDL_Color col = ToSdlColor(color);
  if (col.a == 0 || chunks_.empty()) return;
  Affine2 m = view.worldToTarget * transform()->localToWorldMatrix();
  Image img = Picture(r, view, m);
  Rect pr = PictureRect();
  // A picture without size gets factor 0 instead of a division by zero.
  float su = pr.width > 0 ? 1 / pr.width : 0, sv = pr.height > 0 ? 1 / pr.height : 0;
  std::vector<SDL_Vertex> verts;
  std::vector<int> idx;
  for (const Chunk& c : chunks_) {
    // Mesh indices count from 0 within each chunk; after a first chunk of 4 points, index 2 of the
    // next becomes 6.
    int base = static_cast<int>(verts.size());
    for (Vec2 p : c.mesh.points) {
      // The picture's rows run downwards. SDL refuses coordinates even a
      // rounding error outside 0..1; a shape beyond its picture repeats the edge.
      float u = Mathf::Clamp01((p.x - pr.x) * su), v = Mathf::Clamp01(1 - (p.y - pr.y) * sv);
      // Without an image the vertices carry colour only, and the shape is drawn as a flat fill.
      verts.push_back(img ? SdlVertex(m.Apply(p), col, img, u, v) : SdlVertex(m.Apply(p), col));
    }
    // SDL's software renderer draws two triangles that make an upright
    // rectangle as a copy of a rectangle of whole pixels, cut short (not
    // rounded) at its far edges: a full chunk next to another would show a
    // one-pixel gap between them. A colour one step off at one corner
    // (invisible) keeps such chunks on the triangle path, which leaves no gaps.
    if (c.mesh.triangleCount() == 2 && !c.mesh.points.empty()) {
      SDL_Color& first = verts[static_cast<std::size_t>(base)].color;
      // Red 0 steps up to 1, because stepping down would wrap to 255 and show.
      first.r = first.r > 0 ? static_cast<Uint8>(first.r - 1) : 1;
    }
    for (int i : c.mesh.indices) idx.push_back(base + i);
  }
  if (idx.empty()) return;
  // All chunks share one picture, so a single call draws them together.
  r.Geometry(img.texture, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
}

}  // namespace pt
