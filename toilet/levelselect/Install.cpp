/*
 * Registers the level select's four component types with the app's ComponentRegistry, tying string
 * names to their fields and methods. Whatever refers to these components by name depends on the
 * exact strings, so an odd spelling such as spriteNorml has to stay the same on both sides.
 */
#include "toilet/levelselect/Install.h"

#include "engine/content/Registry.h"
#include "engine/object/App.h"
#include "toilet/levelselect/LevelMenu.h"
#include "toilet/levelselect/SwipeInput.h"

namespace pt::toilet {

void InstallToiletLevelSelect(App& app) {
  ComponentRegistry& reg = app.GetService<ComponentRegistry>();
  reg.Register<LevelMenu>("LevelMenu")
      .Field("canCache", &LevelMenu::canCache)
      .Field("ObjBackBtn", &LevelMenu::ObjBackBtn)
      .Field("TitlePage", &LevelMenu::TitlePage)
      .Field("ObjLevel1", &LevelMenu::ObjLevel1)
      .Field("ObjLevel2", &LevelMenu::ObjLevel2)
      .Field("ObjLevel3", &LevelMenu::ObjLevel3)
      .Field("ObjTipPanel", &LevelMenu::ObjTipPanel)
      .Field("tipBg", &LevelMenu::tipBg)
      .Method("Show", &LevelMenu::Show)
      .Method("Hide", &LevelMenu::Hide)
      .Method("ClosePanel", &LevelMenu::ClosePanel)
      .Method("CloseTipPanel", &LevelMenu::CloseTipPanel);
  // IsUnLock is not registered, since Refesh works it out from the stored marks whenever the
  // button is enabled.
  reg.Register<LevelItem>("LevelItem")
      .Field("Id", &LevelItem::Id)
      .Field("btn", &LevelItem::btn)
      .Field("Img", &LevelItem::Img)
      .Field("ObjLock", &LevelItem::ObjLock)
      .Field("spriteNorml", &LevelItem::spriteNorml)
      .Field("sprietHeight", &LevelItem::sprietHeight)
      .Field("spriteLocked", &LevelItem::spriteLocked)
      .Method("OnClickBtn", &LevelItem::OnClickBtn);
  reg.Register<ToggleItem>("ToggleItem")
      .Field("BtnToggle", &ToggleItem::BtnToggle)
      .Field("Objsign", &ToggleItem::Objsign)
      .Field("Id", &ToggleItem::Id)
      .Method("OnClickToggle", &ToggleItem::OnClickToggle);
  // No fields are needed here: Start derives the swipe threshold from the screen width and Update
  // tracks the rest.
  reg.Register<tamexInputController>("tamexInputController");
}

}  // namespace pt::toilet
