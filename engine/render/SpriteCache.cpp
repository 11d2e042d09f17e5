/*
 * Loads sprites by path and hands out textures or atlas areas to draw them from. Get reads a file
 * once and keeps its asset; Picture and ExactPicture then look for a raster under a key made of
 * size, turn and mirroring, and call Rasterize when there is none. Each use stamps the raster with
 * the frame number, and all freeing except ReleaseAll is decided by those stamps. Callers
 * therefore pass frame numbers that only grow, and call EndFrame after the frame's drawing is
 * done.
 */
#include "engine/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/content/Json.h"
#include "engine/content/Resources.h"
#include "engine/object/Log.h"
#include "engine/render/Texture2D.h"

namespace pt {

namespace {

// The value of attribute `name` inside one tag's text, or "".
std::string_view Attribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = 0; (at = tag.find(name, at)) != std::string_view::npos; at += name.size()) {
    // The name must follow white space, so a search for "width" passes over "stroke-width".
    bool startOk = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    std::size_t p = at + name.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (!startOk || p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
    char q = tag[p];
    std::size_t end = tag.find(q, p + 1);
    // A value whose quote is not closed inside the tag counts as missing.
    if (end == std::string_view::npos) return {};
    return tag.substr(p + 1, end - p - 1);
  }
  return {};
}

// A length in user units; percentages and unknown units count as missing.
float Length(std::string_view v) {
  // strtof needs a terminated string, which a view into the document does not give.
  std::string s(v);
  char* end = nullptr;
  float f = std::strtof(s.c_str(), &end);
  if (end == s.c_str()) return 0;
  std::string unit(end);
  if (unit.empty() || unit == "px") return f;
  // A point is 4/3 of a pixel: "12pt" gives 16.
  if (unit == "pt") return f * 4.0f / 3.0f;
  return 0;
}

}  // namespace

// Works on the text of the first svg tag without a full XML parse. The offsets stored in out refer
// to this same text, so they are useful only together with an unchanged copy of it.
bool ParseSvgRoot(std::string_view svg, SvgRoot& out) {
  std::size_t at = svg.find("<svg");
  if (at == std::string_view::npos) return false;
  std::size_t end = svg.find('>', at);
  if (end == std::string_view::npos) return false;
  std::string_view tag = svg.substr(at, end - at);
  float w = Length(Attribute(tag, "width")), h = Length(Attribute(tag, "height"));
  std::string box(Attribute(tag, "viewBox"));
  float vb[4] = {0, 0, 0, 0};
  if (!box.empty()) {
    for (char& c : box)
      if (c == ',') c = ' ';
    // Where no number is left, strtof returns 0 and does not advance, so a short viewBox ends in
    // zeros and is treated as having no size.
    const char* p = box.c_str();
    for (float& f : vb) {
      char* e = nullptr;
      f = std::strtof(p, &e);
      p = e;
    }
  }
  // A missing side follows from the viewBox's aspect ratio: width 200 with a viewBox of 100 x 50
  // gives height 100.
  if (w <= 0 && h <= 0) w = vb[2], h = vb[3];
  else if (w <= 0 && vb[3] > 0) w = h * vb[2] / vb[3];
  else if (h <= 0 && vb[2] > 0) h = w * vb[3] / vb[2];
  // Written as a negated test so that NaN is refused along with zero and negative sizes.
  if (!(w > 0 && h > 0) || w > 16384 || h > 16384) return false;
  out.size = {w, h};
  out.viewBox = vb[2] > 0 && vb[3] > 0 ? Rect{vb[0], vb[1], vb[2], vb[3]} : Rect{0, 0, w, h};
  std::size_t close = svg.rfind("</svg>");
  bool selfClosing = end > 0 && svg[end - 1] == '/';
  out.bodyBegin = end + 1;
  // Zero marks a root with no content to wrap; such a document can be drawn only upright and
  // unmirrored.
  out.bodyEnd = !selfClosing && close != std::string_view::npos && close > end ? close : 0;
  return true;
}

bool ParseSvgSize(std::string_view svg, Vec2& size) {
  SvgRoot root;
  if (!ParseSvgRoot(svg, root)) return false;
  size = root.size;
  return true;
}

// The bounding box of the turned viewBox, scaled to natural pixels. A 100 x 50 sprite gives 50 x
// 100 at 90 degrees and about 106 x 106 at 45.
Vec2 TurnedSize(const SvgRoot& root, float degrees) {
  float r = degrees * kDeg2Rad, cs = std::fabs(std::cos(r)), sn = std::fabs(std::sin(r));
  float kx = root.size.x / root.viewBox.width, ky = root.size.y / root.viewBox.height;
  return {(cs * root.viewBox.width + sn * root.viewBox.height) * kx, (sn * root.viewBox.width + cs * root.viewBox.height) * ky};
}

// Puts the root's content in a group under a new root whose viewBox is the turned bounding box
// around the same centre. Transforms apply from right to left, so the content is mirrored about
// the centre first and turned afterwards. Needs a root with a non-zero bodyEnd, since the content
// is cut out by its offsets.
std::string RotatedSvg(std::string_view svg, const SvgRoot& root, float degrees, bool flipX, bool flipY,
                       Vec2& boxSize) {
  const Rect& vb = root.viewBox;
  float cx = vb.x + vb.width / 2, cy = vb.y + vb.height / 2;
  float r = degrees * kDeg2Rad, cs = std::fabs(std::cos(r)), sn = std::fabs(std::sin(r));
  float bw = cs * vb.width + sn * vb.height, bh = sn * vb.width + cs * vb.height;
  // Natural pixels per viewBox unit stay as they were.
  float kx = root.size.x / vb.width, ky = root.size.y / vb.height;
  boxSize = {bw * kx, bh * ky};
  // SVG's y axis points down: a counter-clockwise turn on screen is rotate(-a).
  std::string out = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" viewBox=\"{} {} {} {}\">"
      "<g transform=\"rotate({} {} {}) translate({} {}) scale({} {}) translate({} {})\">",
      boxSize.x, boxSize.y, cx - bw / 2, cy - bh / 2, bw, bh, -degrees, cx, cy, cx, cy, flipX ? -1 : 1,
      flipY ? -1 : 1, -cx, -cy);
  out.append(svg.substr(root.bodyBegin, root.bodyEnd - root.bodyBegin));
  out.append("</g></svg>");
  return out;
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, Resources* resources, Log& log)
    : renderer_(renderer), resources_(resources), log_(log), atlas_(renderer) {}

// Runs before the members are destroyed, so atlas places are given back while the atlas still
// exists.
SpriteCache::~SpriteCache() { ReleaseAll(); }

// The assets themselves stay, so pointers from Get remain valid, and a picture asked for later is
// made or read again.
void SpriteCache::ReleaseAll() {
  for (auto& [path, a] : assets_) {
    Free(a->bitmap);
    for (auto& [k, r] : a->rasters) Free(r);
    a->rasters.clear();
  }
  bytes_ = 0;
}

// Gives back an atlas place or destroys the raster's own texture. Both are reset, so freeing the
// same raster twice does nothing. Width and height must still be those Upload counted, or bytes_
// drifts.
void SpriteCache::Free(SpriteAsset::Raster& r) {
  if (r.place.page >= 0) {
    atlas_.Release(r.place);
    r.place = {};
  }
  if (!r.texture) return;
  SDL_DestroyTexture(r.texture);
  bytes_ -= static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height) * 4;
  r.texture = nullptr;
}

Image SpriteCache::ImageOf(const SpriteAsset::Raster& r) const {
  if (r.place.page < 0) return {r.texture, r.width, r.height};
  // Pixel positions become texture coordinates from 0 to 1: a picture 64 wide at x = 1 spans
  // 1/1024 to 65/1024. The padding lies outside that range.
  constexpr float k = 1.0f / SpriteAtlas::kPageSize;
  const SpriteAtlas::Place& p = r.place;
  return {atlas_.texture(p.page), r.width, r.height, static_cast<float>(p.x) * k, static_cast<float>(p.y) * k,
          static_cast<float>(p.x + p.width) * k, static_cast<float>(p.y + p.height) * k};
}

int SpriteCache::pictureCount() const {
  int n = 0;
  for (auto& [path, a] : assets_) n += static_cast<int>(a->rasters.size()) + (a->bitmap.texture ? 1 : 0);
  return n;
}

// A failed load is stored like a good one, so it is not tried on each call. Assets are held by
// pointer, so the returned address survives growth of the map.
SpriteAsset* SpriteCache::Get(std::string_view path) {
  if (auto it = assets_.find(path); it != assets_.end()) return it->second.get();
  auto a = std::make_unique<SpriteAsset>();
  a->path = std::string(path);
  Load(*a);
  SpriteAsset* raw = a.get();
  assets_.emplace(std::string(path), std::move(a));
  return raw;
}

// Takes ownership of the surface and frees it whether or not a texture is made. The size is filled
// in even without a renderer. Only textures that were created count towards bytes_, at four bytes
// a pixel.
SDL_Texture* SpriteCache::Upload(void* surfacePtr, int& w, int& h) {
  auto* surface = static_cast<SDL_Surface*>(surfacePtr);
  if (!surface) return nullptr;
  SDL_Texture* t = renderer_ ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  w = surface->w;
  h = surface->h;
  SDL_FreeSurface(surface);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  bytes_ += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  return t;
}

// Leaves valid false on each early failure. An SVG is only parsed here and its source kept,
// because its raster size is not known until it is drawn; a bitmap is decoded and uploaded at
// once.
void SpriteCache::Load(SpriteAsset& a) {
  if (a.path.empty()) return;
  auto file = resources_ ? resources_->Resolve(a.path, kSpriteResource) : std::nullopt;
  if (!file) {
    log_.Warn("sprite '{}' not found; it draws nothing", a.path);
    return;
  }
  std::string bytes, err;
  if (!ReadFileBytes(file->string(), bytes, err, 32u << 20)) {
    log_.Error("{}: {}", file->string(), err);
    return;
  }
  if (file->extension() == ".svg") {
    if (!ParseSvgRoot(bytes, a.root)) {
      log_.Error("{}: no <svg> element with a width and height or viewBox", file->string());
      return;
    }
    a.size = a.root.size;
    a.vector = true;
    a.svg = std::move(bytes);
    a.valid = true;
    return;
  }
  a.valid = LoadBitmap(a, bytes, file->string());
}

bool SpriteCache::LoadBitmap(SpriteAsset& a, const std::string& bytes, const std::string& file) {
  std::string err;
  // Checked on the encoded bytes, before decoding allocates memory for the pixels.
  if (!PictureSizeAllowed(bytes, 4096, &err)) {
    log_.Error("{}: {}", file, err);
    return false;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 lets SDL_image close the stream, also when decoding fails.
  SDL_Surface* s = IMG_Load_RW(rw, 1);
  if (!s) {
    log_.Error("{}: not a readable picture ({})", file, IMG_GetError());
    return false;
  }
  a.size = {static_cast<float>(s->w), static_cast<float>(s->h)};
  a.bitmap.texture = Upload(s, a.bitmap.width, a.bitmap.height);
  // Without a renderer there can be no texture, but the size is known, so the asset still counts
  // as valid.
  return a.bitmap.texture != nullptr || !renderer_;
}

Image SpriteCache::Picture(SpriteAsset& a, float pixelW, float pixelH, std::int64_t frame, int degrees, bool flipX,
                           bool flipY) {
  if (!a.valid) return {};
  // Bitmaps have one picture at their own size; the requested size, turn and flips have no effect
  // on them.
  if (!a.vector) {
    if (!a.bitmap.texture) {
      // Freed since it was last drawn: read it again.
      auto file = resources_ ? resources_->Resolve(a.path, kSpriteResource) : std::nullopt;
      std::string bytes, err;
      if (!file || !ReadFileBytes(file->string(), bytes, err, 32u << 20) || !LoadBitmap(a, bytes, file->string())) {
        log_.Error("sprite '{}' cannot be loaded again{}{}", a.path, err.empty() ? "" : ": ", err);
        // Stops further attempts, so the file is not read again on each draw.
        a.valid = false;
        return {};
      }
    }
    a.bitmap.lastUsed = frame;
    return ImageOf(a.bitmap);
  }
  // The remainder of a negative number is negative in C++, hence the second step: -90 becomes 270.
  degrees = ((degrees % 360) + 360) % 360;
  if (a.root.bodyEnd == 0) degrees = 0, flipX = flipY = false;
  // Size step: scale = 2^(step/8), the smallest step not below the drawn size.
  float scale = std::max(std::fabs(pixelW) / a.size.x, std::fabs(pixelH) / a.size.y);
  float maxScale = 4096.0f / std::max(a.size.x, a.size.y);
  // Keeps the scaled longer side between 1 and 4096 pixels before rounding to a step, and keeps
  // log2 away from zero.
  scale = Mathf::Clamp(scale, 1.0f / std::max(a.size.x, a.size.y), maxScale);
  // A 100 pixel sprite drawn at 150 has scale 1.5; log2 times 8 is about 4.68, so step 5, a scale
  // of 1.54 and a raster 155 wide. The small subtraction keeps a scale a hair above a step, such
  // as 1.00001, from moving up to the next one.
  int step = static_cast<int>(std::ceil(std::log2(scale) * 8.0f - 1e-3f));
  // The step plus 512 sits in the low ten bits, degrees (up to 359, nine bits) start at bit 10,
  // and the flips use bits 20 and 21, so the parts do not overlap.
  std::uint64_t variant = static_cast<std::uint64_t>(degrees) << 10 | (flipX ? 1u << 20 : 0u) | (flipY ? 1u << 21 : 0u);
  std::uint64_t key = static_cast<std::uint64_t>(step + 512) | variant;
  if (auto it = a.rasters.find(key); it != a.rasters.end()) {
    it->second.lastUsed = frame;
    return ImageOf(it->second);
  }
  float s = std::exp2(static_cast<float>(step) / 8.0f);
  Vec2 box = TurnedSize(a.root, static_cast<float>(degrees));
  int w = std::max(1, static_cast<int>(std::ceil(box.x * s))), h = std::max(1, static_cast<int>(std::ceil(box.y * s)));
  return Rasterize(a, key, w, h, degrees, flipX, flipY, frame);
}

Image SpriteCache::ExactPicture(SpriteAsset& a, int boxW, int boxH, std::int64_t frame, int degrees, bool flipX,
                                bool flipY) {
  // Only a valid SVG can be made at an exact size; a bitmap comes back at its own size.
  if (!a.valid || !a.vector) return Picture(a, static_cast<float>(boxW), static_cast<float>(boxH), frame);
  degrees = ((degrees % 360) + 360) % 360;
  if (a.root.bodyEnd == 0) degrees = 0, flipX = flipY = false;
  boxW = std::clamp(boxW, 1, 4096);
  boxH = std::clamp(boxH, 1, 4096);
  // Bit 63 keeps exact sizes apart from size steps, which share the map. Sides up to 4096 need 13
  // bits, so each fits in its 16.
  std::uint64_t key = 1ull << 63 | static_cast<std::uint64_t>(boxW) | static_cast<std::uint64_t>(boxH) << 16 |
                      static_cast<std::uint64_t>(degrees) << 32 | (flipX ? 1ull << 41 : 0) | (flipY ? 1ull << 42 : 0);
  if (auto it = a.rasters.find(key); it != a.rasters.end()) {
    it->second.lastUsed = frame;
    return ImageOf(it->second);
  }
  return Rasterize(a, key, boxW, boxH, degrees, flipX, flipY, frame);
}

Image SpriteCache::Rasterize(SpriteAsset& a, std::uint64_t key, int w, int h, int degrees, bool flipX, bool flipY,
                             std::int64_t frame) {
  std::string turned;
  Vec2 box;
  if (degrees != 0 || flipX || flipY) turned = RotatedSvg(a.svg, a.root, static_cast<float>(degrees), flipX, flipY, box);
  // The stream reads straight from this string, so it must outlive the decoding below.
  const std::string& doc = turned.empty() ? a.svg : turned;
  SDL_RWops* rw = SDL_RWFromConstMem(doc.data(), static_cast<int>(doc.size()));
  // Room is made before the new raster is allocated, so old and new need not be held together. A
  // 300 x 200 raster asks for 240000 bytes. Those small enough for the atlas skip this.
  if (!SpriteAtlas::Fits(w, h)) MakeRoom(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, frame);
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  ++rasterizations_;
  SpriteAsset::Raster r;
  // The surface's own size is tested, as it can differ from the requested one to keep the aspect
  // ratio. If the atlas has no place for it, the surface gets its own texture below.
  if (surface && SpriteAtlas::Fits(surface->w, surface->h)) r.place = atlas_.Add(surface);
  if (r.place.page >= 0) {
    r.width = surface->w;
    r.height = surface->h;
    SDL_FreeSurface(surface);
  } else {
    r.texture = Upload(surface, r.width, r.height);
  }
  if (!r.texture && r.place.page < 0) {
    log_.Error("sprite '{}' cannot be rasterized: {}", a.path, SDL_GetError());
    // Later draws return early instead of failing and logging again each frame.
    a.valid = false;
    return {};
  }
  r.lastUsed = frame;
  if (auto old = a.rasters.find(key); old != a.rasters.end()) Free(old->second);
  a.rasters[key] = r;
  return ImageOf(r);
}

template <class Evictable, class Done>
void SpriteCache::EvictOldest(Evictable evictable, Done done) {
  struct Candidate {
    std::int64_t lastUsed;
    SpriteAsset* asset;
    std::uint64_t key;
  };
  // Candidates are collected first and erased afterwards, since erasing while walking the maps
  // would upset the iteration. PNG bitmaps are not among them, so the budget never evicts those.
  std::vector<Candidate> old;
  for (auto& [path, a] : assets_)
    for (auto& [k, r] : a->rasters)
      if (evictable(r)) old.push_back({r.lastUsed, a.get(), k});
  std::sort(old.begin(), old.end(), [](const Candidate& x, const Candidate& y) { return x.lastUsed < y.lastUsed; });
  for (const Candidate& c : old) {
    if (done()) break;
    Free(c.asset->rasters[c.key]);
    c.asset->rasters.erase(c.key);
  }
}

// With the default budget of 48 MB, eviction starts above 48 and aims for 36.
void SpriteCache::Trim(std::int64_t frame) {
  if (bytes() <= budget_) return;
  // Evict in one sweep down to three quarters of the budget, oldest first, so
  // a cache at its limit is not scanned again every frame.
  EvictOldest([&](const SpriteAsset::Raster& r) { return r.lastUsed < frame; }, [&] { return bytes() <= budget_ / 4 * 3; });
}

void SpriteCache::MakeRoom(std::size_t need, std::int64_t frame) {
  if (bytes() + need <= budget_) return;
  bool settling = releaseAt_ >= 0;
  EvictOldest(
      [&](const SpriteAsset::Raster& r) {
        // Only rasters with their own texture are taken, as each returns its memory at once. The
        // previous frame's are spared because they are probably about to be drawn again; while a
        // new scene settles, that protection ends for pictures last drawn before it loaded. If too
        // little can be freed, the new raster is still made.
        return r.texture && (r.lastUsed < frame - 1 || (settling && r.lastUsed < sceneFrame_));
      },
      [&] { return bytes() + need <= budget_; });
}

void SpriteCache::SceneLoaded(std::int64_t frame) {
  sceneFrame_ = frame;
  // A load at frame 100 releases at the end of frame 129, after 30 drawn frames. Another load
  // before then moves both numbers on.
  releaseAt_ = frame + kSceneSettleFrames - 1;
}

// Unneeded pictures go first, so Trim evicts only for what is still over budget.
void SpriteCache::EndFrame(std::int64_t frame) {
  if (releaseAt_ >= 0 && frame >= releaseAt_) {
    ReleaseNotDrawnSince(sceneFrame_);
    releaseAt_ = -1;
  }
  if (frame % 30 == 0) DropSuperseded(frame);
  Trim(frame);
}

void SpriteCache::ReleaseNotDrawnSince(std::int64_t frame) {
  for (auto& [path, a] : assets_) {
    for (auto it = a->rasters.begin(); it != a->rasters.end();) {
      if (it->second.lastUsed >= frame) {
        ++it;
        continue;
      }
      Free(it->second);
      it = a->rasters.erase(it);
    }
    // The asset stays valid without its texture; Picture reads the file again when it is next
    // drawn.
    if (a->bitmap.texture && a->bitmap.lastUsed < frame) Free(a->bitmap);
  }
}

void SpriteCache::DropSuperseded(std::int64_t frame) {
  for (auto& [path, a] : assets_) {
    if (a->rasters.size() < 2) continue;
    std::int64_t newest = 0;
    for (auto& [k, r] : a->rasters) newest = std::max(newest, r.lastUsed);
    for (auto it = a->rasters.begin(); it != a->rasters.end();) {
      // At frame 300, a raster last drawn at 170 goes if another of the same sprite was drawn at
      // 250. The most recently drawn one stays however old it is, so a hidden sprite keeps a
      // raster.
      if (it->second.lastUsed < newest && it->second.lastUsed < frame - kStaleFrames) {
        Free(it->second);
        it = a->rasters.erase(it);
      } else {
        ++it;
      }
    }
  }
}

}  // namespace pt
