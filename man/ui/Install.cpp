/*
 * Makes the man game's screen components known to the App by name, together with the fields and
 * methods that layouts may use. InstallManUI fills the component registry and then adds a content
 * check for the star windows of a level. The strings are the names content is matched by, so they
 * can differ from the C++ names, and changing one means changing the content that uses it.
 */
#include "man/ui/Install.h"

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/object/App.h"
#include "man/dialogs/Dialogs.h"
#include "man/flow/LevelManager.h"
#include "man/flow/SceneAnimCoverManager.h"
#include "man/flow/Scenes.h"
#include "man/ui/Screens.h"
#include "man/ui/ShopItem.h"

namespace pt::man {

namespace {
void RegisterComponents(ComponentRegistry& reg) {
  // Both fields belong to BaseController, whose Awake reads them, but they are listed again for
  // each controller: a controller registered without them could not have them set from content.
  reg.Register<LoadingController>("LoadingController")
      .Field("DontDestroy", &BaseController::DontDestroy)
      .Field("enableSound", &BaseController::enableSound);
  reg.Register<HomeController>("HomeController")
      .Field("DontDestroy", &BaseController::DontDestroy)
      .Field("enableSound", &BaseController::enableSound)
      .Method("Play", &HomeController::Play)
      .Method("Levels", &HomeController::Levels)
      .Method("Shop", &HomeController::Shop)
      .Method("ToDogGame", &HomeController::ToDogGame)
      .Method("ToHub", &HomeController::ToHub);
  // Rows appear only when content and itemTemplate are both set. itemSpacing is the step down from
  // one row to the next, and comingSoonTemplate adds one more row after the sections.
  reg.Register<SectionController>("SectionController")
      .Field("DontDestroy", &BaseController::DontDestroy)
      .Field("enableSound", &BaseController::enableSound)
      .Field("starsTxt", &SectionController::starsTxt)
      .Field("content", &SectionController::content)
      .Field("itemTemplate", &SectionController::itemTemplate)
      .Field("comingSoonTemplate", &SectionController::comingSoonTemplate)
      .Field("itemSpacing", &SectionController::itemSpacing);
  // Setup tests each label and picture before use, so a template may leave some of them out.
  reg.Register<SectionItem>("SectionItem")
      .Field("title", &SectionItem::title)
      .Field("levelRange", &SectionItem::levelRange)
      .Field("progress", &SectionItem::progress)
      .Field("picture", &SectionItem::picture)
      .Field("lockObj", &SectionItem::lockObj)
      .Field("clearedObj", &SectionItem::clearedObj)
      .Method("OnClick", &SectionItem::OnClick);
  // Registered with a "Man" prefix that the class itself does not have; content must use the
  // prefixed name. columns and cell give the grid in which the level items are placed.
  reg.Register<LevelController>("ManLevelController")
      .Field("DontDestroy", &BaseController::DontDestroy)
      .Field("enableSound", &BaseController::enableSound)
      .Field("titleTxt", &LevelController::titleTxt)
      .Field("starsTxt", &LevelController::starsTxt)
      .Field("sectionProgressTxt", &LevelController::sectionProgressTxt)
      .Field("levelProgressTxt", &LevelController::levelProgressTxt)
      .Field("progressFill", &LevelController::progressFill)
      .Field("content", &LevelController::content)
      .Field("itemTemplate", &LevelController::itemTemplate)
      .Field("columns", &LevelController::columns)
      .Field("cell", &LevelController::cell);
  // The length of stars decides how many stars an item can show; starOn and starOff are the
  // pictures for a reached and an unreached one.
  reg.Register<LevelItem>("ManLevelItem")
      .Field("levelTxt", &LevelItem::levelTxt)
      .Field("picture", &LevelItem::picture)
      .Field("lockObj", &LevelItem::lockObj)
      .Field("stars", &LevelItem::stars)
      .Field("starOn", &LevelItem::starOn)
      .Field("starOff", &LevelItem::starOff)
      .Method("OnClick", &LevelItem::OnClick);
  // The windows run in the order Time3, Time2, Time1: the first to pass is the one worth three
  // stars.
  reg.Register<TimeLimit>("TimeLimit")
      .Field("Time1", &TimeLimit::Time1)
      .Field("Time2", &TimeLimit::Time2)
      .Field("Time3", &TimeLimit::Time3);
  // timeLimit may stay empty, as Start then looks for one in the scene. spark moves only when
  // sparkEnd is set too. winPanel, losePanel and winStars serve when the outcome has no dialog
  // template.
  reg.Register<GameController>("GameController")
      .Field("DontDestroy", &BaseController::DontDestroy)
      .Field("enableSound", &BaseController::enableSound)
      .Field("timeLeft", &GameController::timeLeft)
      .Field("progress", &GameController::progress)
      .Field("stars", &GameController::stars)
      .Field("spark", &GameController::spark)
      .Field("sparkEnd", &GameController::sparkEnd)
      .Field("failTry", &GameController::failTry)
      .Field("timeLimit", &GameController::timeLimit)
      .Field("winPanel", &GameController::winPanel)
      .Field("losePanel", &GameController::losePanel)
      .Field("winStars", &GameController::winStars)
      .Method("onSkip", &GameController::onSkip)
      .Method("onMenu", &GameController::onMenu)
      .Method("onReset", &GameController::onReset)
      .Method("onHint", &GameController::onHint)
      .Method("onNext", &GameController::onNext)
      .Method("onHome", &GameController::onHome);
  // Each method ends the level at once through the scene's GameController, the three wins at a
  // time that falls in the wanted star window.
  reg.Register<StandInLevel>("StandInLevel")
      .Field("levelTxt", &StandInLevel::levelTxt)
      .Method("WinThreeStars", &StandInLevel::WinThreeStars)
      .Method("WinTwoStars", &StandInLevel::WinTwoStars)
      .Method("WinOneStar", &StandInLevel::WinOneStar)
      .Method("Fail", &StandInLevel::Fail);
  // Has no fields: its sizes are constants in the code.
  reg.Register<UIAdapter>("UIAdapter");
  reg.Register<ShopItem>("ShopItem")
      .Field("Id", &ShopItem::Id)
      .Field("Max", &ShopItem::Max)
      .Field("ObjTxtVideo", &ShopItem::ObjTxtVideo)
      .Field("ObjTxtGet", &ShopItem::ObjTxtGet)
      .Field("ObjHaveGet", &ShopItem::ObjHaveGet)
      .Field("TxtVideo", &ShopItem::TxtVideo)
      .Field("Btn", &ShopItem::Btn)
      .Method("OnClick", &ShopItem::OnClick);
  // acceptKeyBack makes the Escape key act like a click on the button, as long as no dialog is
  // showing.
  reg.Register<ButtonGoToScene>("ButtonGoToScene")
      .Field("scene", &ButtonGoToScene::scene)
      .Field("acceptKeyBack", &ButtonGoToScene::acceptKeyBack);
}

// A level's star windows divide by their lengths: each must be more than 0.
void CheckTimeLimit(App&, const TemplateNode&, const TemplateComponent& c, std::vector<ContentError>& errors) {
  for (const char* f : {"Time1", "Time2", "Time3"}) {
    auto it = c.fields.find(f);
    // A window that is absent or not a number is taken as 10 seconds here and passes this check; a
    // written 0 or a negative number is reported.
    double v = it != c.fields.end() && it->is_number() ? it->get<double>() : 10.0;
    // The path is extended by the field's name, so the message points at "/Time2" and not just at
    // the component.
    if (!(v > 0)) errors.push_back({c.file, c.jsonPath + "/" + f, "a star window must be more than 0 seconds"});
  }
}
}  // namespace

void InstallManUI(App& app) {
  RegisterComponents(app.GetService<ComponentRegistry>());
  // The service is added only when there is none, so checks that other installers put into an
  // existing one remain.
  if (!app.TryService<ContentCheckers>()) app.AddService<ContentCheckers>();
  app.GetService<ContentCheckers>().AddComponentCheck("TimeLimit", CheckTimeLimit);
}

}  // namespace pt::man
