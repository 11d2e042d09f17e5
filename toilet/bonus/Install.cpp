/*
 * Makes the bonus and rating components known to the ComponentRegistry, tying each type, field and
 * method to a string name. InstallToiletBonus needs the registry service to be there when it runs.
 * The names are plain strings, so renaming a C++ member does not change them.
 */
#include "toilet/bonus/Install.h"

#include "engine/content/Registry.h"
#include "engine/object/App.h"
#include "toilet/bonus/DailyBonusMenu.h"
#include "toilet/bonus/RatePanel.h"

namespace pt::toilet {

void InstallToiletBonus(App& app) {
  ComponentRegistry& reg = app.GetService<ComponentRegistry>();
  // DayUI adds no members of its own; these pointers reach what it inherits from DayCard.
  reg.Register<DayUI>("DayUI")
      .Field("checkedObj", &DayUI::checkedObj)
      .Field("currentObj", &DayUI::currentObj)
      .Method("OnClaimed", &DayUI::OnClaimed)
      .Method("OnClaimable", &DayUI::OnClaimable)
      .Method("OnUnclaimable", &DayUI::OnUnclaimable)
      .Method("Claimed", &DayUI::Claimed);
  // The private listening_ flag stays out: it is runtime state that Awake sets itself.
  reg.Register<DailyToggle>("DailyToggle")
      .Field("BtnToggle", &DailyToggle::BtnToggle)
      .Field("ObjSign", &DailyToggle::ObjSign)
      .Field("ObjBtnClain", &DailyToggle::ObjBtnClain)
      .Field("ObjBtnClain3", &DailyToggle::ObjBtnClain3)
      .Field("IsSelect", &DailyToggle::IsSelect)
      .Method("OnClickBtnToogle", &DailyToggle::OnClickBtnToogle);
  // Claim is private and not registered, so a claim by name goes through one of the two Pressed
  // methods. The size of rewards is fixed by kDays.
  reg.Register<DailyBonusMenu>("DailyBonusMenu")
      .Field("canCache", &DailyBonusMenu::canCache)
      .Field("bg", &DailyBonusMenu::bg)
      .Field("popup", &DailyBonusMenu::popup)
      .Field("blockUI", &DailyBonusMenu::blockUI)
      .Field("dayUIs", &DailyBonusMenu::dayUIs)
      .Field("vfx_collect", &DailyBonusMenu::vfx_collect)
      .Field("rewards", &DailyBonusMenu::rewards)
      .Field("videoFactor", &DailyBonusMenu::videoFactor)
      .Method("Show", &DailyBonusMenu::Show)
      .Method("Hide", &DailyBonusMenu::Hide)
      .Method("PressedClaimBtn", &DailyBonusMenu::PressedClaimBtn)
      .Method("PressedClaimBtn3", &DailyBonusMenu::PressedClaimBtn3);
  reg.Register<RatePanel>("RatePanel")
      .Field("canCache", &RatePanel::canCache)
      .Field("popup", &RatePanel::popup)
      .Field("stars", &RatePanel::stars)
      .Field("bg", &RatePanel::bg)
      .Field("scoreRate", &RatePanel::scoreRate)
      .Method("Show", &RatePanel::Show)
      .Method("Hide", &RatePanel::Hide)
      .Method("PressedRateBtn", &RatePanel::PressedRateBtn);
  // Like the panel, RateStar declares no fields itself; score and Pressed come from RateStarOf.
  reg.Register<RateStar>("RateStar").Field("score", &RateStar::score).Method("Pressed", &RateStar::Pressed);
}

}  // namespace pt::toilet
