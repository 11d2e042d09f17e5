// The sound manager: the effects' repeat guard, delays in real time, music
// fades, the medium player, and the profile's switches.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Modules.h"
#include "core/Core.h"
#include "engine/audio/Audio.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/Events.h"

namespace pt::toilet {
namespace {

namespace fs = std::filesystem;

// Gives each test its own app over a temporary content folder, then plays effects and music
// through the sound manager. dir is declared before app, so the folder outlives the app that reads
// from it.
struct Sounds : ::testing::Test {
  test::TempDir dir;
  std::unique_ptr<App> app;
  std::vector<json> played;  // "sound" trace lines that start a voice

  Sounds() {
    fs::path shipped(PT_CONTENT_DIR);
    for (const char* clip : {"Coin", "Pop", "Click"})
      fs::copy_file(shipped / "Audio/Sfx" / (std::string(clip) + ".json"), Ensure("Audio/Sfx") / (std::string(clip) + ".json"));
    // One theme goes in under two names, so tests can tell the tracks apart by name alone.
    fs::copy_file(shipped / "Audio/Music/Theme.json", Ensure("Musics") / "Music1.json");
    fs::copy_file(shipped / "Audio/Music/Theme.json", Ensure("Musics") / "Music2.json");
    dir.Write("SoundManager.json", R"({
      "components": [{"type": "SoundManager", "bgMusic": "#Music", "sound": "#Sound", "sound_medium": "#Medium"}],
      "children": [
        {"name": "Music", "components": [{"type": "AudioSource", "playOnAwake": false}]},
        {"name": "Sound", "components": [{"type": "AudioSource", "playOnAwake": false}]},
        {"name": "Medium", "components": [{"type": "AudioSource", "playOnAwake": false}]}
      ]})");
    dir.Write("MainSound.json", R"({"components": [{"type": "AudioClipsHolder",
      "soundList": ["@Audio/Sfx/Coin", "@Audio/Sfx/Pop", "@Audio/Sfx/Click"]}]})");
    app = test::MakeGameApp(dir.str(), (dir.path() / "data").string());
    // Only start events are kept, so Count measures voices that really began and not calls to
    // PlaySound.
    app->trace().SetSink([this](const json& l) {
      if (l["kind"] == "sound" && l.value("event", "") == "start") played.push_back(l);
    });
    UserConfig::Instance(*app).Init();
    GameManager::Instance(*app);
    app->RunFrames(2);  // GameManager.Start creates the sound manager, which loads its clips
  }
  fs::path Ensure(const std::string& rel) {
    fs::create_directories(dir.path() / rel);
    return dir.path() / rel;
  }
  // Dereferences Find without a check, so it relies on the two frames run in the constructor
  // having made the manager.
  SoundManager& sm() { return *SoundManager::Find(*app); }
  // Each comparison adds 0 or 1, and a line without a clip field compares as an empty name.
  int Count(const std::string& clip) {
    int n = 0;
    for (auto& l : played) n += l.value("clip", "") == clip;
    return n;
  }
};

TEST_F(Sounds, CreatedUnderTheGameManagerWithItsClips) {
  ASSERT_NE(SoundManager::Find(*app), nullptr);
  EXPECT_EQ(sm().transform()->parent(), GameManager::Instance(*app).transform());
  EXPECT_NE(sm().GetCatchedAudioClip("Coin"), nullptr);
  EXPECT_EQ(sm().GetCatchedAudioClip("Nope"), nullptr);
}

TEST_F(Sounds, RepeatGuardLetsOneStartThroughPerTenthOfASecond) {
  sm().PlaySound("Coin");
  app->RunFrames(2);
  sm().PlaySound("Coin");
  app->RunFrames(2);
  sm().PlaySound("Coin");  // 4 frames = 0.067 s after the first
  EXPECT_EQ(Count("Coin"), 1);
  // This makes nine frames since the first start but only five, 0.083 s, since the last refused
  // call. The start that follows therefore also shows that a refused call does not begin a new
  // waiting time.
  app->RunFrames(5);  // 0.15 s
  sm().PlaySound("Coin");
  EXPECT_EQ(Count("Coin"), 2);
  sm().PlaySound("Pop");
  EXPECT_EQ(Count("Pop"), 1) << "the guard is per clip";
}

// A delay of 0.2 s is 12 frames at 60 per second, so 11 frames are just too few and 13 are enough.
// With the time scale at 0, a delay on game time would not end.
TEST_F(Sounds, DelayedEffectRunsOnRealTimeEvenWhenPaused) {
  app->time().SetTimeScale(0);
  sm().PlaySound("Pop", false, 0.2f, 1);
  app->RunFrames(11);
  EXPECT_EQ(Count("Pop"), 0);
  app->RunFrames(2);
  EXPECT_EQ(Count("Pop"), 1);
}

TEST_F(Sounds, SwitchesGateEffectsButStopStillClears) {
  UserConfig::Instance(*app).SetSound(false);
  sm().PlaySound("Coin");
  sm().PlaySoundMedium("Click", true, 1);
  EXPECT_EQ(Count("Coin"), 0);
  EXPECT_EQ(Count("Click"), 0);
  UserConfig::Instance(*app).SetSound(true);
  sm().PlaySoundMedium("Click", true, 0.5f);
  EXPECT_TRUE(sm().sound_medium->isPlaying());
  UserConfig::Instance(*app).SetSound(false);
  // The stop comes with the switch already off: a stop gated like a start would leave the earlier
  // clip playing.
  sm().StopSoundMedium();
  EXPECT_FALSE(sm().sound_medium->isPlaying());
  EXPECT_EQ(sm().sound_medium->clip(), nullptr);
}

TEST_F(Sounds, MusicFadesAndARestartCancelsTheFadeOut) {
  sm().PlayBGMusic("Music1", true, true);
  ASSERT_TRUE(sm().bgMusic->isPlaying());
  EXPECT_TRUE(sm().fadeInning);
  // 30 frames are half of a one-second fade, hence 0.5; the tolerance of 0.05 is three frames'
  // worth.
  app->RunFrames(30);
  EXPECT_NEAR(sm().GetBGVol(), 0.5f, 0.05f);
  app->RunFrames(40);
  EXPECT_FLOAT_EQ(sm().GetBGVol(), 1.0f);
  int starts = Count("Music1");
  sm().PlayBGMusic("Music1", true, true);
  EXPECT_EQ(Count("Music1"), starts) << "the music that plays goes on";
  sm().StopBGMusic();
  app->RunFrames(30);
  EXPECT_TRUE(sm().fadeOuting);
  sm().PlayBGMusic("Music1", true, true);
  EXPECT_FALSE(sm().fadeOuting);
  EXPECT_TRUE(sm().fadeInning);
  // 70 frames outlast what was left of the cancelled fade-out, so a stop still pending from it
  // would show here as silence.
  app->RunFrames(70);
  EXPECT_TRUE(sm().bgMusic->isPlaying());
  sm().StopBGMusic();
  app->RunFrames(70);
  EXPECT_FALSE(sm().bgMusic->isPlaying());
}

TEST_F(Sounds, MusicSwitchOffRemembersTheTrackAndTheBusTurnsItOn) {
  UserConfig::Instance(*app).SetMusic(false);
  // No voice starts, but the name is stored, and the ChangeMusic event below needs it because it
  // carries only a bool.
  sm().PlayBGMusic("Music2", true, true);
  EXPECT_FALSE(sm().bgMusic->isPlaying());
  EXPECT_EQ(sm().bgMusicName, "Music2");
  UserConfig::Instance(*app).SetMusic(true);
  app->GetService<GameEventBus>().EmitWithData(toilet::events::ChangeMusic, true);
  EXPECT_TRUE(sm().bgMusic->isPlaying());
  // Switching off by the event begins a fade-out and does not cut the track at once.
  app->GetService<GameEventBus>().EmitWithData(toilet::events::ChangeMusic, false);
  EXPECT_TRUE(sm().fadeOuting);
}

}  // namespace
}  // namespace pt::toilet
