#pragma once
// Texture2D: an RGBA picture in memory that game code can read and write
// (thumbnails, generated masks). Pixel (0, 0) is the bottom-left corner, as in
// the usual engines. Changes reach the screen after Apply().
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Math.h"

struct SDL_Surface;

namespace pt {

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
  static Color32 From(Color c);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

class Texture2D {
 public:
  Texture2D() = default;
  Texture2D(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // Rows from the bottom, left to right.
  std::vector<Color> GetPixels() const;
  const std::vector<Color32>& GetPixels32() const { return pixels_; }
  // Needs exactly width x height values; returns false otherwise.
  bool SetPixels(const std::vector<Color>& colors);
  bool SetPixels32(std::vector<Color32> colors);
  // Resizes and clears to transparent.
  void Reinitialize(int width, int height);
  // Marks the pixels as changed so the next draw uploads them.
  void Apply() { ++version_; }
  std::uint64_t version() const { return version_; }

  // PNG bytes of the picture; empty on failure.
  std::string EncodeToPNG() const;
  // Replaces size and pixels from PNG (or any SDL_image format) bytes.
  bool LoadImage(std::string_view bytes, std::string* error = nullptr);

  // Copies from / makes an SDL surface (top row first, as SDL stores it).
  bool CopyFromSurface(SDL_Surface* s);
  SDL_Surface* ToSurface() const;  // caller frees

  // Lives as long as the texture; the renderer holds it weakly to know when
  // the device copy can go.
  std::weak_ptr<void> lifeToken() const { return token_; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<Color32> pixels_;
  std::uint64_t version_ = 1;
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

// Refuses pictures too large to decode safely: for PNG bytes the size in the
// header must be at most maxSide on each side (other formats pass).
bool PictureSizeAllowed(std::string_view bytes, int maxSide, std::string* error);

// Writes a surface as PNG to `path` through a temporary name.
bool SaveSurfacePNG(SDL_Surface* s, const std::string& path, std::string* error = nullptr);
// PNG bytes of a surface.
std::string EncodeSurfacePNG(SDL_Surface* s);

}  // namespace pt
