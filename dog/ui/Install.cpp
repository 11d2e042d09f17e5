#include "dog/ui/Install.h"

#include "dog/ui/AnimatedButton2.h"
#include "dog/ui/CanvasAdapter2.h"
#include "dog/ui/EconomyMenu2.h"
#include "dog/ui/FadeMenu2.h"
#include "dog/ui/NoticePanel2.h"
#include "dog/ui/RatePanel2.h"
#include "dog/ui/UIElement2.h"
#include "dog/ui/UIManager2.h"
#include "dog/ui/UIMenu2.h"
#include "engine/content/Content.h"
#include "engine/object/App.h"

namespace pt::dog {

namespace {

// The pieces every dog panel is made of: the base, buttons, the canvas fit,
// the coin display, the fade, the notice and rate popups, looping animations.
void RegisterBase(ComponentRegistry& reg) {
  reg.Register<UIMenu2>("UIMenu2").Field("canCache", &UIMenu2::canCache);
  reg.Register<AnimatedButton2>("AnimatedButton2")
      .Field("interactable", &ui::Selectable::interactable)
      .Field("onClick", &AnimatedButton2::m_OnClick)
      .Field("tf", &AnimatedButton2::tf)
      .Method("Press", &AnimatedButton2::Press);
  reg.Register<CanvasAdapter2>("CanvasAdapter2")
      .Field("canvasScaler", &CanvasAdapter2::canvasScaler)
      .Field("canvas", &CanvasAdapter2::canvas)
      .Field("scaler", &CanvasAdapter2::scaler);
  reg.Register<EconomyMenu2>("EconomyMenu2")
      .Field("coinText", &EconomyMenu2::coinText)
      .Field("coinImg", &EconomyMenu2::coinImg)
      .Field("coinTemplate", &EconomyMenu2::coinTemplate)
      .Field("coin_vfx", &EconomyMenu2::coin_vfx);
  reg.Register<TransitionUI2>("TransitionUI2")
      .Field("anim", &TransitionUI2::anim)
      .Method("EndFadeIn", &TransitionUI2::EndFadeIn);
  reg.Register<FadeMenu2>("FadeMenu2")
      .Field("fadeMenu", &FadeMenu2::fadeMenu)
      .Field("blockObj", &FadeMenu2::blockObj)
      .Field("transitionUI", &FadeMenu2::transitionUI);
  reg.Register<NoticePanel2>("NoticePanel2")
      .Field("canCache", &NoticePanel2::canCache)
      .Field("contentTxt", &NoticePanel2::contentTxt)
      .Field("popup", &NoticePanel2::popup)
      .Field("bg", &NoticePanel2::bg)
      .Method("Hide", &NoticePanel2::Hide);
  reg.Register<RatePanel2>("RatePanel2")
      .Field("canCache", &RatePanel2::canCache)
      .Field("stars", &RatePanel2::stars)
      .Field("scoreRate", &RatePanel2::scoreRate)
      .Field("popup", &RatePanel2::popup)
      .Field("bg", &RatePanel2::bg)
      .Method("PressedRateBtn", &RatePanel2::PressedRateBtn)
      .Method("Hide", &RatePanel2::Hide);
  reg.Register<RateStar2>("RateStar2").Field("score", &RateStar2::score).Method("Pressed", &RateStar2::Pressed);
  reg.Register<UIElement2>("UIElement2")
      .Field("duration", &UIElement2::duration)
      .Field("delay", &UIElement2::delay)
      .Field("element", &UIElement2::element)
      .Field("anim", &UIElement2::anim);
  reg.Register<UIManager2>("UIManager2")
      .Field("mainMenu", &UIManager2::mainMenu)
      .Field("ingameMenu", &UIManager2::ingameMenu)
      .Field("parentUI1", &UIManager2::parentUI1)
      .Field("parentUI2", &UIManager2::parentUI2)
      .Field("contentIngame", &UIManager2::contentIngame)
      .Field("economyObj", &UIManager2::economyObj)
      .Method("ShowRateMenu", &UIManager2::ShowRateMenuFromScene);
}

}  // namespace

void InstallDogUI(App& app) { RegisterBase(app.GetService<ComponentRegistry>()); }

}  // namespace pt::dog
