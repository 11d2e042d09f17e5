/*
 * Keeps the list of destructible sprites and passes cuts and digs on to those on the chosen
 * layers. Erase is EraseShape with a disc. Both loops walk the separate list OnLayers returns, so
 * sprites may join or leave `sprites_` meanwhile. Change rectangles go out to listeners kept by
 * id.
 */
#include "engine/terrain/Terrain.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/terrain/DestructibleSprite.h"
#include "engine/terrain/PolygonSet.h"

namespace pt {

void Terrain::Add(DestructibleSprite* s) {
  // Adding a sprite twice keeps one entry, so a cut or dig visits it once.
  if (std::find(sprites_.begin(), sprites_.end(), s) == sprites_.end()) sprites_.push_back(s);
}

void Terrain::Remove(DestructibleSprite* s) { std::erase(sprites_, s); }

int Terrain::AddChangeListener(ChangeListener f) {
  changeListeners_.emplace_back(nextChangeListener_, std::move(f));
  // Ids only count up, so removing a listener never frees its id for another.
  return nextChangeListener_++;
}

void Terrain::RemoveChangeListener(int id) {
  std::erase_if(changeListeners_, [id](const auto& l) { return l.first == id; });
}

void Terrain::NotifyChanged(const Rect& worldRect) {
  // A listener may add or remove listeners: call a copy.
  auto copy = changeListeners_;
  // A listener removed during this loop is still called this time, from the copy.
  for (auto& [id, f] : copy) f(worldRect);
}

std::vector<DestructibleSprite*> Terrain::OnLayers(LayerMask layers) const {
  std::vector<DestructibleSprite*> out;
  for (DestructibleSprite* s : sprites_)
    if (layers.Contains(s->gameObject()->layer()) && !s->destroyRequested() && !s->gameObject()->destroyRequested())
      out.push_back(s);
  return out;
}

SliceResult Terrain::Slice(Vec2 from, Vec2 to, float thickness, LayerMask layers) {
  SliceResult result;
  // The pieces made join the list; only the sprites there before are cut.
  for (DestructibleSprite* s : OnLayers(layers)) {
    bool changed = false;
    auto pieces = s->Slice(from, to, thickness, &changed);
    if (changed) result.cut.push_back(s);
    result.pieces.insert(result.pieces.end(), pieces.begin(), pieces.end());
  }
  return result;
}

int Terrain::Erase(Vec2 center, float radius, LayerMask layers) {
  return EraseShape(PolygonSet::Disc(center, radius), layers);
}

int Terrain::EraseShape(const PolygonSet& worldShape, LayerMask layers) {
  if (worldShape.empty()) return 0;
  Rect b = worldShape.Bounds();
  int changed = 0;
  for (DestructibleSprite* s : OnLayers(layers)) {
    Rect sb = s->WorldBounds();
    // Cheap bounds test before the polygon work; rectangles that merely touch still go on to
    // EraseShape.
    if (sb.x > b.x + b.width || b.x > sb.x + sb.width || sb.y > b.y + b.height || b.y > sb.y + sb.height) continue;
    if (s->EraseShape(worldShape)) ++changed;
  }
  return changed;
}

}  // namespace pt
