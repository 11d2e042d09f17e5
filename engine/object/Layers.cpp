/*
 * Keeps the table from layer index to name and turns names into bit masks, looking each name up by
 * linear search, so the lowest index wins for a duplicate.
 */
#include "engine/object/Layers.h"

namespace pt {

Layers::Layers() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

bool Layers::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) return false;
  names_[layer] = std::move(name);
  return true;
}

const std::string& Layers::NameOf(int layer) const {
  static const std::string kEmpty;
  return (layer >= 0 && layer < kCount) ? names_[layer] : kEmpty;
}

int Layers::NameToLayer(std::string_view name) const {
  // Unnamed slots hold empty strings, so without this test an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names, std::string* unknown) const {
  LayerMask mask;
  for (auto n : names) {
    int l = NameToLayer(n);
    if (l < 0) {
      if (unknown && unknown->empty()) *unknown = std::string(n);
      continue;
    }
    // "Default" and "UI" give bits 0 and 5: 1 | 32 = 33.
    mask.value |= 1u << l;
  }
  return mask;
}

}  // namespace pt
