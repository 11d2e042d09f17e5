/*
 * Draws a skeleton by keeping the work of earlier frames and redoing just the stages whose inputs
 * differ. Draw runs the stages from parts to requests to vertices, and each rebuild clears the
 * valid flag of the next, so a change near the top carries down to the vertices. PoseChanged
 * compares the skeleton with a stored snapshot to decide whether BuildParts runs. BuildRequests
 * then works out the drawn sizes, Resolve turns them into textures on each Draw, and BuildVertices
 * lays out quads from both. The entries of parts_, requests_ and resolved_ match by index, so they
 * must be resized together.
 */
#include "engine/anim/SkeletonBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SdlUtil.h"

namespace pt {

namespace {

// Exact comparison without a tolerance: even a tiny move counts as a change, so slow motion can't
// build up an unseen error.
bool Same(const Affine2& x, const Affine2& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

}  // namespace

// Compares and also records: on a difference the whole snapshot is replaced, so a second call with
// the same pose returns false. Call it once per Draw and rebuild the parts when it returns true.
bool SkeletonBatch::PoseChanged(const Skeleton& sk) {
  bool changed = !partsValid_ || data_ != &sk.data() || skin_ != sk.skin() || tint_ != sk.color ||
                 order_ != sk.drawOrder();
  const auto& slots = sk.slots();
  const auto& bones = sk.bones();
  // The sizes must be known to match before the loops below index the stored vectors with the
  // skeleton's counts.
  if (!changed && (attachments_.size() != slots.size() || boneWorld_.size() != bones.size())) changed = true;
  for (std::size_t i = 0; !changed && i < slots.size(); ++i)
    changed = attachments_[i] != slots[i].attachment || slotColors_[i] != slots[i].color;
  for (std::size_t i = 0; !changed && i < bones.size(); ++i) changed = !Same(boneWorld_[i], bones[i].world);
  if (!changed) return false;
  data_ = &sk.data();
  skin_ = sk.skin();
  tint_ = sk.color;
  order_ = sk.drawOrder();
  attachments_.resize(slots.size());
  slotColors_.resize(slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) attachments_[i] = slots[i].attachment, slotColors_[i] = slots[i].color;
  boneWorld_.resize(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) boneWorld_[i] = bones[i].world;
  return true;
}

// Slots that would show nothing (no attachment, no size, zero alpha, invalid sprite) get no part,
// so a part's index is not its slot's index.
void SkeletonBatch::BuildParts(Renderer& r, const Skeleton& sk) {
  ++partBuilds_;
  parts_.clear();
  const Color& tint = sk.color;
  for (int si : sk.drawOrder()) {
    const Slot& s = sk.slots()[static_cast<std::size_t>(si)];
    const AttachmentData* a = s.attachment;
    if (!a || a->width <= 0 || a->height <= 0) continue;
    SDL_Color col = ToSdlColor({s.color.r * tint.r, s.color.g * tint.g, s.color.b * tint.b, s.color.a * tint.a});
    if (col.a == 0) continue;
    SpriteAsset* asset = r.sprites().Get(a->sprite);
    if (!asset->valid) continue;
    const Bone& bone = sk.bones()[static_cast<std::size_t>(sk.data().slots[static_cast<std::size_t>(si)].bone)];
    // Read from right to left: the unit square is stretched to the attachment's size, placed by
    // the attachment's own transform, then carried by the bone. With width 40 and scaleX 2, the
    // edge at 0.5 lands 40 units from the attachment's centre, before the bone's scale.
    Affine2 m = bone.world * Affine2::TRS({a->x, a->y}, a->rotation, {a->scaleX, a->scaleY}) *
                Affine2::TRS({}, 0, {a->width, a->height});
    parts_.push_back({a, asset, m, col});
  }
  // The index list grows but never shrinks, and just the new quads are written. Quad 1 gets 4, 5,
  // 6, 4, 6, 7.
  std::size_t need = parts_.size() * 6;
  if (indices_.size() < need) {
    std::size_t from = indices_.size() / 6;
    indices_.resize(need);
    for (std::size_t q = from; q < parts_.size(); ++q) {
      int b = static_cast<int>(q * 4);
      int* p = &indices_[q * 6];
      p[0] = b, p[1] = b + 1, p[2] = b + 2, p[3] = b, p[4] = b + 2, p[5] = b + 3;
    }
  }
}

void SkeletonBatch::BuildRequests(const Affine2& toTarget, float k, bool upright) {
  requests_.resize(parts_.size());
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const Part& part = parts_[i];
    Request& q = requests_[i];
    Affine2 m = toTarget * part.matrix;
    Vec2 ax = m.ApplyVector({1, 0}), ay = m.ApplyVector({0, 1});
    float lx = ax.Length(), ly = ay.Length();
    // Entries survive the resize, so the old key and upright flag must be cleared. Each continue
    // below then leaves upright false, with the size and centre already filled in for the triangle
    // path.
    q = {};
    q.pixelW = lx * k;
    q.pixelH = ly * k;
    q.centre = m.Apply({0, 0}) * k;
    if (!upright || !part.asset->vector || lx < 1e-4f || ly < 1e-4f) continue;
    // Only turns, mirrors and stretches along the part's own axes keep it an
    // upright picture of its bounding box; a skewed part stays triangles.
    if (std::fabs(Vec2::Dot(ax, ay)) > 1e-3f * lx * ly) continue;
    // The target's y points down: an unmirrored part has a negative cross product.
    bool mirrored = ax.x * ay.y - ax.y * ay.x > 0;
    // A mirrored part has its x axis turned back first, so the angle describes the turn alone and
    // the mirror goes into the key. For an unmirrored part, an x axis of (0, -5) gives 90 degrees
    // and (0, 5) gives -90, wrapped to 270.
    Vec2 ex = mirrored ? -ax : ax;
    int degrees = static_cast<int>(std::lround(std::atan2(-ex.y, ex.x) * kRad2Deg));
    degrees = ((degrees % 360) + 360) % 360;
    // Sizes are keyed in quarter pixels, so nearly equal sizes share a picture: 10.3 pixels
    // becomes 41, the same as 10.25. Sides under 1 or over 2048 pixels stay triangles.
    long wq = std::lround(q.pixelW * 4), hq = std::lround(q.pixelH * 4);
    if (wq < 4 || hq < 4 || wq > 4 * 2048 || hq > 4 * 2048) continue;
    q.upright = true;
    q.key = {part.asset, degrees, static_cast<int>(wq), static_cast<int>(hq), mirrored};
  }
}

// Tries the upright raster first and falls back to the ordinary sprite picture when there is no
// raster cache or it returns no image. The upright flag in the result tells BuildVertices which
// layout to use.
SkeletonBatch::Resolved SkeletonBatch::Resolve(Renderer& r, SkeletonRasters* rasters, std::size_t i,
                                               std::int64_t frame) {
  const Request& q = requests_[i];
  if (q.upright && rasters)
    if (SkeletonRasters::Picture p = rasters->Get(r.sdl(), *parts_[i].asset, q.key, frame); p.image)
      return {p.image.texture, p.image.width, p.image.height, 0, 0, 1, 1, true, p.boxW, p.boxH, p.offsetX, p.offsetY};
  Image img = r.sprites().Picture(*parts_[i].asset, q.pixelW, q.pixelH, frame);
  return {img.texture, img.width, img.height, img.u0, img.v0, img.u1, img.v1, false};
}

void SkeletonBatch::BuildVertices(const Affine2& toTarget, float k) {
  ++vertexBuilds_;
  vertices_.clear();
  runs_.clear();
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const Resolved& res = resolved_[i];
    if (!res.texture) continue;
    const Part& part = parts_[i];
    SDL_Color col = part.color;
    int first = static_cast<int>(vertices_.size());
    if (res.upright) {
      // Whole device pixels, so the copy is not resampled.
      const Vec2& c = requests_[i].centre;
      // Rounding happens in device pixels and the division by k comes last. With centre 100.3, box
      // width 21, offset 2, picture width 17 and k 2, the left edge is round(89.8) + 2 = 92 and
      // the right 109, giving 46 and 54.5 in target pixels.
      float x0 = std::round(c.x - static_cast<float>(res.boxW) / 2) + static_cast<float>(res.offsetX);
      float y0 = std::round(c.y - static_cast<float>(res.boxH) / 2) + static_cast<float>(res.offsetY);
      float x1 = (x0 + static_cast<float>(res.width)) / k, y1 = (y0 + static_cast<float>(res.height)) / k;
      x0 /= k, y0 /= k;
      vertices_.push_back(SdlVertex({x0, y0}, col, 0, 0));
      vertices_.push_back(SdlVertex({x1, y0}, col, 1, 0));
      vertices_.push_back(SdlVertex({x1, y1}, col, 1, 1));
      vertices_.push_back(SdlVertex({x0, y1}, col, 0, 1));
    } else {
      Affine2 m = toTarget * part.matrix;
      // The part's y points up while v grows downwards in the picture, so the bottom corners take
      // v1 and the top ones v0.
      vertices_.push_back(SdlVertex(m.Apply({-0.5f, -0.5f}), col, res.u0, res.v1));
      vertices_.push_back(SdlVertex(m.Apply({0.5f, -0.5f}), col, res.u1, res.v1));
      vertices_.push_back(SdlVertex(m.Apply({0.5f, 0.5f}), col, res.u1, res.v0));
      vertices_.push_back(SdlVertex(m.Apply({-0.5f, 0.5f}), col, res.u0, res.v0));
    }
    // Parts skipped for lack of a texture add no vertices, so they don't end a run.
    if (!runs_.empty() && runs_.back().texture == res.texture) {
      runs_.back().vertexCount += 4;
      runs_.back().indexCount += 6;
    } else {
      // Indices count from the run's first vertex, which is why each run can start at index 0 of
      // the shared pattern.
      runs_.push_back({res.texture, first, 4, 0, 6});
    }
  }
}

void SkeletonBatch::Draw(Renderer& r, SkeletonRasters* rasters, const Skeleton& sk, const Affine2& toTarget,
                         float rasterScale, std::int64_t frame, bool upright) {
  // Parts hold asset pointers taken from this renderer's sprites, so another renderer means
  // building them again.
  if (renderer_ != &r) renderer_ = &r, partsValid_ = false;
  if (PoseChanged(sk) || !partsValid_) {
    BuildParts(r, sk);
    partsValid_ = true;
    requestsValid_ = false;
  }
  if (!requestsValid_ || !Same(toTarget_, toTarget) || rasterScale_ != rasterScale || upright_ != upright) {
    BuildRequests(toTarget, rasterScale, upright);
    toTarget_ = toTarget;
    rasterScale_ = rasterScale;
    upright_ = upright;
    requestsValid_ = true;
    verticesValid_ = false;
  }
  // Pictures are looked up every frame: it keeps them in their caches, and a
  // picture dropped and made again gets a new texture.
  resolved_.resize(parts_.size());
  // A changed picture invalidates just the vertices; the parts and requests stay as they are.
  // Comparing the whole result also catches a new size or atlas position under the same texture.
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    Resolved res = Resolve(r, rasters, i, frame);
    if (!(res == resolved_[i])) resolved_[i] = res, verticesValid_ = false;
  }
  if (!verticesValid_) {
    BuildVertices(toTarget, rasterScale);
    verticesValid_ = true;
  }
  if (!runs_.empty()) r.GeometryBatch(vertices_.data(), indices_.data(), runs_.data(), static_cast<int>(runs_.size()));
}

}  // namespace pt
