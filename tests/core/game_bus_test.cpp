// The gameplay event bus: delivery order, callbacks of destroyed owners, the
// data slot and its conversions, changes during an emit, re-entrancy, the trace.
#include <gtest/gtest.h>

#include "tests/core/CoreFixture.h"

namespace pt {
namespace {

using test::CoreFixture;
using test::Heard;
using Calls = std::vector<std::string>;

// Both methods append to a list the test owns, so calls has to be set before an event reaches the
// component: the pointer is used without a check. The two entries differ by the "-other" suffix,
// which tells which method ran.
struct Menu : Component {
  Calls* calls = nullptr;
  std::string label;
  void OnEvent() { calls->push_back(label); }
  void OnOther() { calls->push_back(label + "-other"); }
};

TEST(GameBus, EmitRunsEveryCallbackInListeningOrderBeforeReturning) {
  CoreFixture f;
  Calls calls;
  // n is captured by value because the callbacks run after the loop has ended, when the loop
  // variable is gone. calls is captured by reference, so it has to outlive the emit.
  for (const char* n : {"first", "second", "third"})
    f.bus().StartListening(EventName{"LoadLevel5"}, nullptr, [&calls, n] { calls.push_back(n); });
  f.bus().Emit(EventName{"LoadLevel5"});
  EXPECT_EQ(calls, (Calls{"first", "second", "third"}));
}

TEST(GameBus, EndGameAfterALevelWasReplacedReachesOnlyTheNewLevel) {
  // The old level is replaced in the same frame as the emit, or frames earlier.
  for (int framesBetween : {0, 1, 5}) {
    SCOPED_TRACE(framesBetween);
    CoreFixture f;
    GameObject* old = Instantiate(*f.app, "Levels/Level");
    ASSERT_NE(old, nullptr);
    f.app->Frame();
    f.app->Destroy(old);
    GameObject* fresh = Instantiate(*f.app, "Levels/Level");
    ASSERT_NE(fresh, nullptr);
    // With 0 no frame runs between Destroy and the emit, so the old level's callbacks must already
    // be silent in the very frame their owner was destroyed.
    f.app->RunFrames(framesBetween);

    f.bus().EmitWithData(EventName{"EndGame5"}, true);
    auto& heard = f.app->GetService<Heard>().calls;
    // Were the destroyed level still answering, its root and goal would add two more entries. The
    // id check below also makes sure that the two heard are the new ones.
    ASSERT_EQ(heard.size(), 2u);  // the level root and its goal
    for (auto& [level, won] : heard) {
      EXPECT_EQ(level, fresh->id());
      EXPECT_TRUE(won);
    }
    f.app->Frame();
    // heard is a reference to the service's own list, so clearing it here makes the next count
    // cover the second emit alone: 2, not 4.
    heard.clear();
    f.bus().EmitWithData(EventName{"EndGame5"}, false);
    EXPECT_EQ(heard.size(), 2u);
    // The dead callbacks are gone from the list, not only skipped.
    EXPECT_EQ(f.bus().StoredListenerCount(EventName{"EndGame5"}), 2u);
  }
}

TEST(GameBus, ListenersReadTheDataOfTheEmitThatCalledThem) {
  CoreFixture f;
  std::vector<int> read;
  // The value is read inside the callback because the name has a single slot: after both emits it
  // holds only 11, and 33 could no longer be seen.
  f.bus().StartListening(EventName{"CountDown5"}, nullptr, [&] { read.push_back(f.bus().GetDataInt(EventName{"CountDown5"})); });
  f.bus().EmitWithData(EventName{"CountDown5"}, 33);
  f.bus().EmitWithData(EventName{"CountDown5"}, 11);
  EXPECT_EQ(read, (std::vector<int>{33, 11}));
}

TEST(GameBus, DataIsStoredEvenWhenNobodyListens) {
  CoreFixture f;
  f.bus().Emit(EventName{"SpendCoin5"});  // nothing listens, nothing stored
  EXPECT_TRUE(std::holds_alternative<std::monostate>(f.bus().GetData(EventName{"SpendCoin5"})));
  f.bus().EmitWithData(EventName{"ChangeMusic5"}, false);
  EXPECT_TRUE(std::holds_alternative<bool>(f.bus().GetData(EventName{"ChangeMusic5"})));
  EXPECT_FALSE(f.bus().GetDataBool(EventName{"ChangeMusic5"}));
  // The slot keeps its value across plain emits and scene loads.
  f.app->scenes().AddScene(0, "Empty", "Scenes/Empty");
  f.app->scenes().LoadScene("Empty");
  f.app->Frame();
  f.bus().Emit(EventName{"ChangeMusic5"});
  EXPECT_EQ(f.bus().GetDataInt(EventName{"ChangeMusic5"}), 0);
}

TEST(GameBus, DataGroupIsStoredWithoutEmittingThenReadInsideTheCallback) {
  CoreFixture f;
  std::vector<int> group;
  int emits = 0;
  f.bus().StartListening(EventName{"ChangeSkin5"}, nullptr, [&] {
    ++emits;
    group = f.bus().GetDataGroup(EventName{"ChangeSkin5"});
  });
  // This fills the slot but calls no one, so emits stays 0. The plain Emit that follows carries no
  // data and leaves the slot alone, and the callback finds {0, 7} there.
  f.bus().SetDataGroup(EventName{"ChangeSkin5"}, {0, 7});
  EXPECT_EQ(emits, 0);
  f.bus().Emit(EventName{"ChangeSkin5"});
  EXPECT_EQ(emits, 1);
  EXPECT_EQ(group, (std::vector<int>{0, 7}));
}

TEST(GameBus, StoredDataConvertsToEachReadType) {
  // One stored value and what each of the four getters makes of it. Text is parsed per type: "17"
  // reads as true and 17, while "true" reads as true but 0. Only a stored group reads back as a
  // group; the number 42 gives an empty one.
  struct Case {
    GameEventData data;
    bool asBool;
    int asInt;
    std::string asString;
    std::vector<int> asGroup;
  };
  const Case cases[] = {
      {true, true, 1, "true", {}},
      {false, false, 0, "false", {}},
      {42, true, 42, "42", {}},
      {0, false, 0, "0", {}},
      {std::string("17"), true, 17, "17", {}},
      {std::string("true"), true, 0, "true", {}},
      {std::string("level"), false, 0, "level", {}},
      {std::vector<int>{2, 5}, false, 0, "", {2, 5}},
      {std::monostate{}, false, 0, "", {}},
  };
  CoreFixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(GameEventDataToJson(c.data).dump());
    // All cases share one name, so each emit also has to replace the value and type left by the
    // case before. The last case stores monostate over {2, 5} and must read as an empty group.
    f.bus().EmitWithData(EventName{"UploadMap"}, c.data);
    EXPECT_EQ(f.bus().GetDataBool(EventName{"UploadMap"}), c.asBool);
    EXPECT_EQ(f.bus().GetDataInt(EventName{"UploadMap"}), c.asInt);
    EXPECT_EQ(f.bus().GetDataString(EventName{"UploadMap"}), c.asString);
    EXPECT_EQ(f.bus().GetDataGroup(EventName{"UploadMap"}), c.asGroup);
  }
  EXPECT_EQ(f.bus().GetDataInt(EventName{"NeverEmitted"}), 0);
}

TEST(GameBus, StopListeningRemovesThatCallbackOnly) {
  CoreFixture f;
  Calls calls;
  GameObject* go = f.app->CreateGameObject("Sound");
  auto* m = go->AddComponent<Menu>();
  m->calls = &calls;
  m->label = "m";
  // Both callbacks have the same owner and event, so the removal below has to match the method as
  // well. Matching by owner alone would leave calls empty.
  f.bus().StartListening(EventName{"ChangeMusic5"}, m, &Menu::OnEvent);
  f.bus().StartListening(EventName{"ChangeMusic5"}, m, &Menu::OnOther);
  f.bus().StopListening(EventName{"ChangeMusic5"}, m, &Menu::OnEvent);
  f.bus().EmitWithData(EventName{"ChangeMusic5"}, true);
  EXPECT_EQ(calls, (Calls{"m-other"}));
}

TEST(GameBus, ChangesDuringAnEmitTakeEffectAsExpected) {
  CoreFixture f;
  Calls calls;
  // Declared before the first callback, which captures it by reference. The id is assigned only
  // when the second callback is registered, but that is still before the emit, so the first
  // callback sees the real id.
  GameListenerId second = 0;
  // The first callback stops the second and starts a fourth: the second does
  // not run in this round, the fourth only from the next emit on.
  f.bus().StartListening(EventName{"RecycleLevel5"}, nullptr, [&] {
    calls.push_back("1");
    f.bus().StopListening(EventName{"RecycleLevel5"}, second);
    f.bus().StartListening(EventName{"RecycleLevel5"}, nullptr, [&] { calls.push_back("4"); });
  });
  second = f.bus().StartListening(EventName{"RecycleLevel5"}, nullptr, [&] { calls.push_back("2"); });
  f.bus().StartListening(EventName{"RecycleLevel5"}, nullptr, [&] { calls.push_back("3"); });
  f.bus().Emit(EventName{"RecycleLevel5"});
  EXPECT_EQ(calls, (Calls{"1", "3"}));
}

TEST(GameBus, NestedEmitsCompleteBeforeTheOuterCallbackGoesOn) {
  CoreFixture f;
  Calls calls;
  f.bus().StartListening(EventName{"GetToilet5"}, nullptr, [&] {
    calls.push_back(std::string("GetToilet5 ") + (f.bus().GetDataBool(EventName{"GetToilet5"}) ? "true" : "false"));
    // This ends the recursion. The EndGame5 callback emits GetToilet5 again with false, and that
    // inner call returns here; going on would emit EndGame5 again without end.
    if (!f.bus().GetDataBool(EventName{"GetToilet5"})) return;
    f.bus().Emit(EventName{"StopCountDown5"});
    f.bus().EmitWithData(EventName{"EndGame5"}, true);
    // The slot belongs to the event name, not to one emit. The nested emit has overwritten true
    // with false, so the outer callback reads false from here on. Code that needs its own value
    // after emitting has to read it first.
    calls.push_back(std::string("after: ") + (f.bus().GetDataBool(EventName{"GetToilet5"}) ? "true" : "false"));
  });
  f.bus().StartListening(EventName{"StopCountDown5"}, nullptr, [&] { calls.push_back("StopCountDown5"); });
  f.bus().StartListening(EventName{"EndGame5"}, nullptr, [&] {
    calls.push_back("EndGame5");
    f.bus().EmitWithData(EventName{"GetToilet5"}, false);  // re-enters the outer event's own name
  });
  f.bus().EmitWithData(EventName{"GetToilet5"}, true);
  EXPECT_EQ(calls, (Calls{"GetToilet5 true", "StopCountDown5", "EndGame5", "GetToilet5 false", "after: false"}));
}

TEST(GameBus, EveryEmitIsTracedWithItsData) {
  CoreFixture f;
  f.bus().StartListening(EventName{"CountDown5"}, nullptr, [] {});
  f.bus().EmitWithData(EventName{"CountDown5"}, 33);
  f.bus().Emit(EventName{"StopCountDown5"});
  // The second argument of Emit is the sender, not data: true shows up under "sender" in the
  // trace.
  f.bus().Emit(EventName{"EndDraw5"}, true);
  f.bus().SetDataGroup(EventName{"ChangeSkin5"}, {0, 3});
  auto lines = f.TraceOf("bus");
  // One line for each of the three emits and one for SetDataGroup; registering the listener adds
  // none. StopCountDown5 and EndDraw5 are traced although nothing listens to them.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["name"], "CountDown5");
  EXPECT_EQ(lines[0]["data"], 33);
  EXPECT_EQ(lines[0]["listeners"], 1);
  EXPECT_EQ(lines[1]["name"], "StopCountDown5");
  EXPECT_FALSE(lines[1].contains("data"));
  EXPECT_EQ(lines[2]["sender"], true);
  EXPECT_EQ(lines[3]["op"], "set_data_group");
  EXPECT_EQ(lines[3]["data"], nlohmann::json::parse("[0, 3]"));
}

TEST(GameBus, APositiveDelayEmitsLaterInGameTime) {
  CoreFixture f;
  std::vector<int> read;
  f.bus().StartListening(EventName{"CountDown"}, nullptr, [&] { read.push_back(f.bus().GetDataInt(EventName{"CountDown"})); });
  f.bus().EmitWithData(EventName{"CountDown"}, 6, 0.5f);
  EXPECT_TRUE(read.empty());
  // The data waits together with the emit: until the delay is over the slot is still empty and
  // reads as 0, not 6.
  EXPECT_EQ(f.bus().GetDataInt(EventName{"CountDown"}), 0);
  // At 60 frames a second 40 frames are about 0.67 s, past the 0.5 s delay. The single 6 below
  // shows that the delayed emit ran once and brought its data along.
  f.app->RunFrames(40);
  EXPECT_EQ(read, (std::vector<int>{6}));
}

}  // namespace
}  // namespace pt
