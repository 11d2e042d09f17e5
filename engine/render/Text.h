#pragma once
// Text: the font (found through fontconfig; it must carry Chinese glyphs),
// measuring and line breaking, and a cache of rendered text blocks. Words
// break at spaces; Chinese and Japanese text may break between any two
// characters.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/DrawTypes.h"
#include "engine/render/SpriteCache.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace pt {

class Log;

// The file of the first installed font that has Chinese glyphs, preferring
// WenQuanYi Micro Hei; "" with `error` set when there is none.
std::string FindChineseFont(std::string& error);

class TextEngine {
 public:
  TextEngine();
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  bool ok() const { return !fontPath_.empty(); }
  const std::string& fontPath() const { return fontPath_; }
  const std::string& error() const { return error_; }

  // Breaks `text` into lines no wider than maxWidth (0 = no wrapping) at
  // font size `size`; sizes in pixels.
  TextLayout Layout(std::string_view text, float size, float maxWidth, float lineSpacing = 1);

  struct Block {
    SDL_Texture* fill = nullptr;     // white text, tinted when drawn
    SDL_Texture* outline = nullptr;  // white outline, drawn first
    int width = 0, height = 0;       // of both textures, in device pixels
    float margin = 0;                // outline thickness around the text
    std::int64_t lastUsed = 0;
  };
  // The rendered block for `layout`, laid out at `size`; null without a font.
  const Block* Render(SDL_Renderer* r, const TextLayout& layout, float size, TextAlign align, float outline,
                      std::int64_t frame);
  // Drops blocks not drawn during the last `keepFrames` frames.
  void Sweep(std::int64_t frame, int keepFrames = 120);
  void ReleaseTextures();
  std::size_t blockCount() const { return blocks_.size(); }

 private:
  // Metrics of one pixel size, measured once.
  struct SizeInfo {
    int lineSkip = 0, height = 0;
    // Measured widths: labels are laid out again every frame, and measuring
    // shapes the text each time.
    std::unordered_map<std::string, float, StringHash, std::equal_to<>> widths;
  };
  // The one opened face, set to `size` and `outline` first (nothing to do
  // when it already is). Every size and outline shares the face: FreeType
  // and SDL_ttf hold their own copy of the font's tables, hinting programs
  // and glyph caches per opened face, and animated labels pass through many
  // sizes.
  TTF_Font* Face(int size, int outline);
  // The metrics of `size`; null without a font. Forgets every size when too
  // many were seen (animated text sizes), so call it before holding any.
  SizeInfo* Size(int size);
  float Width(int size, SizeInfo& info, std::string_view s);

  std::string fontPath_, error_;
  // The font file, read once: the face opens over these bytes (FreeType
  // reads a font file in small seeks and reads, one system call each).
  std::string fontBytes_;
  TTF_Font* face_ = nullptr;
  int faceSize_ = 0, faceOutline_ = 0;
  std::unordered_map<int, SizeInfo> sizes_;
  std::unordered_map<std::string, Block, StringHash, std::equal_to<>> blocks_;
  bool ttfStarted_ = false;
};

}  // namespace pt
