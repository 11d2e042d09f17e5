// The client event bus: delivery order, changes to the listener list during a
// dispatch, duplicate registration, payloads, re-entrancy, the trace; and the
// global-object registry it is reached through.
#include <gtest/gtest.h>

#include <functional>

#include "tests/core/CoreFixture.h"

namespace pt {
namespace {

using test::CoreFixture;

// A listener that records its name and can run an action inside its handler.
struct Listener : IClientEventListener {
  std::string name;
  // Shared by all listeners of a test and not owned, so a single list shows the order in which
  // they were served.
  std::vector<std::string>* calls;
  std::function<void(ClientEventType, const ClientEventParams&)> onEvent;
  // Kept for comparing addresses. A payload built inside the dispatch call is gone once that call
  // returns, so the pointer may be followed afterwards only if the payload lives longer, as the
  // shared empty one does.
  const ClientEventParams* lastParams = nullptr;
  Listener(std::string n, std::vector<std::string>* c) : name(std::move(n)), calls(c) {}
  // Records the name before running the action, so whatever a nested dispatch records comes after
  // this listener's own entry.
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override {
    calls->push_back(name);
    lastParams = &params;
    if (onEvent) onEvent(type, params);
  }
  // The bus uses this text to name the listener in its log line about a double registration.
  std::string ListenerText() const override { return name; }
};

// Each TEST_F gets a new fixture, and with it a new App and bus, so no registration or recorded
// call passes from one test to the next.
struct ClientBus : ::testing::Test {
  CoreFixture f;
  std::vector<std::string> calls;
  Listener a{"A", &calls}, b{"B", &calls}, c{"C", &calls}, d{"D", &calls};
  EventManager& bus() { return f.events(); }
  // Registers in the order A, B, C. C is then the newest, so one undisturbed dispatch records C,
  // B, A.
  void RegisterABC(ClientEventType t) {
    for (Listener* l : {&a, &b, &c}) bus().RegisterClientEventListener(t, l);
  }
  using Calls = std::vector<std::string>;
};

TEST_F(ClientBus, DeliversFromNewestListenerBackToFirst) {
  RegisterABC(ClientEventType::ShowTimer);
  bus().DispatchClientEvent(ClientEventType::ShowTimer);
  EXPECT_EQ(calls, (Calls{"C", "B", "A"}));
}

TEST_F(ClientBus, SelfUnregistrationDuringDispatchKeepsEarlierListeners) {
  // Each of the three in turn removes itself in its handler; the ones
  // registered before it are still served, in order.
  for (Listener* self : {&a, &b, &c}) {
    SCOPED_TRACE(self->name);
    calls.clear();
    ClientEventType t = ClientEventType::DestroyItem1;
    // Empties the bus between rounds. After the first round B and C would still be listed, and
    // registering A again would put it last, giving A, C, B instead of the expected order.
    bus().Release();
    RegisterABC(t);
    // With B as self, the list A, B, C becomes A, C while B's handler runs. C has been served by
    // then, A must still get its turn, and two entries remain.
    self->onEvent = [&, self](ClientEventType type, const ClientEventParams&) {
      bus().UnRegisterClientEventListener(type, self);
    };
    bus().DispatchClientEvent(t);
    // Without this A would remove itself again in B's round, and the count would be 1 instead of
    // 2.
    self->onEvent = nullptr;
    EXPECT_EQ(calls, (Calls{"C", "B", "A"}));
    EXPECT_FALSE(bus().IsRegistered(t, self));
    EXPECT_EQ(bus().ListenerCount(t), 2u);
  }
}

TEST_F(ClientBus, ListenerRegisteredDuringDispatchWaitsForTheNextOne) {
  RegisterABC(ClientEventType::Changepage);
  // D goes to the newest end of the list while the dispatch moves towards the oldest, so this
  // round passes it by and still reaches A.
  b.onEvent = [&](ClientEventType type, const ClientEventParams&) { bus().RegisterClientEventListener(type, &d); };
  bus().DispatchClientEvent(ClientEventType::Changepage, {2});
  EXPECT_EQ(calls, (Calls{"C", "B", "A"}));
  // Cleared so that B does not register D a second time; the second dispatch is only meant to show
  // D being served first.
  b.onEvent = nullptr;
  calls.clear();
  bus().DispatchClientEvent(ClientEventType::Changepage, {3});
  EXPECT_EQ(calls, (Calls{"D", "C", "B", "A"}));
}

TEST_F(ClientBus, RemovingAnEarlierListenerNeverServesAnyoneTwice) {
  // No handler of the games does this; whatever it does, nobody hears the
  // event twice and the list is never read past its end.
  RegisterABC(ClientEventType::SwipLeft);
  // C, served first, removes A and then itself, which leaves only B. B is still served, and A is
  // not, because it left the list before its turn.
  c.onEvent = [&](ClientEventType type, const ClientEventParams&) {
    bus().UnRegisterClientEventListener(type, &a);
    bus().UnRegisterClientEventListener(type, &c);
  };
  bus().DispatchClientEvent(ClientEventType::SwipLeft);
  EXPECT_EQ(calls, (Calls{"C", "B"}));
  calls.clear();
  c.onEvent = nullptr;
  RegisterABC(ClientEventType::SwipRight);
  // Here the removal happens in the middle of the round: C has been served and is the only entry
  // left once B is done. A walk that lost its place in the shortened list could serve C again.
  b.onEvent = [&](ClientEventType type, const ClientEventParams&) {
    bus().UnRegisterClientEventListener(type, &a);
    bus().UnRegisterClientEventListener(type, &b);
  };
  bus().DispatchClientEvent(ClientEventType::SwipRight);
  EXPECT_EQ(calls, (Calls{"C", "B"}));
}

TEST_F(ClientBus, DoubleRegistrationLogsAndKeepsOneEntry) {
  bus().RegisterClientEventListener(ClientEventType::RefeshCoin, &a);
  bus().RegisterClientEventListener(ClientEventType::RefeshCoin, &a);
  // The second registration is refused, not counted, so the single unregistration below is enough
  // to silence A.
  EXPECT_EQ(bus().ListenerCount(ClientEventType::RefeshCoin), 1u);
  auto logs = f.TraceOf("log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["text"], "The listener(A) has been registered for Client Event(RefeshCoin).");

  bus().UnRegisterClientEventListener(ClientEventType::RefeshCoin, &a);
  EXPECT_FALSE(bus().IsRegistered(ClientEventType::RefeshCoin, &a));
  bus().DispatchClientEvent(ClientEventType::RefeshCoin);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ClientBus, UnknownTypesAndListenersAreIgnoredQuietly) {
  // Three harmless cases: removing from a type that has no list, removing a listener that its
  // type's list does not hold, and dispatching a type nobody registered for. None may log anything
  // or disturb B's entry.
  bus().UnRegisterClientEventListener(ClientEventType::Refesh, &a);  // no entry
  bus().RegisterClientEventListener(ClientEventType::Refesh, &b);
  bus().UnRegisterClientEventListener(ClientEventType::Refesh, &a);  // not in the list
  bus().DispatchClientEvent(ClientEventType::OpenBanner);             // never registered
  EXPECT_TRUE(f.TraceOf("log").empty());
  EXPECT_EQ(bus().ListenerCount(ClientEventType::Refesh), 1u);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ClientBus, PayloadsReachEveryListenerAndAreReadByPosition) {
  RegisterABC(ClientEventType::EnterLevel);
  int level = 0;
  a.onEvent = [&](ClientEventType, const ClientEventParams& p) { level = ParamAt<std::int32_t>(p, 0); };
  // Named, so that its address can be compared: C, served first, and A, served last, must both
  // receive this very object and not a copy.
  const ClientEventParams payload{std::int32_t{17}};
  bus().DispatchClientEvent(ClientEventType::EnterLevel, payload);
  EXPECT_EQ(level, 17);
  EXPECT_EQ(a.lastParams, &payload);
  EXPECT_EQ(c.lastParams, &payload);

  // Without data every dispatch passes the one shared empty payload.
  a.onEvent = nullptr;
  bus().DispatchClientEvent(ClientEventType::EnterLevel);
  EXPECT_EQ(a.lastParams, &EventManager::EmptyParams());
  EXPECT_TRUE(a.lastParams->empty());

  Listener icon{"Icon", &calls};
  float x = 0, y = 0;
  icon.onEvent = [&](ClientEventType, const ClientEventParams& p) {
    x = ParamAt<float>(p, 0);
    y = ParamAt<float>(p, 1);
  };
  bus().RegisterClientEventListener(ClientEventType::OpenIcon, &icon);
  // The two values differ, so reading the positions in the wrong order would fail: 0.25 stands at
  // position 0 and 0.75 at position 1.
  bus().DispatchClientEvent(ClientEventType::OpenIcon, {0.25f, 0.75f});
  EXPECT_FLOAT_EQ(x, 0.25f);
  EXPECT_FLOAT_EQ(y, 0.75f);
}

TEST_F(ClientBus, NestedDispatchesAndEmitsCompleteBeforeTheOuterOneGoesOn) {
  RegisterABC(ClientEventType::ShowTimer);
  bus().RegisterClientEventListener(ClientEventType::Timer_GameFailed, &d);
  // This listener is on the other bus, the one keyed by event names. It takes no argument and
  // reads the value back from the bus while it runs, so the 33 must be stored before the listeners
  // are called.
  f.bus().StartListening(EventName{"CountDown5"}, nullptr, [&] { calls.push_back("CountDown5=" + std::to_string(f.bus().GetDataInt(EventName{"CountDown5"}))); });
  // Both calls return only after their listeners have run. The order is therefore C, B, then the
  // count-down text from the emit, then D from the nested dispatch, and only then A from the outer
  // one.
  b.onEvent = [&](ClientEventType, const ClientEventParams&) {
    f.bus().EmitWithData(EventName{"CountDown5"}, 33);
    bus().DispatchClientEvent(ClientEventType::Timer_GameFailed);
  };
  bus().DispatchClientEvent(ClientEventType::ShowTimer);
  EXPECT_EQ(calls, (Calls{"C", "B", "CountDown5=33", "D", "A"}));
}

// Being a Component, it can be destroyed with its GameObject while still registered, a case the
// plain Listener cannot show.
struct PanelListener : Component, IClientEventListener {
  int heard = 0;
  void OnClientEventHandler(ClientEventType, const ClientEventParams&) override { ++heard; }
};

TEST_F(ClientBus, AComponentDestroyedWithoutUnregisteringIsDroppedNotCalled) {
  GameObject* go = f.app->CreateGameObject("Panel");
  auto* panel = go->AddComponent<PanelListener>();
  bus().RegisterClientEventListener(ClientEventType::DestroyItem2, panel);
  // A registers after the panel and is served before it, so the dispatch meets the dead entry only
  // after A. Afterwards the count is 1 instead of 2, and one warning has been logged.
  bus().RegisterClientEventListener(ClientEventType::DestroyItem2, &a);
  f.app->DestroyImmediate(go);
  bus().DispatchClientEvent(ClientEventType::DestroyItem2);  // ASan would see a call into the dead panel
  EXPECT_EQ(calls, (Calls{"A"}));
  EXPECT_EQ(bus().ListenerCount(ClientEventType::DestroyItem2), 1u);
  ASSERT_EQ(f.TraceOf("log").size(), 1u);
  EXPECT_EQ(f.TraceOf("log")[0]["level"], "warning");

  // A new panel is never mistaken for the dead one, even at the same address.
  auto* again = f.app->CreateGameObject("Panel")->AddComponent<PanelListener>();
  bus().RegisterClientEventListener(ClientEventType::DestroyItem2, again);
  bus().DispatchClientEvent(ClientEventType::DestroyItem2);
  EXPECT_EQ(again->heard, 1);
}

TEST_F(ClientBus, EveryDispatchIsTraced) {
  // Neither type has a listener in this test; a dispatch is traced whether or not anyone hears it.
  bus().DispatchClientEvent(ClientEventType::Changepage, {std::int32_t{2}});
  bus().DispatchClientEvent(ClientEventType::CloseLevelMenu);
  auto lines = f.TraceOf("client_event");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["type"], "Changepage");
  EXPECT_EQ(lines[0]["value"], 14);
  EXPECT_EQ(lines[0]["params"], nlohmann::json::parse("[2]"));
  EXPECT_EQ(lines[1]["type"], "CloseLevelMenu");
  // A dispatch without data is traced with an empty array, so readers of the trace always find a
  // list under params.
  EXPECT_EQ(lines[1]["params"], nlohmann::json::array());
}

TEST(ClientEventTypes, AllTwentyFiveValuesHaveTheirNames) {
  const std::pair<ClientEventType, const char*> someOfThem[] = {
      {ClientEventType::HiddenIcon, "HiddenIcon"},       {ClientEventType::HidenBigNative, "HidenBigNative"},
      {ClientEventType::ShowPagePanel, "ShowPagePanel"}, {ClientEventType::Timer_GameFailed, "Timer_GameFailed"},
      {ClientEventType::DestroyItem3, "DestroyItem3"}};
  // The names must match the enum's own spelling letter for letter, HidenBigNative included.
  for (auto& [type, name] : someOfThem) EXPECT_EQ(ClientEventTypeName(type), name);
  for (int v = 0; v < kClientEventTypeCount; ++v) {
    std::string name = ClientEventTypeName(static_cast<ClientEventType>(v));
    // A name equal to the number's own digits counts as missing: value 14, for instance, must not
    // come back as "14".
    EXPECT_NE(name, std::to_string(v)) << "value " << v << " has no name";
  }
  // Ties the count to the last enum value. A value added after DestroyItem3 would escape the loop
  // above unless the count grows with it, and then this line has to change too.
  EXPECT_EQ(static_cast<int>(ClientEventType::DestroyItem3), kClientEventTypeCount - 1);
}

// ------------------------------------------------------------------ globals

struct Counted {
  int inits = 0, releases = 0;
  // Having Init and Release is what makes a type one of the managed global objects; the plain
  // Record in the next test has neither and is not registered.
  void Init(App&) { ++inits; }
  void Release() { ++releases; }
};

TEST(GlobalObjects, CreatedOnceOnFirstUseAndReleasedTogether) {
  CoreFixture f;
  // Asking with TryService does not create the object, so nothing exists until the first
  // GetService, which also runs Init. The second GetService finds it and leaves inits at 1.
  EXPECT_EQ(f.app->TryService<Counted>(), nullptr);
  Counted& first = f.app->GetService<Counted>();
  Counted& again = f.app->GetService<Counted>();
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(first.inits, 1);

  EventManager& bus = f.app->GetService<EventManager>();
  std::vector<std::string> calls;
  Listener a{"A", &calls};
  bus.RegisterClientEventListener(ClientEventType::ShowTimer, &a);

  auto& manager = f.app->GetService<GlobalObjectManager>();
  GameObject* kept = f.app->CreateGameObject("Kept");
  manager.Retain(kept);
  // The two are Counted and EventManager, both fetched above. The retained GameObject is counted
  // separately.
  EXPECT_EQ(manager.registeredCount(), 2u);
  EXPECT_EQ(manager.retainedCount(), 1u);

  // Kept across a scene load until the release.
  f.app->scenes().AddScene(0, "Empty", "Scenes/Empty");
  f.app->scenes().LoadScene("Empty");
  f.app->Frame();
  // The raw pointer says nothing about whether the object is alive, but the Ref turns false once
  // it is destroyed. After the release only the Ref may be asked.
  Ref<GameObject> keptRef(kept);
  ASSERT_TRUE(keptRef);

  // Calls Release on the registered objects and lets go of the retained ones; a frame runs before
  // the test expects the GameObject to be gone.
  manager.Release(*f.app);
  f.app->Frame();
  EXPECT_EQ(first.releases, 1);
  EXPECT_FALSE(keptRef);
  EXPECT_EQ(manager.registeredCount(), 0u);
  EXPECT_EQ(manager.retainedCount(), 0u);
  // The bus object still exists after its release, but its listeners are gone, so A hears nothing.
  // Using the held reference does not record the bus again, which is why the count at the end is
  // 1, for Counted alone.
  bus.DispatchClientEvent(ClientEventType::ShowTimer);
  EXPECT_TRUE(calls.empty());

  // The next access uses the same object again and records it afresh.
  EXPECT_EQ(&f.app->GetService<Counted>(), &first);
  EXPECT_EQ(first.inits, 2);
  EXPECT_EQ(manager.registeredCount(), 1u);
}

// A plain record (no Init and Release) is made on first use and kept, but is
// not one of the objects released together.
TEST(GlobalObjects, APlainRecordIsMadeOnFirstUseAndNotReleased) {
  struct Record {
    int n = 0;
  };
  CoreFixture f;
  EXPECT_EQ(f.app->TryService<Record>(), nullptr);
  EXPECT_EQ(f.app->TryService<Record>(), nullptr) << "asking whether it exists makes none";
  f.app->GetService<Record>().n = 4;
  auto& manager = f.app->GetService<GlobalObjectManager>();
  std::size_t before = manager.registeredCount();
  EXPECT_EQ(f.app->GetService<Record>().n, 4);
  EXPECT_EQ(manager.registeredCount(), before);
  manager.Release(*f.app);
  // The value 4 survives the manager's release, so the record was neither reset nor made anew.
  EXPECT_EQ(f.app->GetService<Record>().n, 4);
}

TEST(GlobalObjects, EachAppHasItsOwnBus) {
  CoreFixture one, two;
  std::vector<std::string> calls;
  Listener a{"A", &calls};
  one.events().RegisterClientEventListener(ClientEventType::ShowTimer, &a);
  // Both sides use the same event type, so only the separation of the two buses keeps A from being
  // called.
  two.events().DispatchClientEvent(ClientEventType::ShowTimer);
  EXPECT_TRUE(calls.empty());
  EXPECT_NE(&one.events(), &two.events());
}

}  // namespace
}  // namespace pt
