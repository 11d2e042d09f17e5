#pragma once
// SpriteAtlas: small sprite rasters packed into shared square textures
// (pages), so a scene's small pictures live in a few textures instead of one
// each, and draws of different sprites can share a texture.
//
// Each page is filled by shelves: a picture goes on the first shelf with room
// that is at least as tall as it (and not much taller), else on a new shelf
// below the last. A released place is kept on its shelf and given to the next
// picture that fits in it; a page whose pictures are all released is freed.
// Every picture is stored with a border of kPadding pixels that repeats its
// edge pixels, so filtering at its edge never reads a neighbour.
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace pt {

class SpriteAtlas {
 public:
  static constexpr int kPageSize = 1024;   // pixels on a side, a power of two so texture coordinates are exact
  static constexpr int kPadding = 1;       // repeated edge pixels around each picture
  static constexpr int kMaxSide = 128;     // larger pictures get textures of their own

  struct Place {
    int page = -1;   // -1: not in the atlas
    int x = 0, y = 0;  // the picture's top-left pixel on the page (inside its padding)
    int width = 0, height = 0;
  };

  explicit SpriteAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // Whether a picture of this size goes into the atlas.
  static bool Fits(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
  }
  // Copies the surface (any format) onto a page; page -1 when it cannot.
  Place Add(SDL_Surface* surface);
  // Gives the place back; frees the page once nothing is left on it.
  void Release(const Place& place);
  SDL_Texture* texture(int page) const;
  int pageCount() const;  // pages that hold at least one picture
  std::size_t bytes() const;  // device memory of the pages held

 private:
  struct Slot {
    int x, width;
  };
  struct Shelf {
    int y, height, end;       // end: the first free column after the last picture
    std::vector<Slot> freed;  // released places on this shelf
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    std::vector<Shelf> shelves;
    int bottom = 0;  // the first row below the last shelf
    int pictures = 0;
  };
  bool Reserve(Page& page, int w, int h, int& x, int& y);
  int NewPage();

  SDL_Renderer* renderer_;
  std::vector<Page> pages_;
};

}  // namespace pt
