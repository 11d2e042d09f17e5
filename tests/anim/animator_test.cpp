/*
 * Drives an animator through whole frames and compares its effect on real objects with values
 * worked out from the controller JSON in kDialog. The fixture parses that JSON, builds a Dialog
 * object with a Panel child, and puts the handler and the animator on the parent. Tests then call
 * Play or SetTrigger, step time with RunFrames or Advance, and read back the panel's transform,
 * the handler's alpha and its list of calls. Each frame is 0.1 s, so frame counts convert directly
 * to clip times. The last tests feed faulty JSON to the parser and the content checker and compare
 * the reported path and reason.
 */
#include <gmock/gmock.h>

#include "Fixture.h"
#include "../support/TempDir.h"
#include "engine/content/ContentCheck.h"
#include "engine/tween/Tweens.h"

namespace pt::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A dialog that fades in and out: the panel moves, fades and scales; the
// "fade-in ended" marker calls the handler.
constexpr const char* kDialog = R"({
  "defaultState": "Hidden",
  "triggers": ["Show", "Hide"],
  "clips": {
    "Pulse": {"loop": true, "length": 0.5,
              "curves": [{"path": "Panel", "property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 0.25, "value": 2}, {"time": 0.5, "value": 1}]}],
              "events": [{"time": 0.25, "function": "OnPulse"}]}
  },
  "states": [
    {"name": "Hidden", "clip": {"curves": [{"path": "Panel", "property": "active", "keys": [{"time": 0, "value": false}]}]},
     "transitions": [{"trigger": "Show", "to": "FadeIn"}]},
    {"name": "FadeIn",
     "clip": {"length": 1,
              "curves": [{"path": "Panel", "property": "active", "keys": [{"time": 0, "value": true}]},
                         {"path": "Panel", "property": "position", "keys": [{"time": 0, "value": [0, -100]}, {"time": 1, "value": [0, 0]}]},
                         {"path": "Panel", "property": "rotation", "keys": [{"time": 0, "value": 90}, {"time": 0.5, "value": 0, "ease": "Step"}, {"time": 1, "value": 45}]},
                         {"path": "", "property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}],
              "events": [{"time": 0, "function": "OnFadeStart"}, {"time": 1, "function": "EndFadeIn"}]},
     "transitions": [{"atEnd": true, "to": "Shown"}]},
    {"name": "Shown", "clip": "Pulse"}
  ],
  "anyState": [{"trigger": "Hide", "to": "Hidden"}]
})";

// Stands on the animator's own object, so the alpha curve with the empty path ends up in a through
// SetAlpha. It starts at 1, which lets a test tell a played fade from an untouched value. The
// event methods append to calls in the order they run.
struct DialogHandler : Component, Fadable {
  std::vector<std::string> calls;
  float a = 1;
  float alpha() const override { return a; }
  void SetAlpha(float v) override { a = v; }
  void OnFadeStart() { calls.push_back("start"); }
  void EndFadeIn() { calls.push_back("end"); }
  void OnPulse() { calls.push_back("pulse"); }
};

class AnimatorTest : public AnimTest {
 protected:
  AnimatorTest() {
    // The strings given to Method are what the "function" fields in kDialog are matched against;
    // renaming one side alone would leave the events without a handler, and the call lists checked
    // below would come out short.
    app.GetService<ComponentRegistry>()
        .Register<DialogHandler>("DialogHandler")
        .Method("OnFadeStart", &DialogHandler::OnFadeStart)
        .Method("EndFadeIn", &DialogHandler::EndFadeIn)
        .Method("OnPulse", &DialogHandler::OnPulse);
    std::vector<ContentError> errors;
    auto ctl = std::make_shared<AnimatorController>(ParseAnimatorController(ParseOrDie(kDialog), "dialog.json", errors));
    // The streamed message is evaluated only when the expectation fails, so front() is not reached
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();
    root = app.CreateGameObject("Dialog");
    panel = app.CreateGameObject("Panel", root->transform());
    handler = root->AddComponent<DialogHandler>();
    animator = root->AddComponent<Animator>();
    animator->SetController(ctl);
  }
  GameObject* root;
  GameObject* panel;
  DialogHandler* handler;
  Animator* animator;
};

TEST_F(AnimatorTest, StatesAnimateTheirObjectsAndFollowTransitions) {
  app.RunFrames(1);
  // No Play was called: the state comes from "defaultState", and its single key at time 0 has
  // already switched the panel off.
  EXPECT_EQ(animator->currentStateName(), "Hidden");
  EXPECT_FALSE(panel->activeSelf());
  animator->SetTrigger("Show");
  app.RunFrames(1);  // the trigger is taken, then 0.1 s of FadeIn plays
  EXPECT_EQ(animator->currentStateName(), "FadeIn");
  EXPECT_FLOAT_EQ(animator->currentClipLength(), 1);
  EXPECT_TRUE(panel->activeSelf());
  app.RunFrames(4);  // 0.5 s
  // Halfway through FadeIn, the position runs from -100 to 0, giving -50, and alpha from 0 to 1,
  // giving 0.5.
  EXPECT_NEAR(panel->transform()->localPosition().y, -50, 1e-3);
  EXPECT_NEAR(handler->a, 0.5f, 1e-3);
  EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-3);
  EXPECT_NEAR(panel->transform()->localRotationZ(), 0, 1e-3) << "a step key holds its value to the next key";
  // At 0.7 s a linear curve would already show 45 * 0.2 / 0.5 = 18 degrees; the Step ease on the
  // key at 0.5 keeps it at 0 until the key at 1.
  app.RunFrames(2);
  EXPECT_NEAR(panel->transform()->localRotationZ(), 0, 1e-3);
  app.RunFrames(4);  // 1.0 s: the clip ends and the end-of-clip transition is taken
  EXPECT_EQ(animator->currentStateName(), "Shown");
  // Eleven frames make 1.1 s, past the last key, and Pulse has no position curve. Reading 0 here
  // means FadeIn's end values were written before the state was left, not the ones from the last
  // frame inside the clip (-10 at 0.9 s).
  EXPECT_NEAR(panel->transform()->localPosition().y, 0, 1e-3);
  animator->SetTrigger("Hide");
  app.RunFrames(1);
  EXPECT_EQ(animator->currentStateName(), "Hidden") << "any-state transitions work from every state";
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(AnimatorTest, ClipEventsFireOncePerPass) {
  animator->Play("FadeIn");
  app.RunFrames(30);  // the clip ends at 1 s; it must not fire again while held at its end
  // A superset match, because the remaining 2 s are spent in Shown, whose pulses land in the same
  // list.
  EXPECT_THAT(handler->calls, testing::IsSupersetOf({"start", "end"}));
  EXPECT_EQ(std::count(handler->calls.begin(), handler->calls.end(), "start"), 1);
  EXPECT_EQ(std::count(handler->calls.begin(), handler->calls.end(), "end"), 1);
  // Shown loops a 0.5 s clip with its event at 0.25: 2 s of it are 4 passes,
  // including frames that step over the event time.
  handler->calls.clear();
  // Shown is already the current state, so the explicit time 0 is what restarts it; without it the
  // passes would be counted from wherever the loop stood.
  animator->Play("Shown", 0);
  // The event times 0.25, 0.75, 1.25 and 1.75 all fall between two frame times, for example
  // between 0.2 and 0.3, so a check for an exact time would miss them.
  app.RunFrames(20);
  EXPECT_THAT(handler->calls, ElementsAre("pulse", "pulse", "pulse", "pulse"));
  // A long frame (a hitch) spanning several passes fires each pass's event.
  handler->calls.clear();
  // The loop stands at 2 s and one step takes it to 3 s, crossing the events at 2.25 and 2.75.
  animator->Advance(1.0f);
  EXPECT_EQ(handler->calls.size(), 2u);
}

// An event handler that destroys its object at once, from a frame and from
// an Advance called outside one (a long step that would fire more events).
struct SelfDestroyer : Component {
  void OnFadeStart() { app().DestroyImmediate(gameObject()); }
};

TEST_F(AnimatorTest, EventHandlerMayDestroyTheObjectAtOnce) {
  app.GetService<ComponentRegistry>().Register<SelfDestroyer>("SelfDestroyer").Method("OnFadeStart", &SelfDestroyer::OnFadeStart);
  std::vector<ContentError> errors;
  // The fixture keeps no pointer to its own controller, so the same JSON is parsed again and
  // shared by both objects made in the loop.
  auto ctl = std::make_shared<AnimatorController>(ParseAnimatorController(ParseOrDie(kDialog), "dialog.json", errors));
  for (bool inFrame : {true, false}) {
    SCOPED_TRACE(inFrame ? "in a frame" : "Advance");
    auto* go = app.CreateGameObject("Doomed");
    go->AddComponent<SelfDestroyer>();
    auto* a = go->AddComponent<Animator>();
    a->SetController(ctl);
    // After the handler has run, go and a point to a destroyed object. The Ref is what can still
    // be asked, and it turns false once the object is gone.
    Ref<GameObject> ref(go);
    // In the Advance case a is used again right after this call, so the test relies on Play not
    // calling the time 0 event itself; it comes with the first step.
    a->Play("FadeIn");
    if (inFrame) app.RunFrames(2);
    else a->Advance(3.0f);
    EXPECT_FALSE(ref);
  }
  // Further frames show that the app keeps running with nothing left over from the destroyed
  // animators.
  app.RunFrames(2);
}

TEST_F(AnimatorTest, PlayUnknownStateLogsOnceAndKeepsTheState) {
  animator->Play("FadeIn");
  app.RunFrames(3);
  animator->Play("FadeIn");
  EXPECT_NEAR(animator->stateTime(), 0.3f, 1e-4) << "playing the current state again goes on";
  animator->Play("FadeIn", 0);
  EXPECT_EQ(animator->stateTime(), 0) << "with a time it starts over";
  // Counted as a difference, so warnings logged earlier do not matter. Two plays of the same
  // unknown name may add just one.
  int before = warnings();
  animator->Play("Missing");
  animator->Play("Missing");
  EXPECT_EQ(warnings(), before + 1);
  EXPECT_EQ(animator->currentStateName(), "FadeIn");
  EXPECT_TRUE(animator->HasState("Shown"));
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhilePaused) {
  // With the scale at 0, scaled time stands still while unscaled time still gains 0.1 s per frame,
  // so five frames bring alpha to 0.5.
  app.time().SetTimeScale(0);
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  animator->Play("FadeIn");
  app.RunFrames(5);
  EXPECT_NEAR(handler->a, 0.5f, 1e-3);
  animator->updateMode = AnimatorUpdateMode::Normal;
  // Back on scaled time the same five frames add nothing: alpha stays at 0.5 instead of reaching
  // 1.
  app.RunFrames(5);
  EXPECT_NEAR(handler->a, 0.5f, 1e-3);
}

TEST_F(AnimatorTest, ReenablingStartsOverUnlessKeepingState) {
  animator->Play("Shown");
  app.RunFrames(2);
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  // Read without running a frame in between, so the reset to the default state must happen in the
  // disabling and enabling itself.
  EXPECT_EQ(animator->currentStateName(), "Hidden");
  animator->keepStateOnDisable = true;
  animator->Play("Shown");
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  EXPECT_EQ(animator->currentStateName(), "Shown");
}

TEST(AnimatorControllerTest, FaultsNameTheJsonPath) {
  struct Case {
    const char* json;
    // The path is compared whole, with array positions counted from 0, while reason needs to be
    // just a part of the message.
    const char* path;
    const char* reason;
  } cases[] = {
      {R"({"states": []})", "/states", "at least one state"},
      {R"({"states": [{"name": "A", "clip": "Nope"}]})", "/states/0/clip", "no clip named \"Nope\""},
      {R"({"states": [{"name": "A", "transitions": [{"trigger": "T", "to": "B"}]}]})", "/states/0/transitions/0/to", "no state named \"B\""},
      {R"({"triggers": ["Go"], "states": [{"name": "A", "transitions": [{"trigger": "Og", "to": "A"}]}]})",
       "/states/0/transitions/0/trigger", "not listed"},
      {R"({"states": [{"name": "A", "clip": {"curves": [{"property": "colour", "keys": [{"time": 0, "value": 1}]}]}}]})",
       "/states/0/clip/curves/0/property", "unknown name \"colour\""},
      {R"({"states": [{"name": "A", "clip": {"curves": [{"property": "position", "keys": [{"time": 0, "value": 1}]}]}}]})",
       "/states/0/clip/curves/0/keys/0/value", "expected 2 to 3 numbers"},
      {R"({"states": [{"name": "A", "clip": {"curves": [{"property": "alpha", "keys": [{"time": 1, "value": 1}, {"time": 0.5, "value": 0}]}]}}]})",
       "/states/0/clip/curves/0/keys/1/time", "must not decrease"},
      {R"({"states": [{"name": "A", "clip": {"events": [{"time": 0.5}]}}]})", "/states/0/clip/events/0", "missing \"function\""},
      {R"({"states": [{"name": "A"}], "defaultState": "B"})", "/defaultState", "no state named \"B\""},
      {R"({"states": [{"name": "A", "spead": 2}]})", "/states/0/spead", "unknown field"},
  };
  for (auto& c : cases) {
    std::vector<ContentError> errors;
    ParseAnimatorController(ParseOrDie(c.json), "ctl.json", errors);
    // Fatal on purpose: front() on an empty list is undefined, so the test must not go on. The
    // checks look at the first error, so each document is built to make its intended fault come
    // first.
    ASSERT_FALSE(errors.empty()) << c.json;
    EXPECT_EQ(errors.front().file, "ctl.json");
    EXPECT_EQ(errors.front().path, c.path) << c.json;
    EXPECT_THAT(errors.front().reason, HasSubstr(c.reason)) << c.json;
  }
}

}  // namespace
}  // namespace pt::test

namespace pt::test {
namespace {

// --check-content reads animator controllers and skeleton files with their
// own checkers and reports file, JSON path and reason.
TEST(AnimContentCheckTest, CheckersReportBadFiles) {
  TempDir dir;
  dir.Write("Animators/Bad.json", R"({"states": [{"name": "A", "clip": "Missing"}]})");
  dir.Write("Animators/Good.json", R"({"states": [{"name": "A"}]})");
  dir.Write("Skeletons/Bad.json", R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "arm"}],
                                     "skins": {"default": {"s": {"arm": {}}}}})");
  // The content folder has to be in the config before the App is built from it. No renderer is
  // installed, so the missing sprite is found without drawing anything.
  AppConfig c = AnimConfig();
  c.contentDir = dir.str();
  App app(c);
  InstallContent(app);
  InstallAnim(app);
  ContentReport report = CheckContent(app);
  std::vector<std::string> lines;
  for (auto& e : report.errors) lines.push_back(e.ToString());
  // The match takes exactly two lines in either order, so it also proves that Good.json adds no
  // error. The arm names no sprite, which is why the message shows the default made from the
  // skeleton's path and the attachment name.
  EXPECT_THAT(lines, testing::UnorderedElementsAre(
                         HasSubstr("Animators/Bad.json: /states/0/clip: no clip named \"Missing\""),
                         HasSubstr("Skeletons/Bad.json: /skins/default/s/arm: sprite \"Skeletons/Bad/arm\" is missing")));
}

}  // namespace
}  // namespace pt::test
