// The dog game's shipped art and sounds, looked up by the names its code
// plays: a skin, an animation or a clip missing from the content would leave
// a dog frozen, a shop card blank or a sting silent without any error.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "toilet/manager/SoundManager.h"

namespace pt {
namespace {

struct DogArt : ::testing::Test {
  std::unique_ptr<App> app;
  DogArt() {
    AppConfig c;
    c.contentDir = PT_CONTENT_DIR;
    c.logToStderr = false;
    app = std::make_unique<App>(c);
    InstallModules(*app);
  }
  std::shared_ptr<const SkeletonData> Skeleton(const char* path) { return app->GetService<AnimationSystem>().LoadSkeleton(path); }
};

TEST_F(DogArt, SkeletonsHoldEveryAnimationAndSkinThePlayAsksFor) {
  struct Case {
    const char* path;
    std::vector<std::string> animations;
    int skins;  // "Skin1" .. "SkinN"
    const char* skinnedSlot;  // a slot every skin dresses itself
  };
  // The dog: fifteen skins (the try-skin offer looks at ids 0 to 14, the
  // seventh bonus day grants id 9, shown as "Skin10"); the bees: the bee tab.
  const Case cases[] = {{"Skeletons/Dog/Dog", {"Idle", "Hurt", "Die", "Scared", "Win", "Laugh"}, 15, "head"},
                        {"Skeletons/Dog/Bee", {"Fly"}, 6, "body"},
                        {"Skeletons/Dog/BeeQueen", {"Attack", "Fly"}, 0, nullptr},
                        {"Skeletons/Dog/Props/Alligator", {"Idle", "Move"}, 0, nullptr},
                        {"Skeletons/Dog/Props/Hedgehog", {"Angry"}, 0, nullptr},
                        {"Skeletons/Dog/Props/Hive", {"Idle", "Release"}, 0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto data = Skeleton(c.path);
    ASSERT_TRUE(data);
    for (const std::string& a : c.animations) {
      const AnimationData* anim = data->FindAnimation(a);
      ASSERT_NE(anim, nullptr) << a;
      EXPECT_GT(anim->duration, 0) << a;
    }
    std::set<std::string> heads;
    for (int i = 1; i <= c.skins; ++i) {
      const std::string name = "Skin" + std::to_string(i);
      const SkinData* skin = data->FindSkin(name);
      ASSERT_NE(skin, nullptr) << name;
      int slot = data->FindSlot(c.skinnedSlot);
      ASSERT_GE(slot, 0);
      auto it = skin->attachments.find(slot);
      ASSERT_NE(it, skin->attachments.end()) << name << " leaves " << c.skinnedSlot << " to the default";
      for (const auto& [attachmentName, attachment] : it->second) heads.insert(attachment.sprite);
    }
    EXPECT_EQ(static_cast<int>(heads.size()), c.skins) << "two skins share the same " << (c.skinnedSlot ? c.skinnedSlot : "");
  }
}

TEST_F(DogArt, TheClipHolderHasEveryClipTheDogGamePlaysAndTheMusicLoops) {
  GameObject* go = Instantiate(*app, "MainSound2");
  ASSERT_NE(go, nullptr);
  auto* holder = go->GetComponent<toilet::AudioClipsHolder>();
  ASSERT_NE(holder, nullptr);
  holder->Build();
  EXPECT_EQ(holder->audioPool.size(), holder->soundList.size()) << "clip names are unique within a holder";
  for (const char* clip : {"Draw", "BeeFly", "BeeAtk", "DogExplosion", "Dead", "BeeExplosion", "BaloonExplosion", "Win", "Star", "Coin",
                           "Button"}) {
    auto it = holder->audioPool.find(clip);
    ASSERT_NE(it, holder->audioPool.end()) << clip;
    EXPECT_NE(it->second, nullptr) << clip;
  }
  for (const char* music : {"Musics/Dog/Music1", "Musics/Dog/Music2"}) {
    auto clip = app->GetService<Audio>().Load(music);
    ASSERT_NE(clip, nullptr) << music;
    EXPECT_GT(clip->length(), 8.0) << music << ": a loop of several bars";
  }
}

TEST_F(DogArt, TheEffectsTheLevelCreatesByPathExist) {
  for (const char* path : {"VFX2/VFX_DogDie", "VFX2/VFX_BeeDie", "VFX2/VFX_BossDie", "VFX2/VFX_BeeFireExplosion", "VFX2/VFX_BalloonExplosion"})
    EXPECT_NE(Instantiate(*app, path), nullptr) << path;
}

}  // namespace
}  // namespace pt
