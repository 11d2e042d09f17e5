/*
 * Turns images and labels into renderer calls. Both Draw methods give up when the object has no
 * RectTransform or the faded colour is fully transparent, then work out the geometry and hand it
 * to the renderer. For images, NaturalSize feeds the borders, the tiling and the aspect fit, while
 * FillPolygon supplies the outline that Filled mode cuts into triangles.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/object/App.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBorder.h"
#include "engine/render/SpriteSlicing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace pt {

// Null when the object has a plain Transform, so callers must check it.
RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Graphic::HitTest(Vec2 p) const {
  auto* rt = rectTransform();
  return rt && rt->ContainsWorldPoint(p);
}

namespace {

Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// Where a ray from the square's centre at `deg` meets its edge (0..1 space).
Vec2 EdgePoint(float deg) {
  float r = deg * kDeg2Rad;
  Vec2 d{std::cos(r), std::sin(r)};
  // Stretches the unit direction until its larger component reaches 0.5. At 45 degrees both are
  // about 0.707, so t is about 0.707 and the point is the corner (1, 1).
  float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
  return {0.5f + d.x * t, 0.5f + d.y * t};
}

}  // namespace

namespace ui {

std::vector<Vec2> Image::FillPolygon() const {
  float f = fillAmount_;
  if (f <= 0) return {};
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      // Only origin 1 fills from the far side: with f = 0.25 it spans 0.75 to 1, and any other
      // origin spans 0 to 0.25.
      float x0 = fillOrigin == 1 ? 1 - f : 0, x1 = fillOrigin == 1 ? 1 : f;
      return {{x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}};
    }
    case FillMethod::Vertical: {
      float y0 = fillOrigin == 1 ? 1 - f : 0, y1 = fillOrigin == 1 ? 1 : f;
      return {{0, y0}, {1, y0}, {1, y1}, {0, y1}};
    }
    case FillMethod::Radial360: break;
  }
  // A fan from the centre: the start edge point, every corner passed, the end.
  static constexpr float kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
  float start = kStart[std::clamp(fillOrigin, 0, 3)];
  float sweep = 360 * f * (fillClockwise ? -1.0f : 1.0f);
  std::vector<Vec2> poly{{0.5f, 0.5f}, EdgePoint(start)};
  // Corners lie at 45 + 90k degrees; walk them in sweep order.
  float dir = sweep < 0 ? -1.0f : 1.0f;
  // The first corner strictly past the start, so a corner never repeats the start point. From 270
  // that is 315 counter-clockwise or 225 clockwise. Half a clockwise fill ends at 90, so the loop
  // adds the corners at 225 and 135 and stops before 45.
  float first = dir > 0 ? std::floor((start - 45) / 90) * 90 + 45 + 90 : std::ceil((start - 45) / 90) * 90 + 45 - 90;
  for (float a = first; dir > 0 ? a < start + sweep : a > start + sweep; a += 90 * dir) poly.push_back(EdgePoint(a));
  poly.push_back(EdgePoint(start + sweep));
  return poly;
}

Rect Image::DrawRect(Vec2 spriteSize) const {
  auto* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect{};
  // Besides skipping the fit, these checks keep the divisions below away from zero.
  if (!preserveAspect || spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  float aspect = spriteSize.x / spriteSize.y;
  Vec2 pv = rt->pivot();
  // The rectangle is wider than the picture, so height limits it and the pivot shares out the
  // spare width. A square sprite in a 200 x 100 rectangle with pivot x 0.5 becomes 100 wide, moved
  // 50 to the right.
  if (r.width / r.height > aspect) {
    float w = r.height * aspect;
    return {r.x + (r.width - w) * pv.x, r.y, w, r.height};
  }
  float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) * pv.y, r.width, h};
}

Vec2 Image::NaturalSize() const {
  if (texture) return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  // Natural sizes of sprites need the renderer's sprite cache.
  auto* r = app().TryService<Renderer>();
  return r && !sprite.empty() ? r->SpriteSize(sprite.path) : Vec2{};
}

NineSlice Image::BorderPixels() const {
  // One non-zero side is enough for the field to win whole; sides are not merged with the .slice
  // file. A run-time texture also keeps the field, since the file is looked up by sprite path.
  if (border.left != 0 || border.bottom != 0 || border.right != 0 || border.top != 0 || texture || sprite.empty())
    return border;
  auto b = SidecarBorder(app(), sprite.path);
  return b ? b->InPixels(NaturalSize()) : border;
}

void Image::SetNativeSize() {
  auto* rt = rectTransform();
  Vec2 s = NaturalSize();
  if (rt && s.x > 0 && s.y > 0) rt->SetSizeDelta(s);
}

void Image::Draw(UIDrawContext& ctx) {
  auto* rt = rectTransform();
  if (!rt) return;
  Renderer& r = ctx.renderer;
  Color c = Faded(color, ctx.alpha);
  if (c.a <= 0) return;
  Affine2 m = rt->localToWorldMatrix();
  Rect local = rt->rect();
  Vec2 natural = NaturalSize();
  Rect world = rt->worldRect();
  // The floor on the multiplier prevents division by zero.
  float borderScale = ctx.scaleFactor / std::max(pixelsPerUnitMultiplier, 1e-3f);
  pt::Image pic;
  if (texture) {
    pic = r.TextureImage(*texture);
    if (!pic) return;
  } else if (!sprite.empty()) {
    // A tiled picture is drawn at its natural scale, tile by tile.
    Vec2 want = type == ImageType::Tiled ? natural * borderScale : Vec2{world.width, world.height};
    pic = r.SpriteImage(sprite.path, want);
    if (!pic) return;  // a missing sprite draws nothing (logged by the cache)
  }
  // Null when neither texture nor sprite is set; the shape is then drawn in the plain colour.
  const pt::Image* img = pic ? &pic : nullptr;
  switch (type) {
    case ImageType::Sliced:
      // Without a picture or a natural size, Sliced and Tiled cannot be laid out and fall through
      // to the single quad of Simple.
      if (img && natural.x > 0) {
        r.DrawNineSlice(world, *img, natural, BorderPixels(), c, borderScale);
        return;
      }
      [[fallthrough]];
    case ImageType::Tiled:
      if (img && natural.x > 0) {
        SliceInput in;
        in.rect = world;
        in.pixels = natural;
        in.border = BorderPixels();
        in.unitsPerPixel = borderScale;
        in.mode = SpriteDrawMode::Tiled;
        for (const SliceQuad& q : SliceLayout(in)) r.DrawQuad(q.rect, c, img, SampledUV(q, img->width, img->height));
        return;
      }
      [[fallthrough]];
    case ImageType::Simple: {
      // Types that fell through cover the whole rectangle; preserveAspect counts here only for
      // Simple.
      Rect d = type == ImageType::Simple ? DrawRect(natural) : local;
      Vec2 q[4] = {m.Apply({d.x, d.y}), m.Apply({d.x + d.width, d.y}), m.Apply({d.x + d.width, d.y + d.height}),
                   m.Apply({d.x, d.y + d.height})};
      r.DrawQuad(q, c, img);
      return;
    }
    case ImageType::Filled: {
      std::vector<Vec2> poly = FillPolygon();
      // Catches the empty polygon of a zero fill.
      if (poly.size() < 3) return;
      Rect d = DrawRect(natural);
      std::vector<Vertex> verts;
      // The polygon point doubles as the texture coordinate, so filling uncovers the picture in
      // place instead of squeezing it.
      for (Vec2 p : poly) verts.push_back({m.Apply({d.x + p.x * d.width, d.y + p.y * d.height}), c, p});
      std::vector<int> idx;
      // Horizontal and vertical fills are quads; radial fills fan from the centre.
      for (int i = 1; i + 1 < static_cast<int>(verts.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
      r.DrawTriangles(verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()), img);
      return;
    }
  }
}

void Label::Draw(UIDrawContext& ctx) {
  auto* rt = rectTransform();
  if (!rt || text.empty()) return;
  Color c = Faded(color, ctx.alpha);
  if (c.a <= 0) return;
  // Text grows and shrinks with its object, as pictures do (a popup that
  // scales in from 0 shows its captions with it, not before it).
  float scale = 1;
  // Stops below the nearest canvas, whose own scale is left out. Only y counts, and its absolute
  // value keeps flipped labels at a positive size. A label at 0.5 inside a parent at 0.5 gets
  // 0.25.
  for (const Transform* t = rt; t && !t->GetComponent<Canvas>(); t = t->parent()) scale *= std::fabs(t->localScale().y);
  if (scale < 1e-3f) return;
  TextStyle style;
  style.size = fontSize * ctx.scaleFactor * scale;
  style.color = c;
  // TextAnchor runs row by row in threes, so LowerCenter (7) gives column 1 and row 2. Reordering
  // that enum would break this.
  int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  style.align = static_cast<TextAlign>(col);
  style.vAlign = static_cast<TextVAlign>(row);
  style.outline = outlineWidth * ctx.scaleFactor * scale;
  style.outlineColor = Faded(outlineColor, ctx.alpha);
  style.lineSpacing = lineSpacing;
  Rect box = rt->worldRect();
  if (!wrap) {
    // Unwrapped text keeps its alignment inside the box: measure and place.
    TextLayout l = ctx.renderer.MeasureText(text, style, 0);
    // 0, 0.5 or 1 of the spare width goes to the left: 100 wide text centred in a 300 wide box
    // moves by 100. Text wider than the box gives a negative shift, so centred text spills evenly
    // over both sides.
    float k = static_cast<float>(col) / 2;
    box.x += (box.width - l.size.x) * k;
    box.width = 0;
    style.align = TextAlign::Left;
  }
  ctx.renderer.DrawText(text, box, style);
}

}  // namespace ui
}  // namespace pt
