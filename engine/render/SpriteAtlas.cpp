/*
 * Packs many small pictures into a few large textures, the pages, each cut into horizontal shelves
 * that fill from left to right. Add pads a picture, asks Reserve for a place on each live page in
 * turn and calls NewPage when none has room. The Place it returns is the caller's handle: it must
 * go back to Release unchanged, once, which frees the slot and destroys the page with its last
 * picture. Page numbers stay stable, because an emptied page keeps its entry in pages_ for NewPage
 * to reuse.
 */
#include "engine/render/SpriteAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace pt {

SpriteAtlas::~SpriteAtlas() {
  for (Page& p : pages_)
    if (p.texture) SDL_DestroyTexture(p.texture);
}

// Null for a number out of range and also for a page that has been emptied.
SDL_Texture* SpriteAtlas::texture(int page) const {
  return page >= 0 && page < static_cast<int>(pages_.size()) ? pages_[static_cast<std::size_t>(page)].texture : nullptr;
}

int SpriteAtlas::pageCount() const {
  return static_cast<int>(std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture; }));
}

std::size_t SpriteAtlas::bytes() const {
  return static_cast<std::size_t>(pageCount()) * kPageSize * kPageSize * 4;
}

int SpriteAtlas::NewPage() {
  if (!renderer_) return -1;
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
  if (!t) return -1;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // A new texture's pixels are undefined: clear it to transparent, a band at a time.
  constexpr int kBand = 64;
  std::vector<std::uint32_t> zero(static_cast<std::size_t>(kPageSize) * kBand, 0);
  for (int y = 0; y < kPageSize; y += kBand) {
    SDL_Rect band{0, y, kPageSize, kBand};
    SDL_UpdateTexture(t, &band, zero.data(), kPageSize * 4);
  }
  auto it = std::find_if(pages_.begin(), pages_.end(), [](const Page& p) { return !p.texture; });
  if (it == pages_.end()) it = pages_.insert(pages_.end(), Page{});
  *it = Page{};
  it->texture = t;
  return static_cast<int>(it - pages_.begin());
}

// Tries each fitting shelf's freed slots first, then its open end, and only then opens a new shelf
// below the others. With h = 50, shelves 50 to 75 high will do.
bool SpriteAtlas::Reserve(Page& page, int w, int h, int& x, int& y) {
  for (Shelf& s : page.shelves) {
    // A shelf much taller than the picture would waste its height.
    if (s.height < h || s.height > h + std::max(8, h / 2)) continue;
    for (auto it = s.freed.begin(); it != s.freed.end(); ++it)
      if (it->width >= w) {
        x = it->x;
        y = s.y;
        // Takes the left part and leaves the rest free; erasing inside the loop works only because
        // the function returns at once.
        it->x += w;
        it->width -= w;
        if (it->width == 0) s.freed.erase(it);
        return true;
      }
    if (kPageSize - s.end >= w) {
      x = s.end;
      y = s.y;
      s.end += w;
      return true;
    }
  }
  // Heights are rounded up to multiples of 8 (50 becomes 56), so pictures of nearly the same
  // height can share a shelf.
  int height = std::min(kPageSize, (h + 7) / 8 * 8);
  if (kPageSize - page.bottom < height) return false;
  page.shelves.push_back({page.bottom, height, w, {}});
  x = 0;
  y = page.bottom;
  page.bottom += height;
  return true;
}

SpriteAtlas::Place SpriteAtlas::Add(SDL_Surface* surface) {
  Place place;
  if (!surface || !Fits(surface->w, surface->h)) return place;
  SDL_Surface* src = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!src) return place;
  const int w = src->w, h = src->h, pw = w + 2 * kPadding, ph = h + 2 * kPadding;
  // The picture with its border of repeated edge pixels.
  std::vector<std::uint32_t> padded(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph));
  SDL_LockSurface(src);
  for (int y = 0; y < ph; ++y) {
    // Clamping repeats the nearest edge pixel in the border, so filtering at an edge does not
    // blend in a neighbouring picture.
    int sy = std::clamp(y - kPadding, 0, h - 1);
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src->pixels) +
                                                             static_cast<std::ptrdiff_t>(src->pitch) * sy);
    std::uint32_t* out = padded.data() + static_cast<std::ptrdiff_t>(y) * pw;
    for (int x = 0; x < pw; ++x) out[x] = row[std::clamp(x - kPadding, 0, w - 1)];
  }
  SDL_UnlockSurface(src);
  SDL_FreeSurface(src);

  int x = 0, y = 0, page = -1;
  for (std::size_t i = 0; i < pages_.size() && page < 0; ++i)
    if (pages_[i].texture && Reserve(pages_[i], pw, ph, x, y)) page = static_cast<int>(i);
  if (page < 0) {
    page = NewPage();
    if (page < 0 || !Reserve(pages_[static_cast<std::size_t>(page)], pw, ph, x, y)) return place;
  }
  Page& p = pages_[static_cast<std::size_t>(page)];
  SDL_Rect r{x, y, pw, ph};
  if (SDL_UpdateTexture(p.texture, &r, padded.data(), pw * 4) != 0) {
    ++p.pictures;  // so Release gives the place back
    Release({page, x + kPadding, y + kPadding, w, h});
    return place;
  }
  ++p.pictures;
  return {page, x + kPadding, y + kPadding, w, h};
}

void SpriteAtlas::Release(const Place& place) {
  if (place.page < 0 || place.page >= static_cast<int>(pages_.size())) return;
  Page& p = pages_[static_cast<std::size_t>(place.page)];
  if (!p.texture) return;
  // Destroying the page drops its shelves too, so the slot needs no tidying.
  if (--p.pictures <= 0) {
    SDL_DestroyTexture(p.texture);
    p = Page{};
    return;
  }
  // Undoes the padding to get back the slot Reserve handed out.
  int x = place.x - kPadding, y = place.y - kPadding, w = place.width + 2 * kPadding;
  for (Shelf& s : p.shelves) {
    if (y < s.y || y >= s.y + s.height) continue;
    if (x + w == s.end) {
      s.end = x;
    } else {
      s.freed.push_back({x, w});
    }
    // Join neighbouring free places and give back those at the shelf's end.
    std::sort(s.freed.begin(), s.freed.end(), [](const Slot& a, const Slot& b) { return a.x < b.x; });
    std::vector<Slot> joined;
    for (const Slot& f : s.freed) {
      if (!joined.empty() && joined.back().x + joined.back().width == f.x) joined.back().width += f.width;
      else joined.push_back(f);
    }
    // With end at 100 and a free slot at 40 of width 20, releasing x 60, width 40 moves end to 60,
    // and this loop then moves it to 40.
    while (!joined.empty() && joined.back().x + joined.back().width == s.end) {
      s.end = joined.back().x;
      joined.pop_back();
    }
    s.freed = std::move(joined);
    return;
  }
}

}  // namespace pt
