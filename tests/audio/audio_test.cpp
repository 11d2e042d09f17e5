// Audio sources over the recording (silent) backend: overlapping sounds, pause
// and resume, exact clip lengths, trace lines; templates, checks, device choice.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/InstallAudio.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "tests/support/TempDir.h"

namespace pt {
namespace {

// Clip lengths that are whole numbers of 1/60 s frames.
constexpr const char* kHalfSecond = R"({"type":"sfx","wave":"square","frequency":440,
  "envelope":{"attack":0.01,"sustain":0.39,"decay":0.1}})";
// 0.05 + 0.05 = 0.1 s, or 6 frames. The clip above is 0.01 + 0.39 + 0.1 = 0.5 s, or 30 frames. The
// frame counts in the tests below are worked out from these two, so a change to an envelope
// changes them all.
constexpr const char* kTenthSecond = R"({"type":"sfx","wave":"sine","frequency":880,
  "envelope":{"attack":0,"sustain":0.05,"decay":0.05}})";

// An app with audio over a temporary content folder, plus a record of its sound trace lines in the
// order they were written. The folder is declared before the app, so it is removed only after the
// app is gone.
struct Fixture {
  test::TempDir content;
  std::unique_ptr<App> app;
  std::vector<nlohmann::json> sounds;

  // The content files are written first, then the app is built. The sink is set before audio is
  // installed, so no sound line can be missed.
  explicit Fixture(bool headless = true, bool mute = false) {
    content.Write("Audio/Loop.json", kHalfSecond);
    content.Write("Audio/Blip.json", kTenthSecond);
    content.Write("Props/Radio.json", R"({"name":"Radio","components":[
      {"type":"AudioSource","clip":"@Audio/Loop","loop":true,"volume":0.5,"pitch":1,"mute":false,"playOnAwake":true}]})");
    AppConfig config;
    config.contentDir = content.str();
    config.headless = headless;
    config.mute = mute;
    config.logToStderr = false;
    app = std::make_unique<App>(config);
    // The sink holds a pointer to this fixture, so the fixture must stay where it was built.
    app->trace().SetSink([this](const nlohmann::json& j) {
      if (j["kind"] == "sound") sounds.push_back(j);
    });
    InstallContent(*app);
    InstallAudio(*app);
  }
  Audio& audio() { return app->GetService<Audio>(); }
  // The app owns the object and its component. The pointer is good only while that object lives.
  AudioSource* NewSource(const char* name) {
    auto* s = app->CreateGameObject(name)->AddComponent<AudioSource>();
    return s;
  }
  // Joins event and clip name, as in "start Loop", so that a test can compare the whole history in
  // one check.
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    for (auto& s : sounds) out.push_back(s["event"].get<std::string>() + " " + s["clip"].get<std::string>());
    return out;
  }
};

using Events = std::vector<std::string>;

// A second load returns the same pointer, not an equal copy. A missing file and a broken recipe
// both give null but are told apart in the log: a warning for the first, an error for the second.
TEST(Audio, ClipsLoadFromRecipesWithExactLengthsAndAreShared) {
  Fixture f;
  AudioClipPtr loop = f.audio().Load("Audio/Loop");
  ASSERT_TRUE(loop);
  EXPECT_EQ(loop->name, "Loop");
  EXPECT_DOUBLE_EQ(loop->length(), 0.5);
  EXPECT_EQ(f.audio().Load("Audio/Loop"), loop);
  EXPECT_EQ(f.audio().Load("Audio/Missing"), nullptr);
  EXPECT_EQ(f.app->log().count(LogLevel::Warning), 1);
  // Written after audio was installed and still found, because a recipe is read when it is asked
  // for.
  f.content.Write("Audio/Broken.json", R"({"type":"sfx","wave":"pulse"})");
  EXPECT_EQ(f.audio().Load("Audio/Broken"), nullptr);
  EXPECT_EQ(f.app->log().count(LogLevel::Error), 1);
}

TEST(Audio, AOneShotOverlapsALoopingClip) {
  Fixture f;
  AudioSource* src = f.NewSource("Speaker");
  src->loop = true;
  src->volume = 0.8f;
  src->SetClip(f.audio().Load("Audio/Loop"));
  src->Play();
  f.app->RunFrames(3);
  src->PlayOneShot(f.audio().Load("Audio/Blip"), 0.5f);
  src->PlayOneShot(f.audio().Load("Audio/Blip"), 0.5f);  // one-shots overlap each other too
  // One voice for the loop and one for each one-shot.
  EXPECT_EQ(f.audio().voiceCount(), 3u);
  f.app->RunFrames(6);  // the blips last 0.1 s = 6 frames
  EXPECT_EQ(f.audio().voiceCount(), 1u);
  EXPECT_TRUE(src->isPlaying());
  // The loop wraps: after 0.5 + 0.25 s it is a quarter second in.
  f.app->RunFrames(36);
  // 3 + 6 + 36 = 45 frames is 0.75 s of play. Less one full pass of 0.5 s, the position is 0.25 s.
  EXPECT_NEAR(src->time(), 0.25f, 1e-4);
  EXPECT_TRUE(src->isPlaying());
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  // A sound that runs out logs "end", while one cut off by Stop logs "stop".
  EXPECT_EQ((Events{"start Loop", "start Blip", "start Blip", "end Blip", "end Blip", "stop Loop"}), f.Events());
  EXPECT_FLOAT_EQ(f.sounds[1]["volume"].get<float>(), 0.4f);  // 0.8 x 0.5
  EXPECT_EQ(f.sounds[1]["oneShot"], true);
  EXPECT_EQ(f.sounds[0]["loop"], true);
}

// The clip has 30 frames. 12 are played before the pause, the 60 paused frames do not count, and
// 18 are left: after 17 it still plays, and one more ends it.
TEST(Audio, PauseHoldsThePositionAndResumeGoesOnFromIt) {
  Fixture f;
  AudioSource* src = f.NewSource("Speaker");
  src->SetClip(f.audio().Load("Audio/Loop"));
  src->Play();
  f.app->RunFrames(12);  // 0.2 s
  src->Pause();
  EXPECT_FALSE(src->isPlaying());
  f.app->RunFrames(60);
  EXPECT_NEAR(src->time(), 0.2f, 1e-4);
  src->UnPause();
  EXPECT_TRUE(src->isPlaying());
  f.app->RunFrames(17);
  EXPECT_TRUE(src->isPlaying());
  f.app->RunFrames(1);  // 0.2 + 0.3 s of sound: the end
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ((Events{"start Loop", "pause Loop", "resume Loop", "end Loop"}), f.Events());
  EXPECT_NEAR(f.sounds[1]["at"].get<double>(), 0.2, 1e-4);
  // "at" is the position in the clip, not the time of the app. It reads 0.5 s here although 90
  // frames, or 1.5 s, have gone by.
  EXPECT_NEAR(f.sounds[3]["at"].get<double>(), 0.5, 1e-4);
}

TEST(Audio, ASequenceWaitingForTheClipLengthSeesItEnd) {
  Fixture f;
  AudioSource* src = f.NewSource("Speaker");
  src->SetClip(f.audio().Load("Audio/Loop"));
  f.app->time().SetTimeScale(0);  // sound runs on real time, like the waits for it
  // Both flags start at the opposite of what is expected, so a sequence that never runs fails the
  // test.
  bool playingAtEnd = true, playingBefore = false;
  Ref<AudioSource> ref(src);
  // The source and flags are passed as parameters, not captured. A coroutine copies its parameters
  // into its own frame, but captures stay in the lambda object, which is gone after this statement
  // while the sequence is still waiting.
  f.app->sequences().Start([](Ref<AudioSource> s, bool* before, bool* atEnd) -> Seq {
    s->Play();
    // Wakes one frame before the end, 29 frames in.
    co_await WaitRealtime(static_cast<float>(s->clip()->length()) - 1.0f / 60);
    *before = s->isPlaying();
    // Wakes on the frame where the clip ends. The voice must already have ended when the sequence
    // resumes in that frame, or code that waits for a clip's length would still find it playing.
    co_await WaitRealtime(1.0f / 60);
    *atEnd = s->isPlaying();
  }(ref, &playingBefore, &playingAtEnd));
  // More than the 30 frames the sequence needs.
  f.app->RunFrames(40);
  EXPECT_TRUE(playingBefore);
  EXPECT_FALSE(playingAtEnd);
}

TEST(Audio, TraceLinesCarryClipVolumeLoopAndSource) {
  Fixture f;
  AudioSource* src = f.NewSource("Jukebox");
  src->SetClip(f.audio().Load("Audio/Blip"));
  src->volume = 0.25f;
  src->pitch = 1.5f;
  // A muted source still starts, runs its length and is traced with its own volume, not 0.
  src->mute = true;
  src->Play();
  ASSERT_EQ(f.sounds.size(), 1u);
  const auto& line = f.sounds[0];
  EXPECT_EQ(line["kind"], "sound");
  EXPECT_EQ(line["event"], "start");
  EXPECT_EQ(line["clip"], "Blip");
  // 0.25 and 1.5 are exact in binary, so float fields can be compared with double literals here.
  EXPECT_EQ(line["volume"], 0.25);
  EXPECT_EQ(line["loop"], false);
  EXPECT_EQ(line["oneShot"], false);
  EXPECT_EQ(line["source"], "Jukebox");
  EXPECT_EQ(line["pitch"], 1.5);
  EXPECT_EQ(line["mute"], true);
  EXPECT_EQ(line["frame"], 0);
  // At pitch 1.5 the 0.1 s clip is over in 4 frames.
  f.app->RunFrames(3);
  // 3 frames x 1.5 / 60 = 0.075 s of the clip. The fourth reaches 0.1 s.
  EXPECT_TRUE(src->isPlaying());
  f.app->RunFrames(1);
  EXPECT_FALSE(src->isPlaying());
}

TEST(Audio, TemplatesPlayOnAwakeAndDisablingStops) {
  Fixture f;
  GameObject* radio = Instantiate(*f.app, "Props/Radio");
  ASSERT_TRUE(radio);
  auto* src = radio->GetComponent<AudioSource>();
  ASSERT_TRUE(src);
  // Playing straight after Instantiate, before any frame has run.
  EXPECT_TRUE(src->isPlaying());
  EXPECT_EQ(src->clip()->name, "Loop");
  EXPECT_FLOAT_EQ(src->volume, 0.5f);
  // Disabling stops the sound and does not pause it, so the events show a fresh start when it is
  // enabled again.
  radio->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  radio->SetActive(true);  // enabled again: plays on awake again
  EXPECT_TRUE(src->isPlaying());
  f.app->Destroy(radio);
  f.app->RunFrames(1);
  EXPECT_EQ(f.audio().voiceCount(), 0u);
  EXPECT_EQ((Events{"start Loop", "stop Loop", "start Loop", "stop Loop"}), f.Events());
}

// The audio folder is checked without being added here, while "Musics/" is added by hand. The good
// recipes and the template must add no errors, so the count is exactly two.
TEST(Audio, TheContentCheckReportsBadRecipesInEveryRecipeFolder) {
  Fixture f;
  AddRecipeFolder(*f.app, "Musics/");
  f.content.Write("Audio/Sfx/Bad.json", R"({"type":"sfx","envelope":{"attack":-1}})");
  // "H2" is the fault: no note is called H.
  f.content.Write("Musics/Music1.json", R"({"type":"music","instruments":{"a":{}},"voices":[{"instrument":"a","notes":"C4 H2"}]})");
  // An sfx recipe is accepted in this folder too, so the folder does not decide the recipe type.
  f.content.Write("Musics/Music2.json", kHalfSecond);
  ContentReport report = CheckContent(*f.app);
  ASSERT_EQ(report.errors.size(), 2u);
  EXPECT_NE(report.errors[0].file.find("Audio/Sfx/Bad.json"), std::string::npos);
  EXPECT_EQ(report.errors[0].path, "/envelope/attack");
  EXPECT_NE(report.errors[0].reason.find("between 0 and 10"), std::string::npos);
  EXPECT_NE(report.errors[1].file.find("Musics/Music1.json"), std::string::npos);
  EXPECT_EQ(report.errors[1].path, "/voices/0/notes");
}

TEST(Audio, WindowRunsOpenTheDeviceUnlessMutedAndSayWhenSilent) {
  {
    Fixture headless;
    EXPECT_STREQ(headless.audio().backend().name(), "silent");
  }
  {
    Fixture muted(/*headless=*/false, /*mute=*/true);
    EXPECT_STREQ(muted.audio().backend().name(), "silent");
    // The one info line is the notice that the run is silent.
    EXPECT_EQ(muted.app->log().count(LogLevel::Info), 1);
  }
  // SDL's dummy driver takes the place of a sound card.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Fixture window(/*headless=*/false);
  if (std::string(window.audio().backend().name()) != "SDL_mixer") GTEST_SKIP() << "no SDL dummy audio driver";
  AudioSource* src = window.NewSource("Speaker");
  src->loop = true;
  src->pitch = 1.25f;
  src->SetClip(window.audio().Load("Audio/Loop"));
  src->Play();
  for (int i = 0; i < 40; ++i) src->PlayOneShot(window.audio().Load("Audio/Blip"));  // more than 16 channels
  window.app->RunFrames(2);
  src->Pause();
  src->UnPause();
  src->volume = 0.3f;
  window.app->RunFrames(10);
  EXPECT_TRUE(src->isPlaying());
  // 12 frames have passed and a blip lasts at most 6, so only the loop is left, even though more
  // one-shots were asked for than there are channels.
  EXPECT_EQ(window.audio().voiceCount(), 1u);
  src->Stop();
}

}  // namespace
}  // namespace pt
