/*
 * Moves the monsters, in three ways: along a looping path, back and forth to a point, or toward a
 * character that came near. The first two set up an endless tween in Start and rely on bus events
 * to kill it, while MonsterLerp works frame by frame in Update. Tweens are killed by game object,
 * which stops a monster's movement without keeping a handle to it.
 */
#include <algorithm>

#include "engine/object/App.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/modes/drawtopee/DrawToPee.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/Events.h"

namespace pt::toilet {

void PlayMonsterSound(App& app, AudioSource* source) {
  auto* sm = SoundManager::Find(app);
  // Silent without a source, a sound manager or the sound setting; the setting is read only now,
  // when the monster starts.
  if (!source || !sm || !UserConfig::Instance(app).Sound()) return;
  AudioClipPtr clip = sm->GetCatchedAudioClip("MonsterMove");
  if (!clip) return;
  source->SetClip(clip);
  source->loop = true;
  source->Play();
}

void MonsterMovePath::Start() {
  PlayMonsterSound(app(), audioSource.get());
  auto& bus = app().GetService<GameEventBus>();
  GameObject* self = gameObject();
  // The tween loops forever, so it has to be killed before the level is recycled.
  bus.StartListening(events::RecycleLevel, this, [this, self] { app().GetService<Tweens>().Kill(self); });
  bus.StartListening(events::EndGame, this, [this, self] {
    app().log().Info("======EndGame======");
    app().GetService<Tweens>().Kill(self);
  });
  if (paths.empty()) return;
  // The starting position goes in front, so that points[k] and points[k + 1] are the two ends of a
  // stretch.
  std::vector<Vec3> points{transform()->position()};
  points.insert(points.end(), paths.begin(), paths.end());
  Transform* t = transform();
  // The length is 20 for two or more path points, so speed stretches the time: 0.5 gives a lap of
  // 10 and 2 gives 40.
  float duration = Pee::Utility::CalculateLengthOfLine(paths, &app().log()) * speed;
  app().GetService<Tweens>()
      .Path(t, paths, duration, PathType::Linear, 10)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Restart)
      .OnWaypointChange([t, points](int i) {
        auto k = static_cast<std::size_t>(i);
        // The last point has no next one to face, and a vertical stretch keeps the current facing.
        if (i < 0 || k + 1 >= points.size() || points[k + 1].x == points[k].x) return;
        Vec3 s = t->localScale();
        t->SetLocalScale({points[k + 1].x > points[k].x ? 1.0f : -1.0f, s.y, 1});
      });
}

namespace DrawToPee {

void MonsterMoveYoYo::Start() {
  PlayMonsterSound(app(), audioSource.get());
  auto& bus = app().GetService<GameEventBus>();
  GameObject* self = gameObject();
  // Any arrival or loss freezes it where it is.
  bus.StartListening(events::RecycleLevel, this, [this, self] { app().GetService<Tweens>().Kill(self); });
  bus.StartListening(events::GetToilet, this, [this, self] { app().GetService<Tweens>().Kill(self); });
  Transform* t = transform();
  app().GetService<Tweens>()
      .Move(t, targetPos, duration)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Yoyo)
      .OnStepComplete([t] {
        // Each end of the swing mirrors x and keeps its size, so the template's scale must suit
        // the first leg.
        Vec3 s = t->localScale();
        t->SetLocalScale({-s.x, s.y, 1});
      });
}

}  // namespace DrawToPee

void MonsterLerp::Update() {
  if (!activation) {
    auto found = app().GetService<Physics2D>().OverlapCircleAll(transform()->position().xy(), radius);
    for (Collider2D* c : found) {
      // There is no break, so with several characters in range the last one in the list becomes
      // the target.
      if (!c->CompareTag("Player")) continue;
      activation = true;
      target = Ref<Transform>(c->transform());
    }
    if (!activation) return;
    // Ends any tween still on this object, which would otherwise compete with the chase for its
    // position. The chase itself begins on the next frame.
    app().GetService<Tweens>().Kill(gameObject());
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, "walk", true);
    return;
  }
  if (!target) return;
  // A frame of 0.02 s covers 1 percent of the remaining distance, so the monster slows as it
  // closes in; the clamp keeps a long frame from overshooting.
  float k = std::clamp(app().time().deltaTime() * 0.5f, 0.0f, 1.0f);
  Vec3 pos = transform()->position();
  transform()->SetPosition(Vec3::Lerp(pos, target->position(), k));
}

}  // namespace pt::toilet
