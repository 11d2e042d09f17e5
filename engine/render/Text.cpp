/*
 * Finds a font, breaks text into lines and renders those lines into cached textures. Layout
 * measures through Size and Width and returns lines scaled to the requested size; Render takes
 * that result, draws it at a whole pixel size and keeps the textures under a key made from
 * everything that shapes them. Both work through Face, which switches one shared font between
 * sizes and outlines, so a font pointer is good only until the next Face call with other
 * arguments. Sweep and ReleaseTextures end the life of the blocks Render hands out.
 */
#include "engine/render/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace pt {

// Tries the families in order of preference and stops at the first match whose character set
// really holds the test glyph. The error is written only on failure.
std::string FindChineseFont(std::string& error) {
  // A private configuration, destroyed afterwards: fontconfig's global one
  // would stay allocated for the life of the process.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) {
    error = "fontconfig cannot start";
    return {};
  }
  std::string found;
  // 中 (U+4E2D) stands for the Chinese glyphs every label needs.
  for (const char* family : {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "sans-serif:lang=zh-cn"}) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pat) continue;
    // Fontconfig expects both substitutions on a pattern before matching: the first applies the
    // configured rules, the second fills in defaults.
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(config, pat, &res);
    FcPatternDestroy(pat);
    if (!match) continue;
    FcChar8* file = nullptr;
    FcCharSet* cs = nullptr;
    // A match is the closest installed font, not necessarily the family asked for, so its glyphs
    // are checked as well. The file name belongs to the match and is copied before the match is
    // destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetCharSet(match, FC_CHARSET, 0, &cs) == FcResultMatch && FcCharSetHasChar(cs, 0x4E2D))
      found = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
    if (!found.empty()) break;
  }
  FcConfigDestroy(config);
  if (!found.empty()) return found;
  error = "no font with Chinese glyphs found through fontconfig (install fonts-wqy-microhei)";
  return {};
}

// Opens the face once at size 16 as a trial. If that fails the path is cleared, after the message
// has used it, so ok() turns false and Layout and Render return empty results.
TextEngine::TextEngine() {
  if (TTF_Init() != 0) {
    error_ = std::string("SDL_ttf cannot start: ") + TTF_GetError();
    return;
  }
  ttfStarted_ = true;
  fontPath_ = FindChineseFont(error_);
  if (!fontPath_.empty() && !Face(16, 0)) {
    error_ = "font '" + fontPath_ + "' cannot be opened: " + TTF_GetError();
    fontPath_.clear();
  }
}

// The face must be closed before SDL_ttf shuts down. It reads from fontBytes_, which as a member
// outlives this body.
TextEngine::~TextEngine() {
  ReleaseTextures();
  if (face_) TTF_CloseFont(face_);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextEngine::Face(int size, int outline) {
  size = std::clamp(size, 1, 512);
  if (!face_) {
    std::error_code ec;
    // Files over 64 MiB are not read into memory; they are opened by path further down, as is a
    // font whose bytes could not be read or opened.
    if (fontBytes_.empty() && std::filesystem::file_size(fontPath_, ec) <= (64u << 20) && !ec) {
      std::ifstream in(fontPath_, std::ios::binary);
      std::ostringstream bytes;
      if (in) bytes << in.rdbuf();
      fontBytes_ = bytes.str();
    }
    if (!fontBytes_.empty()) {
      // SDL does not copy these bytes, so fontBytes_ must stay unchanged while the face is open.
      // The 1 in the next call hands the stream over to SDL_ttf to close.
      SDL_RWops* rw = SDL_RWFromConstMem(fontBytes_.data(), static_cast<int>(fontBytes_.size()));
      face_ = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    }
    if (!face_) face_ = TTF_OpenFont(fontPath_.c_str(), size);
    if (!face_) return nullptr;
    TTF_SetFontHinting(face_, TTF_HINTING_LIGHT);
    faceSize_ = size;
    faceOutline_ = 0;
  }
  if (size != faceSize_) {
    if (TTF_SetFontSize(face_, size) != 0) return nullptr;
    faceSize_ = size;
  }
  if (outline != faceOutline_) {
    TTF_SetFontOutline(face_, outline);
    faceOutline_ = outline;
  }
  return face_;
}

TextEngine::SizeInfo* TextEngine::Size(int size) {
  size = std::clamp(size, 1, 512);
  if (auto it = sizes_.find(size); it != sizes_.end()) return &it->second;
  TTF_Font* f = Face(size, 0);
  if (!f) return nullptr;
  // Clearing invalidates every SizeInfo pointer handed out earlier; merely adding a size does not,
  // since map elements stay in place.
  if (sizes_.size() >= 64) sizes_.clear();  // bounded: a text growing in a tween passes through many sizes
  SizeInfo& info = sizes_[size];
  info.lineSkip = TTF_FontLineSkip(f);
  info.height = TTF_FontHeight(f);
  return &info;
}

// `info` must be the entry for `size`, as the result is remembered there. Widths are taken without
// an outline, in whole-size pixels, before any scaling. A lookup that hits makes no string copy.
float TextEngine::Width(int size, SizeInfo& info, std::string_view s) {
  if (s.empty()) return 0;
  auto& known = info.widths;
  if (auto it = known.find(s); it != known.end()) return it->second;
  if (known.size() >= 4096) known.clear();  // bounded: texts that change every frame (timers) come and go
  int w = 0, h = 0;
  std::string text(s);
  if (TTF_Font* f = Face(size, 0)) TTF_SizeUTF8(f, text.c_str(), &w, &h);
  known.emplace(std::move(text), static_cast<float>(w));
  return static_cast<float>(w);
}

namespace {

// Byte length of the UTF-8 sequence starting with `c` (1 for a stray byte).
std::size_t SeqLength(unsigned char c) {
  // The lead byte alone decides: 0xE4 gives 3, while a continuation byte (0x80 to 0xBF) gives 1,
  // so a scan moves on even through broken text.
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

// CJK ideographs, kana, full-width forms and CJK punctuation break anywhere.
bool BreaksAnywhere(std::string_view s, std::size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  // Shorter sequences end at U+07FF, below all the ranges tested here.
  if (c < 0xE0) return false;
  std::uint32_t cp = 0;
  std::size_t n = SeqLength(c);
  if (i + n > s.size()) return false;
  cp = c & (n == 3 ? 0x0F : 0x07);
  // Each further byte adds six bits: E4 B8 AD gives 4, then 0x138, then 0x4E2D. Hangul syllables
  // lie outside the ranges, so Korean text breaks at spaces.
  for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
         (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Splits a paragraph into break units: a word with its trailing spaces, or one
// character that may stand alone.
std::vector<std::string_view> Units(std::string_view p) {
  // The units are views into `p`, which must outlive them, and joined together they give `p`
  // again. "ab 中文" becomes "ab ", "中" and "文". Leading spaces form a unit of their own.
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < p.size()) {
    std::size_t start = i;
    if (BreaksAnywhere(p, i)) {
      i += SeqLength(static_cast<unsigned char>(p[i]));
    } else {
      while (i < p.size() && p[i] != ' ' && !BreaksAnywhere(p, i)) i += SeqLength(static_cast<unsigned char>(p[i]));
    }
    while (i < p.size() && p[i] == ' ') ++i;
    // A sequence cut off at the end of the text can carry i past the end, hence the min.
    out.push_back(p.substr(start, std::min(i, p.size()) - start));
  }
  return out;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

TextLayout TextEngine::Layout(std::string_view text, float size, float maxWidth, float lineSpacing) {
  TextLayout out;
  // Size 12.4 is measured at 12 pixels, with k = 1.033 scaling the results back up. Sizes under
  // one pixel work the same way: 0.3 is measured at 1 with k = 0.3.
  int px = std::max(1, static_cast<int>(std::lround(size)));
  px = std::clamp(px, 1, 512);
  SizeInfo* info = ok() ? Size(px) : nullptr;
  if (!info) return out;
  auto width = [&](std::string_view s) { return Width(px, *info, s); };
  // Measure at the whole pixel size and scale, so fractional sizes stay consistent.
  float k = size / static_cast<float>(px);
  out.lineHeight = static_cast<float>(info->lineSkip) * k * lineSpacing;
  // The limit is converted to measured pixels once, so the comparisons below need no scaling; 0
  // means no wrapping.
  float limit = maxWidth > 0 ? maxWidth / k : 0;
  auto push = [&](std::string_view line) {
    line = TrimRight(line);
    out.lines.push_back({std::string(line), width(line) * k});
  };
  std::size_t begin = 0;
  // The `<=` lets an empty rest through: empty text gives one empty line, and "a\n" gives "a" and
  // an empty line.
  while (begin <= text.size()) {
    std::size_t nl = text.find('\n', begin);
    std::string_view para = text.substr(begin, nl == std::string_view::npos ? std::string_view::npos : nl - begin);
    if (limit <= 0) {
      push(para);
    } else {
      std::string line;
      for (std::string_view u : Units(para)) {
        std::string candidate = line + std::string(u);
        // Trailing spaces do not count towards the width, so a space after a word that just fits
        // does not push the word down.
        if (line.empty() || width(TrimRight(candidate)) <= limit) {
          line = std::move(candidate);
          // A single word wider than the box breaks by characters.
          while (width(TrimRight(line)) > limit && line.size() > 1) {
            // Finds the longest prefix that fits, but at least one character, so each round makes
            // progress even in a very narrow box. With letters 10 wide and a limit of 30,
            // "abcdefgh" gives "abc" and "def", and "gh" stays as the line that later units may
            // join.
            std::size_t cut = 0, i = 0;
            while (i < line.size()) {
              std::size_t n = SeqLength(static_cast<unsigned char>(line[i]));
              if (cut > 0 && width(std::string_view(line).substr(0, i + n)) > limit) break;
              i += n;
              cut = i;
            }
            // A lone character wider than the box is left as it is.
            if (cut >= line.size()) break;
            push(std::string_view(line).substr(0, cut));
            line.erase(0, cut);
          }
        } else {
          push(line);
          line = std::string(u);
        }
      }
      push(line);
    }
    if (nl == std::string_view::npos) break;
    begin = nl + 1;
  }
  for (auto& l : out.lines) out.size.x = std::max(out.size.x, l.width);
  out.size.y = out.lineHeight * static_cast<float>(out.lines.size());
  return out;
}

// The returned block belongs to the cache and stays valid until Sweep drops it or ReleaseTextures
// runs. The renderer is not part of the key, so release the textures before switching to another
// one.
const TextEngine::Block* TextEngine::Render(SDL_Renderer* r, const TextLayout& layout, float size, TextAlign align,
                                            float outline, std::int64_t frame) {
  if (!ok() || !r || layout.lines.empty()) return nullptr;
  int px = std::max(1, static_cast<int>(std::lround(size)));
  int ol = std::max(0, static_cast<int>(std::lround(outline)));
  // Line height enters in sixteenths of a pixel: 20.5 becomes 328. Lines from Layout hold no
  // newline, so the newline separates them unambiguously.
  std::string key = std::to_string(px) + '/' + std::to_string(ol) + '/' + std::to_string(static_cast<int>(align)) +
                    '/' + std::to_string(std::lround(layout.lineHeight * 16));
  for (auto& l : layout.lines) key += '\n' + l.text;
  if (auto it = blocks_.find(key); it != blocks_.end()) {
    it->second.lastUsed = frame;
    return &it->second;
  }
  SizeInfo* info = Size(px);
  if (!info) return nullptr;
  float k = size / static_cast<float>(px);
  int lineH = std::max(1, static_cast<int>(std::lround(layout.lineHeight / k)));
  std::vector<int> lineW;
  // Starts at 1 because a surface needs some width even when all lines are empty.
  int textW = 1;
  for (auto& l : layout.lines) {
    lineW.push_back(static_cast<int>(std::ceil(Width(px, *info, l.text))));
    textW = std::max(textW, lineW.back());
  }
  // When lines are set closer than the font is tall, the last one still gets its full height: 3
  // lines of 20 with font height 24 and outline 2 need 60 + 4 + 4 = 68 pixels.
  int w = textW + 2 * ol, h = lineH * static_cast<int>(layout.lines.size()) + 2 * ol + info->height - std::min(lineH, info->height);
  SDL_Surface* fill = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* outl = ol > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  if (!fill) {
    if (outl) SDL_FreeSurface(outl);
    return nullptr;
  }
  // Transparent pixels are white too, so filtering at glyph edges brings in no dark fringe.
  SDL_FillRect(fill, nullptr, SDL_MapRGBA(fill->format, 255, 255, 255, 0));
  if (outl) SDL_FillRect(outl, nullptr, SDL_MapRGBA(outl->format, 255, 255, 255, 0));
  const SDL_Color white{255, 255, 255, 255};
  // All fills first, then all outlines: changing the face's outline drops its
  // rendered glyphs.
  auto draw = [&](SDL_Surface* into, int outline, int shift) {
    TTF_Font* f = Face(px, outline);
    if (!f) return;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      const std::string& text = layout.lines[i].text;
      if (text.empty()) continue;
      int lw = lineW[i];
      // In a block 100 wide, a line of 60 starts at 20 when centred and at 40 when right aligned.
      int x = align == TextAlign::Left ? 0 : align == TextAlign::Center ? (textW - lw) / 2 : textW - lw;
      int y = static_cast<int>(i) * lineH;
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), white)) {
        // Copies colour and alpha as they are instead of blending them with the surface below.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_Rect dst{x + shift, y + shift, s->w, s->h};
        SDL_BlitSurface(s, nullptr, into, &dst);
        SDL_FreeSurface(s);
      }
    }
  };
  // Outlined glyphs reach `ol` pixels further on each side, so the fill is shifted by that much to
  // sit in the middle of them.
  draw(fill, 0, ol);
  if (outl) draw(outl, ol, 0);
  Block b;
  b.width = w;
  b.height = h;
  b.margin = static_cast<float>(ol);
  b.lastUsed = frame;
  // A texture that cannot be created stays null in the block, so each use checks for it.
  b.fill = SDL_CreateTextureFromSurface(r, fill);
  if (outl) b.outline = SDL_CreateTextureFromSurface(r, outl);
  SDL_FreeSurface(fill);
  if (outl) SDL_FreeSurface(outl);
  if (b.fill) SDL_SetTextureBlendMode(b.fill, SDL_BLENDMODE_BLEND);
  if (b.outline) SDL_SetTextureBlendMode(b.outline, SDL_BLENDMODE_BLEND);
  return &blocks_.emplace(std::move(key), b).first->second;
}

// Age counts from the last Render call that returned the block. With 120 frames to keep, a block
// last used in frame 100 survives frame 220 and goes in 221.
void TextEngine::Sweep(std::int64_t frame, int keepFrames) {
  for (auto it = blocks_.begin(); it != blocks_.end();) {
    if (it->second.lastUsed + keepFrames < frame) {
      if (it->second.fill) SDL_DestroyTexture(it->second.fill);
      if (it->second.outline) SDL_DestroyTexture(it->second.outline);
      it = blocks_.erase(it);
    } else {
      ++it;
    }
  }
}

// SDL frees a renderer's textures along with it, so this must run while the renderer still exists.
// Measured widths and the open face are kept.
void TextEngine::ReleaseTextures() {
  for (auto& [k, b] : blocks_) {
    if (b.fill) SDL_DestroyTexture(b.fill);
    if (b.outline) SDL_DestroyTexture(b.outline);
  }
  blocks_.clear();
}

}  // namespace pt
