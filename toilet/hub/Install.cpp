/*
 * Makes the hub's components known to the ComponentRegistry: the two delayed close buttons through
 * one shared helper, then the main menu with its widgets, entrance start places and button
 * handlers. InstallToiletHub needs the registry service to be there when it runs. The string names
 * stand apart from the C++ names, so a renamed member keeps its old string until that is changed
 * too.
 */
#include "toilet/hub/Install.h"

#include "engine/content/Registry.h"
#include "engine/object/App.h"
#include "toilet/hub/Buttons.h"
#include "toilet/hub/MainMenu.h"

namespace pt::toilet {

namespace {
// T must derive from DelayedCloseButton, because the field pointer is taken from that base.
// MyBtns1 and MyBtns3 add nothing to it, so one field covers both.
template <class T> void RegisterDelayedClose(ComponentRegistry& reg, const char* name) {
  reg.Register<T>(name).Field("ObjBtnClose", &DelayedCloseButton::ObjBtnClose);
}
}  // namespace

void InstallToiletHub(App& app) {
  ComponentRegistry& reg = app.GetService<ComponentRegistry>();
  RegisterDelayedClose<MyBtns1>(reg, "MyBtns1");
  RegisterDelayedClose<MyBtns3>(reg, "MyBtns3");
  // Runtime state such as hints_ and listening_ is left out, and so are the fixed end places of
  // the entrance, which are constants in the class. PressedNoAdsBtn and PressedRemoveAdsBtn are
  // two names for the same action. MainMenu::Awake already binds OnClickBtnDog and OnClickBtnMan
  // in code, so a button that is also wired to them by name would call its handler twice per
  // press.
  reg.Register<MainMenu>("MainMenu")
      .Field("canCache", &UIMenu::canCache)
      .Field("btnDog", &MainMenu::btnDog)
      .Field("btnMan", &MainMenu::btnMan)
      .Field("noticeSkin", &MainMenu::noticeSkin)
      .Field("noAdsBtn", &MainMenu::noAdsBtn)
      .Field("hintPlay", &MainMenu::hintPlay)
      .Field("levelTxt", &MainMenu::levelTxt)
      .Field("characterAnim", &MainMenu::characterAnim)
      .Field("characterRect", &MainMenu::characterRect)
      .Field("femaleAnim", &MainMenu::femaleAnim)
      .Field("femaleRect", &MainMenu::femaleRect)
      .Field("bubbles", &MainMenu::bubbles)
      .Field("bubbleFemales", &MainMenu::bubbleFemales)
      .Field("playBtn", &MainMenu::playBtn)
      .Field("skinBtn", &MainMenu::skinBtn)
      .Field("levelBtn", &MainMenu::levelBtn)
      .Field("settingBtn", &MainMenu::settingBtn)
      .Field("title", &MainMenu::title)
      .Field("titleLogo", &MainMenu::titleLogo)
      .Field("onMusic", &MainMenu::onMusic)
      .Field("offMusic", &MainMenu::offMusic)
      .Field("onSound", &MainMenu::onSound)
      .Field("offSound", &MainMenu::offSound)
      .Field("onVibrate", &MainMenu::onVibrate)
      .Field("offVibrate", &MainMenu::offVibrate)
      .Field("boardSettingExpand", &MainMenu::boardSettingExpand)
      .Field("musicBtn", &MainMenu::musicBtn)
      .Field("soundBtn", &MainMenu::soundBtn)
      .Field("vibrateBtn", &MainMenu::vibrateBtn)
      .Field("expandSetting", &MainMenu::expandSetting)
      .Field("characterFrom", &MainMenu::characterFrom)
      .Field("skinBtnFrom", &MainMenu::skinBtnFrom)
      .Field("levelBtnFrom", &MainMenu::levelBtnFrom)
      .Field("titleFrom", &MainMenu::titleFrom)
      .Field("logoFrom", &MainMenu::logoFrom)
      .Method("Show", &MainMenu::Show)
      .Method("Hide", &MainMenu::Hide)
      .Method("PressedPlayBtn", &MainMenu::PressedPlayBtn)
      .Method("PressedSkinBtn", &MainMenu::PressedSkinBtn)
      .Method("PressedLevelMenu", &MainMenu::PressedLevelMenu)
      .Method("PressedSettingBtn", &MainMenu::PressedSettingBtn)
      .Method("PressedMusicBtn", &MainMenu::PressedMusicBtn)
      .Method("PressedSoundBtn", &MainMenu::PressedSoundBtn)
      .Method("PressedVibrateBtn", &MainMenu::PressedVibrateBtn)
      .Method("PressedNoAdsBtn", &MainMenu::PressedNoAdsBtn)
      .Method("PressedRemoveAdsBtn", &MainMenu::PressedRemoveAdsBtn)
      .Method("OnClickBtnDog", &MainMenu::OnClickBtnDog)
      .Method("OnClickBtnMan", &MainMenu::OnClickBtnMan)
      .Method("HintPlay", &MainMenu::HintPlay);
}

}  // namespace pt::toilet
