/*
 * Checks skeleton posing and animation playback against numbers that can be worked out by hand
 * from the small rig in kRig. Most tests follow the same path: parse the rig, set an animation on
 * an AnimationState, move time with Update, write the pose into a Skeleton with Apply, then read
 * bones, slots or draw order. Update also reports events and track changes to listeners, while the
 * pose changes only with Apply. Later tests run the same machinery through the SkeletonAnimation
 * component in app frames of 0.1 s, and others cover parse errors and listeners that destroy their
 * object.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "Fixture.h"

namespace pt::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// An arm on a root, two slots, a second skin and a few animations with known
// values at known times.
constexpr const char* kRig = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "rotation": 0},
            {"name": "hand", "parent": "arm", "x": 20}],
  "slots": [{"name": "sleeve", "bone": "arm", "attachment": "plain"},
            {"name": "glove", "bone": "hand", "attachment": "glove"},
            {"name": "badge", "bone": "root"}],
  "skins": {
    "default": {"sleeve": {"plain": {"size": [10, 4]}, "striped": {"size": [10, 4]}},
                "glove": {"glove": {"size": [4, 4]}},
                "badge": {"star": {"size": [2, 2]}}},
    "red": {"sleeve": {"plain": {"sprite": "@Sprites/red_sleeve", "size": [12, 5]}}}
  },
  "events": {"beat": {"int": 7, "string": "default"}},
  "animations": {
    "spin": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
    "lift": {"bones": {"arm": {"translate": [{"time": 0, "y": 0, "curve": "stepped"}, {"time": 0.5, "y": 10, "curve": [0.25, 0, 0.75, 1]}, {"time": 1, "y": 20}]}}},
    "wave": {"duration": 0.4,
             "bones": {"arm": {"rotate": [{"time": 0, "angle": 40}]}},
             "slots": {"sleeve": {"attachment": [{"time": 0, "name": "striped"}], "color": [{"time": 0, "color": "#000000"}, {"time": 0.4, "color": "#FFFFFF"}]}},
             "drawOrder": [{"time": 0, "offsets": [{"slot": "sleeve", "offset": 2}]}],
             "events": [{"time": 0.1, "name": "beat", "string": "one"}, {"time": 0.3, "name": "beat"}]}
  }
})";

// Parses a new copy on each call, so tests share no data. A Skeleton and its AnimationState are
// given the same copy. "Skeletons/Rig" is the prefix for attachments that name no sprite.
std::shared_ptr<const SkeletonData> Rig() {
  std::vector<ContentError> errors;
  auto d = std::make_shared<SkeletonData>(ParseSkeleton(ParseOrDie(kRig), "rig.json", "Skeletons/Rig", errors));
  EXPECT_TRUE(errors.empty()) << errors.front().ToString();
  return d;
}

// Bones are indexed in the order of the JSON, so 1 is the arm. This is its local rotation in
// degrees, which can be read without updating the world transforms.
float ArmRotation(Skeleton& s) { return s.bones()[1].rotation; }

TEST(SkeletonTest, SetupPoseWorldTransformsAndMirroring) {
  Skeleton s(Rig());
  // The arm sits 10 from the root and the hand 20 from the arm, so the hand starts at 30. No
  // update was called, so a new skeleton already has its world transforms.
  EXPECT_NEAR(s.BonePosition(2).x, 30, 1e-4);
  s.bones()[1].rotation = 90;
  // Writing a bone field does not move the world matrices; positions read before this call would
  // still show the old pose. Turned by 90 degrees, the hand's offset of 20 points up from the arm
  // at x 10.
  s.UpdateWorldTransform();
  EXPECT_NEAR(s.BonePosition(2).x, 10, 1e-4);
  EXPECT_NEAR(s.BonePosition(2).y, 20, 1e-4);
  s.scaleX = -1;  // mirrored: the same pose, left for right
  s.UpdateWorldTransform();
  EXPECT_NEAR(s.BonePosition(2).x, -10, 1e-4);
  EXPECT_NEAR(s.BonePosition(2).y, 20, 1e-4);
  std::vector<SkeletonQuad> quads;
  // Quads come in draw order, back to front, so the sleeve is first.
  s.CollectQuads(quads);
  ASSERT_EQ(quads.size(), 2u) << "the badge slot shows nothing in the setup pose";
  EXPECT_EQ(quads[0].attachment->sprite, "Skeletons/Rig/plain") << "sprites default to <skeleton>/<attachment>";
}

TEST(SkeletonTest, CurvesAtKnownTimes) {
  auto data = Rig();
  Skeleton s(data);
  AnimationState st(data);
  struct Case {
    const char* anim;
    float time;
    float rotation, y;
  } cases[] = {
      {"spin", 0.5f, 45, 0},  {"spin", 0.25f, 22.5f, 0},
      {"lift", 0.25f, 0, 0},  // stepped: holds the first key
      {"lift", 0.75f, 0, 15},  // a symmetric bezier passes its midpoint halfway
  };
  for (auto& c : cases) {
    // The same state and skeleton serve all cases. Setting an animation starts it at time 0, and
    // with no mix set the previous one leaves nothing behind: lift must show rotation 0 right
    // after spin left the arm at 22.5.
    st.SetAnimation(0, c.anim, false);
    st.Update(c.time);
    st.Apply(s);
    EXPECT_NEAR(ArmRotation(s), c.rotation, 1e-3) << c.anim << " at " << c.time;
    // For lift at 0.75 s, the time is halfway between the keys at 0.5 (y 10) and 1 (y 20), and the
    // symmetric curve gives 0.5 there, so y is 15.
    EXPECT_NEAR(s.bones()[1].y, c.y, 1e-3) << c.anim << " at " << c.time;
  }
  // The bezier eases: slow at first, ahead of linear past the middle.
  CurveData ease{CurveData::Bezier, 0.25f, 0, 0.75f, 1};
  EXPECT_LT(ease.Apply(0.2f), 0.2f);
  EXPECT_GT(ease.Apply(0.8f), 0.8f);
}

TEST(SkeletonTest, BezierCurvesSolveForTime) {
  // Control points on the diagonal make a straight line; a symmetric curve
  // mirrors around its midpoint; every curve rises from 0 to 1 without
  // stepping back, even with steep or flat ends.
  CurveData straight{CurveData::Bezier, 1 / 3.0f, 1 / 3.0f, 2 / 3.0f, 2 / 3.0f};
  // The control points mirror each other (0.42 + 0.58 = 1 and 0 + 1 = 1), which is what makes the
  // values at t and 1 - t add up to 1.
  CurveData symmetric{CurveData::Bezier, 0.42f, 0, 0.58f, 1};
  // The last three are hard for a solver that looks for the curve parameter at a given time. With
  // control points (0, 1) twice, time is the cube of the parameter, so the curve starts vertically
  // and has already reached 0.875 at time 0.125. The final one is very steep in its middle, with a
  // slope of 9.
  CurveData curves[] = {straight, symmetric, {CurveData::Bezier, 0, 1, 0, 1}, {CurveData::Bezier, 1, 0, 1, 0},
                        {CurveData::Bezier, 0.9f, 0.1f, 0.1f, 0.9f}};
  for (int i = 0; i <= 100; ++i) {
    float t = i / 100.0f;
    EXPECT_NEAR(straight.Apply(t), t, 1e-4) << t;
    EXPECT_NEAR(symmetric.Apply(t) + symmetric.Apply(1 - t), 1, 1e-4) << t;
  }
  for (auto& c : curves) {
    float last = c.Apply(0);
    EXPECT_NEAR(last, 0, 1e-4);
    for (int i = 1; i <= 200; ++i) {
      float v = c.Apply(i / 200.0f);
      // The small allowance covers the solver's rounding; a real step back would be larger and
      // fail.
      EXPECT_GE(v, last - 1e-4f) << c.cx1 << " " << c.cy1 << " at " << i;
      last = v;
    }
    EXPECT_NEAR(last, 1, 1e-4);
  }
}

TEST(SkeletonTest, QueuedAnimationStartsWhenANonLoopingOneEnds) {
  auto data = Rig();
  Skeleton s(data);
  AnimationState st(data);
  std::vector<std::string> log;
  // Set before the first SetAnimation, so the log covers spin from its very start.
  st.onStart = [&](TrackEntry& e) { log.push_back("start " + e.animationName()); };
  st.onComplete = [&](TrackEntry& e) { log.push_back("complete " + e.animationName()); };
  st.onEnd = [&](TrackEntry& e) { log.push_back("end " + e.animationName()); };
  st.SetAnimation(0, "spin", false);
  // A delay of 0 does not mean at once: it is replaced by the time left for the previous entry to
  // finish, here spin's full second.
  TrackEntry* queued = st.AddAnimation(0, "lift", true, 0);
  ASSERT_NE(queued, nullptr);
  EXPECT_FLOAT_EQ(queued->delay(), 1) << "after one pass of spin";
  for (int i = 0; i < 9; ++i) st.Update(0.1f);
  st.Apply(s);
  EXPECT_EQ(st.GetCurrent(0)->animationName(), "spin");
  // Nine steps make 0.9 s, and 90 degrees per second gives 81.
  EXPECT_NEAR(ArmRotation(s), 81, 1e-3);
  st.Update(0.3f);  // 1.2 s: lift took over at 1.0 and has run 0.2 s
  st.Apply(s);
  EXPECT_EQ(st.GetCurrent(0)->animationName(), "lift");
  // The step went 0.2 s past the changeover at 1.0, and that rest is passed on to lift, so a long
  // frame does not delay the queued animation.
  EXPECT_NEAR(st.GetCurrent(0)->trackTime(), 0.2f, 1e-4);
  EXPECT_NEAR(ArmRotation(s), 0, 1e-4) << "no mix: spin's rotation is gone";
  // The order is part of the rule: the old entry completes and ends before the new one starts.
  EXPECT_THAT(log, ElementsAre("start spin", "complete spin", "end spin", "start lift"));
}

TEST(SkeletonTest, EmptyAnimationMixesOutToTheSetupPose) {
  auto data = Rig();
  Skeleton s(data);
  AnimationState st(data);
  bool waveEnded = false;
  // This listener belongs to the one entry returned here, unlike the ones set on the state. The
  // lambda holds waveEnded by reference, so the flag must live as long as the state.
  st.SetAnimation(0, "wave", true)->onEnd = [&](TrackEntry&) { waveEnded = true; };
  st.Update(0.1f);
  st.Apply(s);
  // Wave has a single rotation key, so the arm stays at 40 while it loops; all later changes in
  // the angle come from the mix alone.
  EXPECT_NEAR(ArmRotation(s), 40, 1e-4);
  EXPECT_EQ(s.slots()[0].attachmentName, "striped");
  // An offset of 2 moves slot 0 from the back to the last place, giving the order 1, 2, 0.
  EXPECT_EQ(s.drawOrder().back(), 0) << "the sleeve moved to the front";
  st.SetEmptyAnimation(0, 0.4f);
  st.Update(0.1f);
  st.Apply(s);
  // 0.1 s of a 0.4 s mix is a quarter, so 40 * 0.75 = 30 remains.
  EXPECT_NEAR(ArmRotation(s), 30, 1e-3) << "a quarter of the way back to the setup pose";
  EXPECT_EQ(s.slots()[0].attachmentName, "striped") << "pictures switch halfway through the mix";
  st.Update(0.1f);
  st.Apply(s);
  EXPECT_NEAR(ArmRotation(s), 20, 1e-3);
  // At exactly half the mix, names and draw order, which cannot be blended, already come from the
  // setup pose.
  EXPECT_EQ(s.slots()[0].attachmentName, "plain");
  EXPECT_THAT(s.drawOrder(), ElementsAre(0, 1, 2));
  EXPECT_FALSE(waveEnded);
  // In total 0.45 s, a little past the mix of 0.4 s, so the end does not hang on float rounding.
  st.Update(0.25f);
  st.Apply(s);
  EXPECT_NEAR(ArmRotation(s), 0, 1e-4);
  EXPECT_TRUE(waveEnded) << "the mixed-out animation ends with its mix";
  EXPECT_TRUE(st.GetCurrent(0)->isEmpty());
}

TEST(SkeletonTest, MixingBetweenAnimationsBlendsStraight) {
  auto data = Rig();
  Skeleton s(data);
  AnimationState st(data);
  // The mix is stored for this direction, from wave to spin, and has to be known before
  // SetAnimation makes the change.
  st.SetMix("wave", "spin", 0.5f);
  st.SetAnimation(0, "wave", true);
  st.Update(0.1f);
  st.SetAnimation(0, "spin", false);
  st.Update(0.25f);  // halfway through the mix; spin shows 22.5
  st.Apply(s);
  // Both poses count half: (40 + 22.5) / 2 = 31.25. Fading wave to the setup pose first and spin
  // over that would give 20 and then 21.25, a visible dip in the middle of the change.
  EXPECT_NEAR(ArmRotation(s), (40 + 22.5f) / 2, 1e-3);
}

TEST(SkeletonTest, EventsColoursTimeScaleAndClearing) {
  auto data = Rig();
  Skeleton s(data);
  AnimationState st(data);
  std::vector<std::string> events;
  // Name, string and int are joined into one text, so the match also shows which values a key
  // replaced and which came from the event's declaration.
  st.onEvent = [&](TrackEntry&, const EventData& e) { events.push_back(e.name + ":" + e.stringValue + ":" + std::to_string(e.intValue)); };
  st.timeScale = 2;
  st.SetAnimation(0, "wave", true);
  st.Update(0.1f);  // 0.2 s of animation
  st.Apply(s);
  // The colour runs from black to white over 0.4 s, so 0.2 s of animation gives 0.5.
  EXPECT_NEAR(s.slots()[0].color.r, 0.5f, 1e-3);
  st.Update(0.2f);  // 0.6 s: the second pass has begun
  // Keys at 0.1 and 0.3, then 0.1 again in the second pass, at 0.5 s. The second key has no string
  // and falls back to "default"; all take 7 from the declaration. The last two arrive without
  // another Apply.
  EXPECT_THAT(events, ElementsAre("beat:one:7", "beat:default:7", "beat:one:7"));
  st.ClearTrack(0);
  EXPECT_EQ(st.GetCurrent(0), nullptr);
  // With nothing left on the track, applying has to bring the arm back to its setup rotation
  // rather than leave the last pose standing.
  st.Apply(s);
  EXPECT_NEAR(ArmRotation(s), 0, 1e-4);
}

TEST(SkeletonTest, DelayOnAnEmptyTrackAndHigherTracksOverride) {
  auto data = Rig();
  Skeleton s(data);
  AnimationState st(data);
  st.SetAnimation(0, "spin", true);
  // Nothing plays on track 1, so the delay counts from now.
  st.AddAnimation(1, "wave", true, 0.3f);
  st.Update(0.2f);
  st.Apply(s);
  EXPECT_NEAR(ArmRotation(s), 18, 1e-3) << "track 1 still waits";
  st.Update(0.2f);
  st.Apply(s);
  // At 0.4 s spin alone would give 36; the higher track is applied later and replaces it with 40.
  EXPECT_NEAR(ArmRotation(s), 40, 1e-3) << "track 1 keys the arm over track 0";
}

TEST_F(AnimTest, SkinSwitchKeepsThePoseAndUnknownNamesLogOnce) {
  auto* go = app.CreateGameObject("Rig");
  auto* sa = go->AddComponent<SkeletonAnimation>();
  ASSERT_TRUE(sa->Initialize(app, Rig()));
  sa->SetAnimation(0, "spin", true);
  app.RunFrames(5);
  float pose = ArmRotation(*sa->skeleton());
  EXPECT_NEAR(pose, 45, 1e-3);
  EXPECT_TRUE(sa->SetSkin("red"));
  // Checked before another frame runs, so the pose must survive the switch itself and not just be
  // written again by the next Apply.
  EXPECT_FLOAT_EQ(ArmRotation(*sa->skeleton()), pose);
  EXPECT_EQ(sa->skeleton()->slots()[0].attachment->sprite, "Sprites/red_sleeve");
  EXPECT_EQ(sa->skeleton()->slots()[1].attachment->sprite, "Skeletons/Rig/glove") << "the rest from the default skin";

  int before = warnings();
  EXPECT_FALSE(sa->SetSkin("blue"));
  EXPECT_FALSE(sa->SetSkin("blue"));
  EXPECT_EQ(sa->SetAnimation(0, "dance", true), nullptr);
  EXPECT_EQ(sa->SetAnimation(0, "dance", true), nullptr);
  // Four failing calls use two different unknown names, and each name is logged once.
  EXPECT_EQ(warnings(), before + 2);
  // Failed calls leave both the running animation and the chosen skin as they were.
  EXPECT_EQ(sa->state()->GetCurrent(0)->animationName(), "spin");
  EXPECT_EQ(sa->skeleton()->slots()[0].attachment->sprite, "Sprites/red_sleeve");

  sa->SetFlipX(true);
  app.RunFrames(1);
  // Bone 1 is the arm's own origin, 10 to the right of the root. Its rotation does not move that
  // point, so the sign depends on the mirroring alone, whatever angle spin has reached.
  EXPECT_LT(sa->skeleton()->BonePosition(1).x, 0) << "mirrored through scale x";
}

TEST(SkeletonDataTest, FaultsNameTheJsonPath) {
  struct Case {
    const char* json;
    // An empty path stands for the document itself, as with the missing "bones". In the draw order
    // case there is a single slot, so an offset of 3 has nowhere to go.
    const char* path;
    const char* reason;
  } cases[] = {
      {R"({"slots": []})", "", "missing \"bones\""},
      {R"({"bones": [{"name": "root"}, {"name": "a", "parent": "b"}]})", "/bones/1/parent", "no bone \"b\""},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "x"}]})", "/slots/0/bone", "no bone \"x\""},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "a"}]})",
       "/slots/0/attachment", "no skin has an attachment \"a\""},
      {R"({"bones": [{"name": "root"}], "skins": {"default": {"nope": {}}}})", "/skins/default/nope", "no slot \"nope\""},
      {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
       "/animations/a/bones/root/rotate/1/time", "must not decrease"},
      {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"rotate": [{"time": 0, "curve": "wobbly"}]}}}}})",
       "/animations/a/bones/root/rotate/0/curve", "unknown curve"},
      {R"({"bones": [{"name": "root"}], "animations": {"a": {"events": [{"time": 0, "name": "boom"}]}}})",
       "/animations/a/events/0/name", "not declared"},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}], "animations": {"a": {"drawOrder": [{"time": 0, "offsets": [{"slot": "s", "offset": 3}]}]}}})",
       "/animations/a/drawOrder/0/offsets/0/offset", "outside the draw order"},
      {R"({"bones": [{"name": "root", "scael": 2}]})", "/bones/0/scael", "unknown field"},
  };
  for (auto& c : cases) {
    std::vector<ContentError> errors;
    ParseSkeleton(ParseOrDie(c.json), "bad.json", "Skeletons/Bad", errors);
    // Stops here when nothing was reported, since front() needs at least one error.
    ASSERT_FALSE(errors.empty()) << c.json;
    EXPECT_EQ(errors.front().file, "bad.json");
    EXPECT_EQ(errors.front().path, c.path) << c.json;
    EXPECT_THAT(errors.front().reason, HasSubstr(c.reason)) << c.json;
  }
}

TEST_F(AnimTest, TheTestCharacterAndItsCheckerAreClean) {
  auto errors = CheckSkeletonFile(app, std::string(PT_CONTENT_DIR) + "/Skeletons/Test/Hero.json", "Skeletons/Test/Hero");
  // Each error becomes a failure of its own without ending the test, so one run shows all that is
  // wrong with the file.
  for (auto& e : errors) ADD_FAILURE() << e.ToString();
  auto data = app.GetService<AnimationSystem>().LoadSkeleton("Skeletons/Test/Hero");
  // Loading can hand back nothing, and the lookups below would then go through a null pointer.
  ASSERT_TRUE(data);
  for (const char* a : {"idle", "walk", "jump", "hit"}) EXPECT_TRUE(data->FindAnimation(a)) << a;
  const AttachmentData* head = data->defaultSkin().Find(data->FindSlot("head"), "head");
  ASSERT_TRUE(head);
  EXPECT_FLOAT_EQ(head->width, 130) << "sizes come from the SVG part";
}

}  // namespace
}  // namespace pt::test

namespace pt::test {
namespace {

// A listener that destroys the component's object at once, while the state
// is telling its listeners (from a frame and from SetAnimation outside one).
TEST_F(AnimTest, ListenerMayDestroyTheSkeletonAtOnce) {
  for (bool inFrame : {true, false}) {
    SCOPED_TRACE(inFrame ? "in a frame" : "SetAnimation");
    auto* go = app.CreateGameObject("Hero");
    auto* sa = go->AddComponent<SkeletonAnimation>();
    sa->skeletonData.path = "Skeletons/Test/Hero";
    // Loads the skeleton from the path and creates the state, which the listeners below need.
    // Setting them afterwards keeps this first start from destroying the object too early.
    ASSERT_NE(sa->SetAnimation(0, "walk", false), nullptr);
    Ref<GameObject> ref(go);
    // Holds go as a raw pointer, so the test relies on the state telling no further listener once
    // the first one has destroyed the object.
    auto destroy = [this, go](TrackEntry&) { app.DestroyImmediate(go); };
    sa->state()->onStart = destroy;
    sa->state()->onEnd = destroy;
    sa->state()->onComplete = destroy;
    if (inFrame) {
      // The delay of 0.05 s ends inside the first frame of 0.1 s, so the change of animation and
      // its listeners happen during a frame.
      sa->AddAnimation(0, "walk", false, 0.05f);
      app.RunFrames(3);
    } else {
      // Replacing the running walk tells the listeners within this call. The returned entry is
      // ignored because its owner is gone by then.
      sa->SetAnimation(0, "walk", false);
    }
    EXPECT_FALSE(ref);
  }
  app.RunFrames(2);
}

// Added in code, the component loads its skeleton file on first use.
TEST_F(AnimTest, ComponentAddedInCodeLoadsOnFirstUse) {
  auto* go = app.CreateGameObject("Hero");
  auto* sa = go->AddComponent<SkeletonAnimation>();
  // Adding the component loads nothing yet, which leaves time to set the path.
  EXPECT_FALSE(sa->valid());
  sa->skeletonData.path = "Skeletons/Test/Hero";
  ASSERT_NE(sa->SetAnimation(0, "walk", true), nullptr);
  EXPECT_TRUE(sa->valid());
  app.RunFrames(2);
  // Two frames of 0.1 s: the time starts with the animation, and loading on first use costs none
  // of it.
  EXPECT_NEAR(sa->state()->GetCurrent(0)->trackTime(), 0.2f, 1e-4);
}

}  // namespace
}  // namespace pt::test
