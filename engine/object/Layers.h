#pragma once
// The 32 named layers of an app and masks over them.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pt {

struct LayerMask {
  std::uint32_t value = 0;
  constexpr LayerMask() = default;
  constexpr explicit LayerMask(std::uint32_t v) : value(v) {}
  static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
  constexpr bool operator==(const LayerMask&) const = default;
};

class Layers {
 public:
  static constexpr int kCount = 32;
  Layers();
  // Returns false when the index is out of range.
  bool SetName(int layer, std::string name);
  const std::string& NameOf(int layer) const;
  // -1 for an unknown name.
  int NameToLayer(std::string_view name) const;
  // Unknown names are skipped; `unknown` (when given) receives the first one.
  LayerMask GetMask(std::initializer_list<std::string_view> names, std::string* unknown = nullptr) const;

 private:
  std::array<std::string, kCount> names_;
};

}  // namespace pt
