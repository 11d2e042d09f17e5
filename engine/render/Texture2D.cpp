/*
 * Keeps an editable RGBA picture in memory, bottom row first, and converts it to and from SDL
 * surfaces and PNG bytes. Loading checks the size in a PNG header, decodes through SDL_image and
 * copies the rows in reverse order; encoding goes back through a surface into an in-memory stream.
 * The pixel setters leave the version number alone, so callers run Apply after a batch of edits,
 * whereas Reinitialize, and loading through it, raises the number itself.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/content/Json.h"

namespace pt {

Color32 Color32::From(Color c) {
  // Clamping keeps the cast in range and the added half rounds to nearest: 0.5 becomes 128.
  auto q = [](float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

Texture2D::Texture2D(int width, int height) { Reinitialize(width, height); }

void Texture2D::Reinitialize(int width, int height) {
  // Negative sizes become 0; cast to size_t they would ask for a huge buffer.
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{});
  Apply();
}

Color Texture2D::GetPixel(int x, int y) const {
  // Reads outside the picture give clear and writes there are ignored. Inside, the index counts
  // rows from the bottom: with width 4, pixel (1, 2) is element 9.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  return pixels_[static_cast<std::size_t>(y) * width_ + x].ToColor();
}

void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = Color32::From(c);
}

std::vector<Color> Texture2D::GetPixels() const {
  std::vector<Color> out;
  out.reserve(pixels_.size());
  for (auto p : pixels_) out.push_back(p.ToColor());
  return out;
}

bool Texture2D::SetPixels(const std::vector<Color>& colors) {
  if (colors.size() != pixels_.size()) return false;
  for (std::size_t i = 0; i < colors.size(); ++i) pixels_[i] = Color32::From(colors[i]);
  return true;
}

bool Texture2D::SetPixels32(std::vector<Color32> colors) {
  if (colors.size() != pixels_.size()) return false;
  pixels_ = std::move(colors);
  return true;
}

bool Texture2D::CopyFromSurface(SDL_Surface* s) {
  if (!s) return false;
  // RGBA32 means the byte order r, g, b, a on any machine, which the byte indexing below relies
  // on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  // Sets the width_ and height_ that the loop uses. The failure exits come earlier, so they leave
  // the old picture as it was.
  Reinitialize(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < height_; ++y) {
    // SDL stores the top row first: with height 3, y = 0 reads row 2. Stepping by pitch allows for
    // padding at the end of rows.
    auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(rgba->pitch) * (height_ - 1 - y);
    for (int x = 0; x < width_; ++x)
      pixels_[static_cast<std::size_t>(y) * width_ + x] = {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

SDL_Surface* Texture2D::ToSurface() const {
  if (width_ <= 0 || height_ <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_LockSurface(s);
  for (int y = 0; y < height_; ++y) {
    auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(s->pitch) * (height_ - 1 - y);
    for (int x = 0; x < width_; ++x) {
      const Color32& c = pixels_[static_cast<std::size_t>(y) * width_ + x];
      row[4 * x] = c.r;
      row[4 * x + 1] = c.g;
      row[4 * x + 2] = c.b;
      row[4 * x + 3] = c.a;
    }
  }
  SDL_UnlockSurface(s);
  return s;
}

namespace {
// An SDL_RWops that appends to a std::string, so PNGs can be encoded in memory.
struct StringSink {
  static Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Out(rw).size()); }
  static Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto& pos = rw->hidden.unknown.data2;
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? reinterpret_cast<Sint64>(pos) : Size(rw);
    Sint64 np = base + offset;
    // A seek before the start fails and leaves the position unchanged.
    if (np < 0) return -1;
    pos = reinterpret_cast<void*>(np);
    return np;
  }
  static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
  static size_t Write(SDL_RWops* rw, const void* p, size_t size, size_t n) {
    auto& out = Out(rw);
    auto pos = static_cast<std::size_t>(reinterpret_cast<Sint64>(rw->hidden.unknown.data2));
    std::size_t bytes = size * n;
    // Grows only past the end, so writing after a seek back overwrites: 4 bytes at position 8 of
    // 100 leave the size at 100.
    if (out.size() < pos + bytes) out.resize(pos + bytes);
    std::memcpy(out.data() + pos, p, bytes);
    rw->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<Sint64>(pos + bytes));
    return n;
  }
  static int Close(SDL_RWops* rw) {
    // Frees only the stream; the string belongs to whoever called Make.
    SDL_FreeRW(rw);
    return 0;
  }
  static std::string& Out(SDL_RWops* rw) { return *static_cast<std::string*>(rw->hidden.unknown.data1); }
  static SDL_RWops* Make(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->size = Size;
    rw->seek = Seek;
    rw->read = Read;
    rw->write = Write;
    rw->close = Close;
    rw->type = SDL_RWOPS_UNKNOWN;
    // data1 borrows the string, which must outlive the stream. data2 holds the position as a
    // number stored in a pointer, starting at 0.
    rw->hidden.unknown.data1 = &out;
    rw->hidden.unknown.data2 = nullptr;
    return rw;
  }
};
}  // namespace

std::string EncodeSurfacePNG(SDL_Surface* s) {
  std::string out;
  if (!s) return out;
  SDL_RWops* rw = StringSink::Make(out);
  // The 1 makes SDL_image close the stream. On failure an empty string is returned instead of any
  // bytes already written.
  if (!rw || IMG_SavePNG_RW(s, rw, 1) != 0) return {};
  return out;
}

bool SaveSurfacePNG(SDL_Surface* s, const std::string& path, std::string* error) {
  std::string bytes = EncodeSurfacePNG(s);
  if (bytes.empty()) {
    if (error) *error = std::string("cannot encode PNG: ") + SDL_GetError();
    return false;
  }
  std::filesystem::path p(path);
  std::error_code ec;
  // ec keeps a file system error from throwing; a directory that is still missing shows up as a
  // failed write below.
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  std::string err;
  if (!WriteFileAtomic(path, bytes, err)) {
    if (error) *error = "cannot write '" + path + "': " + err;
    return false;
  }
  return true;
}

std::string Texture2D::EncodeToPNG() const {
  // An empty picture gives a null surface, which encodes to an empty string and which
  // SDL_FreeSurface accepts.
  SDL_Surface* s = ToSurface();
  std::string out = EncodeSurfacePNG(s);
  SDL_FreeSurface(s);
  return out;
}

bool PictureSizeAllowed(std::string_view b, int maxSide, std::string* error) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 24 bytes reach just past the height field; shorter data is left for the decoder to judge.
  if (b.size() < 24 || std::memcmp(b.data(), kSignature, 8) != 0) return true;
  auto be32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
  };
  // Width follows the 8-byte signature, a 4-byte length and a 4-byte type, so it starts at 16. The
  // bytes 00 00 20 00 read as 8192.
  std::uint32_t w = be32(16), h = be32(20);
  if (w <= static_cast<std::uint32_t>(maxSide) && h <= static_cast<std::uint32_t>(maxSide)) return true;
  if (error) *error = "picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is larger than " +
                      std::to_string(maxSide) + " on a side";
  return false;
}

bool Texture2D::LoadImage(std::string_view bytes, std::string* error) {
  // Runs before decoding, so an oversized PNG is turned away before memory is taken for its
  // pixels.
  if (!PictureSizeAllowed(bytes, 8192, error)) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 closes the stream, which only refers to bytes; the surface is ours to free once its
  // pixels are copied.
  SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!s) {
    if (error) *error = std::string("not a readable picture: ") + IMG_GetError();
    return false;
  }
  bool ok = CopyFromSurface(s);
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace pt
