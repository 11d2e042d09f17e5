#include "app/Demo.h"

#include "app/LevelValidator.h"
#include "app/FollowCameraDemo.h"
#include "app/TerrainDemo.h"
#include "app/WaterDemo.h"
#include "core/Core.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/object/App.h"
#include "engine/seq/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "toilet/manager/GameManager.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/shop/ShopMenus.h"
#include "toilet/ui/UIManager.h"
#include "toilet/ui/EndMenus.h"
#include "toilet/Events.h"

namespace pt {

namespace {

// Turns its object at a steady rate.
class DemoSpinner : public Component {
 public:
  float degreesPerSecond = 90;
  void Update() override { transform()->Rotate(degreesPerSecond * app().time().deltaTime()); }
};

// Walks the demo through its steps, then moves on to the next scene.
class DemoDirector : public Component {
 public:
  SceneNameRef nextScene;  // a scene of the table, checked with the content
  TemplateRef spinner;
  int spinnerCount = 5;
  float stepSeconds = 1;

  void Start() override { StartSequence(Run()); }

 private:
  Seq Run() {
    app().log().Info("demo: scene '{}' is running", app().scenes().activeScene().name);
    co_await Wait(stepSeconds);
    std::vector<Ref<GameObject>> made;
    for (int i = 0; i < spinnerCount; ++i) {
      float x = -2.0f + static_cast<float>(i);
      GameObject* go = Instantiate(app(), spinner.path, Vec3{x, app().random().Range(-1.0f, 1.0f), 0}, 0);
      if (go) made.emplace_back(go);
    }
    app().log().Info("demo: made {} spinners from '{}'", made.size(), spinner.path);
    // Both buses, so a demo trace shows a client event and a gameplay event with data.
    app().GetService<EventManager>().DispatchClientEvent(ClientEventType::Changepage, {std::int32_t{1}});
    if (auto* bus = app().TryService<GameEventBus>()) bus->EmitWithData(toilet::events::CountDown, static_cast<int>(made.size()));
    co_await Wait(stepSeconds);
    int destroyed = 0;
    for (std::size_t i = 0; i < made.size(); i += 2)
      if (made[i]) {
        app().Destroy(made[i].get());
        ++destroyed;
      }
    co_await NextFrame();
    int alive = 0;
    for (auto& r : made) alive += r ? 1 : 0;
    app().log().Info("demo: destroyed {}, {} still alive", destroyed, alive);
    co_await Wait(stepSeconds);
    if (!nextScene.empty()) {
      app().log().Info("demo: loading scene '{}'", nextScene.name);
      app().scenes().LoadScene(nextScene.name);
    }
  }
};

// Says where the finger went down and came up, so a scripted run shows its input.
class DemoPointerLogger : public Component {
 public:
  void Update() override {
    auto* input = app().TryService<Input>();
    if (!input) return;
    Vec2 p = input->mousePosition();
    if (input->GetMouseButtonDown(0)) app().log().Info("demo: pointer down at ({:.0f}, {:.0f})", p.x, p.y);
    if (input->GetMouseButtonUp(0)) app().log().Info("demo: pointer up at ({:.0f}, {:.0f})", p.x, p.y);
    if (input->GetKeyDown(KeyCode::Escape)) app().log().Info("demo: back key");
  }
};

// Plays the game by itself: once the hub has been on screen for a moment it
// taps the play button where a finger would, then draws each level's shipped
// solution through the same input path as a finger, says how the level ended
// and goes on to the next one, for the first few levels.
class DemoPlayer : public Service {
 public:
  static constexpr float kLookAtHubSeconds = 2;
  static constexpr float kLookAtLevelSeconds = 2;  // the fade has to lift before a finger gets through
  static constexpr float kAfterEndSeconds = 3;  // the end sequence clears the level after 2 s
  static constexpr int kLevelsToPlay = 6;  // the list's first six: every mode once or more

  int order() const override { return -102; }  // feeds Input before Input reads its events

  void OnFrameBegin(App& app) override {
    if (strokes_) strokes_->OnFrameBegin(app);
  }

  void OnUpdate(App& app) override {
    switch (step_) {
      case Step::Hub: return TapPlayWhenHubShows(app);
      case Step::ReleaseBonus: return ReleaseBonus(app);
      case Step::Release: return Release(app);
      case Step::WaitLevel: return DrawWhenLevelShows(app);
      case Step::Playing: return;
      case Step::Ended: return NextLevelOrQuit(app);
      case Step::ReleaseNext: return ReleaseNext(app);
      case Step::Done: return;
    }
  }

 private:
  enum class Step { Hub, ReleaseBonus, Release, WaitLevel, Playing, Ended, ReleaseNext, Done };

  float Now(App& app) const { return app.time().unscaledTime(); }

  // Puts a finger down on the middle of `rect`, as a player would; it is
  // lifted by the step that follows.
  void PressMiddleOf(App& app, const RectTransform& rect, const char* what) {
    at_ = rect.worldRect().center();
    app.log().Info("demo: tapping {} at ({:.0f}, {:.0f})", what, at_.x, at_.y);
    if (auto* input = app.TryService<Input>()) {
      input->PointerMove(at_);
      input->PointerDown(at_);
    }
  }

  void TapPlayWhenHubShows(App& app) {
    auto* input = app.TryService<Input>();
    if (!input || app.scenes().activeScene().name != "Hub") return;
    if (since_ < 0) since_ = Now(app);
    if (ClaimDailyBonus(app)) return;
    if (Now(app) - since_ < kLookAtHubSeconds) return;
    auto* button = app.Find("PlayButton");
    auto* rect = button ? dynamic_cast<RectTransform*>(button->transform()) : nullptr;
    if (!rect || !button->activeInHierarchy()) return;
    PressMiddleOf(app, *rect, "the play button");
    step_ = Step::Release;
  }

  // A fresh profile opens the day's bonus over the hub: tap its claim button
  // as a finger would, wait until the panel has closed, then look again.
  bool ClaimDailyBonus(App& app) {
    if (!toilet::UIManager::HasInstance(app)) return false;
    toilet::UIMenu* bonus = toilet::UIManager::Instance(app).dailyBonusMenu.get();
    if (!bonus || !bonus->gameObject()->activeInHierarchy()) return false;
    if (bonusTapped_) {
      if (!bonusLogged_ && toilet::UserConfig::Instance(app).DailyLogin() > 0) {
        bonusLogged_ = true;
        app.log().Info("demo: daily bonus claimed");
      }
      since_ = Now(app);
      return true;
    }
    if (Now(app) - since_ < kLookAtHubSeconds) return true;
    Transform* claim = bonus->transform()->Find("Popup/Claim");
    auto* rect = claim ? dynamic_cast<RectTransform*>(claim) : nullptr;
    if (!rect || !claim->gameObject()->activeInHierarchy()) return true;
    PressMiddleOf(app, *rect, "the daily bonus claim button");
    bonusTapped_ = true;
    step_ = Step::ReleaseBonus;
    return true;
  }

  void ReleaseBonus(App& app) {
    if (auto* input = app.TryService<Input>()) input->PointerUp(at_);
    Expect(app, Step::Hub);
  }

  void Release(App& app) {
    if (auto* input = app.TryService<Input>()) input->PointerUp(at_);
    Expect(app, Step::WaitLevel);
  }

  void Expect(App& app, Step step) {
    step_ = step;
    since_ = Now(app);
  }

  // Every fourth level start offers a skin before the countdown begins: turn
  // it down once its skip button has grown in, as a player would.
  bool DeclineSkinOffer(App& app) {
    if (!toilet::UIManager::HasInstance(app)) return false;
    auto& ui = toilet::UIManager::Instance(app);
    for (toilet::UIMenu* menu : {ui.trySkinMenu.get(), ui.changeSkinMenu.get()}) {
      auto* offer = dynamic_cast<toilet::SkinOfferMenu*>(menu);
      if (!offer || !offer->gameObject()->activeInHierarchy()) continue;
      auto* rect = offer->skipBtn ? dynamic_cast<RectTransform*>(offer->skipBtn->transform()) : nullptr;
      if (!rect || !offer->skipBtn->activeInHierarchy() || rect->localScale().x < 1) return true;
      PressMiddleOf(app, *rect, "no thanks on the skin offer");
      step_ = Step::Release;
      return true;
    }
    return false;
  }

  void DrawWhenLevelShows(App& app) {
    const std::string& scene = app.scenes().activeScene().name;
    if (scene != "DrawToPee" && scene != "CutToPee" && scene != "SliceToPee") return;
    if (DeclineSkinOffer(app)) {
      since_ = Now(app);
      return;
    }
    auto& gm = toilet::GameManager::Instance(app);
    if (!gm.currentLevel) return;
    // A Ref, not the address: the next level may be built where the last one was.
    if (shownLevel_.get() != gm.currentLevel.get()) {
      shownLevel_ = gm.currentLevel;
      since_ = Now(app);
    }
    if (Now(app) - since_ < kLookAtLevelSeconds) return;
    int level = toilet::UserConfig::Instance(app).CurLevel();
    const toilet::LevelData* data = toilet::GameManager::Levels(app).Find(level);
    if (!data) return Finish(app, "no level data");
    auto mode = static_cast<toilet::eMode>(data->mode);
    std::string solutionPath =
        std::string("Solutions/") + toilet::ModeName(mode) + "/Level" + std::to_string(data->template_);
    auto text = app.GetService<Resources>().LoadText(solutionPath);
    if (!text) return Finish(app, "level " + std::to_string(level) + " has no solution to play");
    // Each mode's finger: strokes drawn, straight swipes cut, drags dug.
    std::string script, error, what;
    std::int64_t first = app.time().frameCount() + 1;
    std::size_t count = 0;
    bool parsed = false;
    if (mode == toilet::eMode::CutToPee) {
      CutSolution cut;
      parsed = ParseCutSolution(*text, solutionPath, cut, error);
      script = SwipeScript(cut.swipes, first);
      count = cut.swipes.size();
      what = "cutting";
    } else if (mode == toilet::eMode::SliceToPee) {
      SliceSolution dig;
      parsed = ParseSliceSolution(*text, solutionPath, dig, error);
      script = DigScript(dig.digs, first);
      count = dig.digs.size();
      what = "digging";
    } else {
      LevelSolution draw;
      parsed = ParseLevelSolution(*text, solutionPath, draw, error);
      script = StrokeScript(draw.strokes, first);
      count = draw.strokes.size();
      what = "drawing";
    }
    if (!parsed) return Finish(app, error);
    std::vector<ScriptEvent> events;
    if (!ParseInputScript(script, events, error)) return Finish(app, error);
    strokes_ = std::make_unique<InputScriptPlayer>(std::move(events));
    playing_ = level;
    app.log().Info("demo: level {} ({}): {} {} time{}", level, toilet::ModeName(mode), what, count,
                   count == 1 ? "" : "s");
    if (!listening_) {
      listening_ = true;
      app.GetService<GameEventBus>().StartListening(toilet::events::EndGame, nullptr, [this, &app] { OnEndGame(app); });
    }
    Expect(app, Step::Playing);
  }

  void OnEndGame(App& app) {
    if (step_ != Step::Playing) return;
    bool won = app.GetService<GameEventBus>().GetDataBool(toilet::events::EndGame);
    app.log().Info("demo: level {} {} after {:.1f} s", playing_, won ? "won" : "lost", Now(app) - since_);
    ++played_;
    Expect(app, Step::Ended);
  }

  void NextLevelOrQuit(App& app) {
    if (Now(app) - since_ < kAfterEndSeconds) return;
    strokes_.reset();
    if (played_ >= kLevelsToPlay) return Finish(app, "");
    // A win goes on through the win menu's next button once it has grown in;
    // without the menu the demo builds the level the profile points to now.
    auto& ui = toilet::UIManager::Instance(app);
    toilet::WinMenu* win = ui.winMenu.get();
    if (!win || !win->gameObject()->activeInHierarchy() || !win->nextBtn) {
      toilet::GameManager::Instance(app).LoadLevel();
      return Expect(app, Step::WaitLevel);
    }
    auto* rect = dynamic_cast<RectTransform*>(win->nextBtn->transform());
    if (!rect || rect->localScale().x < 1) return;
    PressMiddleOf(app, *rect, "next");
    step_ = Step::ReleaseNext;
  }

  void ReleaseNext(App& app) {
    if (auto* input = app.TryService<Input>()) input->PointerUp(at_);
    Expect(app, Step::WaitLevel);
  }

  void Finish(App& app, const std::string& why) {
    if (!why.empty()) app.log().Warn("demo: stopping: {}", why);
    app.log().Info("demo: played {} level{}", played_, played_ == 1 ? "" : "s");
    step_ = Step::Done;
    app.Quit();
  }

  Step step_ = Step::Hub;
  float since_ = -1;
  Vec2 at_;
  std::unique_ptr<InputScriptPlayer> strokes_;
  Ref<GameObject> shownLevel_;
  int playing_ = 0, played_ = 0;
  bool listening_ = false;
  bool bonusTapped_ = false, bonusLogged_ = false;
};

}  // namespace

void InstallDemo(App& app) {
  auto& reg = app.GetService<ComponentRegistry>();
  reg.Register<DemoSpinner>("DemoSpinner").Field("degreesPerSecond", &DemoSpinner::degreesPerSecond);
  reg.Register<DemoPointerLogger>("DemoPointerLogger");
  reg.Register<DemoDirector>("DemoDirector")
      .Field("nextScene", &DemoDirector::nextScene)
      .Field("spinner", &DemoDirector::spinner)
      .Field("spinnerCount", &DemoDirector::spinnerCount)
      .Field("stepSeconds", &DemoDirector::stepSeconds);
  // Reached by name only (--scene Demo): the build indexes belong to the games.
  app.scenes().AddScene(-1, "Demo", "Scenes/Demo");
  app.scenes().AddScene(-1, "Demo2", "Scenes/Demo2");
  app.scenes().AddScene(-1, "PhysicsDemo", "Scenes/PhysicsDemo");
  InstallTerrainDemo(app);
  InstallFollowCameraDemo(app);
  InstallWaterDemo(app);
  app.scenes().AddScene(-1, "ToiletArt", "Scenes/ToiletArt");
  app.scenes().AddScene(-1, "CutToPeeArt", "Scenes/CutToPeeArt");
  app.scenes().AddScene(-1, "SliceToPeeArt", "Scenes/SliceToPeeArt");
  app.scenes().AddScene(-1, "DogArt", "Scenes/DogArt");
}

void InstallDemoPlayer(App& app) { app.AddService<DemoPlayer>(); }

std::int64_t DemoFrames(const std::string& startScene) {
  // The engine demo walks its two scenes in 9 s; the game's start takes 6 s of
  // start animation, the 2 s loading bar, a look at the hub and the fade into
  // the first level; then six levels of about 14 s each (look, play, the end
  // sequence, the win menu growing in).
  return startScene.rfind("Demo", 0) == 0 ? 60 * 9 : 60 * 120;
}

}  // namespace pt
