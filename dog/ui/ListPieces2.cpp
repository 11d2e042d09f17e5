#include "dog/ui/ListPieces2.h"

#include "dog/profile/Chapters.h"
#include "engine/content/Content.h"
#include "engine/tween/Tweens.h"

namespace pt::dog {

void GrowIn(App& app, Transform* t, float seconds, float delay) {
  if (!t) return;
  auto* tweens = app.TryService<Tweens>();
  if (!tweens) {
    t->SetLocalScale({1, 1, 1});
    return;
  }
  tweens->Kill(t);
  t->SetLocalScale({0, 0, 1});
  tweens->Scale(t, Vec3{1, 1, 1}, seconds).SetEase(Ease::OutBack).SetDelay(delay);
}

std::string LevelLabel2(int level) { return "第" + std::to_string(level) + "关"; }

std::string LevelIconPath(int level) { return "IconLevel/" + std::to_string(level); }

std::vector<int> MissingLevelIcons(App& app) {
  std::vector<int> missing;
  auto& res = app.GetService<Resources>();
  for (int n = 1; n <= kMaxLevel; ++n)
    if (!res.Exists(LevelIconPath(n), kSpriteResource)) missing.push_back(n);
  return missing;
}

}  // namespace pt::dog
