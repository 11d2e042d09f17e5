// Installing the interface: the system itself and the component types (with
// their fields) that templates may name.
#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UISystem.h"

namespace pt {

// A nine-slice border is written as four numbers in the order left, bottom, right, top. That is
// not the order padding uses: in [4, 8, 6, 2] the 8 is the bottom edge, while as padding it would
// be the right one.
template <> struct FieldCodec<NineSlice> {
  static constexpr const char* kind = "nine-slice border";
  static bool Read(const json& j, NineSlice& out, FieldContext& ctx) {
    float v[4] = {0, 0, 0, 0};
    // The numbers are read into a local array first, so a failed read leaves `out` as it was.
    if (!ReadFloats(j, v, 4, 4, ctx, "[left, bottom, right, top]")) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
};

// Padding takes either one number for all sides or four. So 12 gives 12 on every side, and [10,
// 20, 5, 0] gives left 10, right 20, top 5, bottom 0.
template <> struct FieldCodec<ui::Padding> {
  static constexpr const char* kind = "padding";
  static bool Read(const json& j, ui::Padding& out, FieldContext& ctx) {
    if (j.is_number()) {
      float p = j.get<float>();
      out = {p, p, p, p};
      return true;
    }
    float v[4] = {0, 0, 0, 0};
    if (!ReadFloats(j, v, 4, 4, ctx, "a number or [left, right, top, bottom]")) return false;
    // The braces fill Padding by the declaration order of its members, so reordering those members
    // would silently change what a template's list means.
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
};

namespace {

// The strings are the names templates use, so changing one breaks the templates that name it,
// while a C++ member can be renamed freely. Field binds a data member directly; Property goes
// through a getter and a setter, for values that need work or a different rule when written.
void RegisterTypes(ComponentRegistry& reg) {
  // All of these are properties because the stored values are private and a write must also place
  // the rectangle again. The setters for anchors, pivot and sizeDelta skip that work when the
  // value is unchanged.
  reg.Register<RectTransform>("RectTransform")
      .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
      .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
      .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin)
      .Property("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax);
  reg.Register<Canvas>("Canvas")
      .Field("renderMode", &Canvas::renderMode)
      .Field("sortingLayerName", &Drawable::sortingLayerName)
      .Field("sortingOrder", &Drawable::sortingOrder)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("worldCamera", &Canvas::worldCamera);
  reg.Register<CanvasScaler>("CanvasScaler")
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("scaleFactor", &CanvasScaler::scaleFactor);
  // The template name "alpha" is bound to the member alphaValue; the two differ here, so search
  // for both when changing it.
  reg.Register<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alphaValue)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  // color and raycastTarget are members of the Graphic base, listed here and again for Label, so a
  // new Graphic field has to be added to both lists.
  reg.Register<ui::Image>("Image")
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Field("sprite", &ui::Image::sprite)
      .Field("imageType", &ui::Image::type)  // "type" names the component in templates
      .Field("fillMethod", &ui::Image::fillMethod)
      .Field("fillOrigin", &ui::Image::fillOrigin)
      .Field("fillClockwise", &ui::Image::fillClockwise)
      .Property("fillAmount", &ui::Image::fillAmount, &ui::Image::SetFillAmount)
      .Field("preserveAspect", &ui::Image::preserveAspect)
      .Field("border", &ui::Image::border)
      .Field("pixelsPerUnitMultiplier", &ui::Image::pixelsPerUnitMultiplier);
  // The texture of an Image is made at run time; templates name sprites.
  reg.Register<ui::Label>("Label")
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Field("text", &ui::Label::text)
      .Field("fontSize", &ui::Label::fontSize)
      .Field("alignment", &ui::Label::alignment)
      .Field("wrap", &ui::Label::wrap)
      .Field("outlineWidth", &ui::Label::outlineWidth)
      .Field("outlineColor", &ui::Label::outlineColor)
      .Field("lineSpacing", &ui::Label::lineSpacing);
  // Registering Press as a method lets a template's event list call it by name, for example
  // {"target": "#Ok", "method": "Press"}.
  reg.Register<ui::Button>("Button")
      .Field("interactable", &ui::Selectable::interactable)
      .Field("onClick", &ui::Button::onClick)
      .Method("Press", &ui::Button::Press);
  reg.Register<ui::Toggle>("Toggle")
      .Field("interactable", &ui::Selectable::interactable)
      .Property("isOn", &ui::Toggle::isOn, &ui::Toggle::SetIsOnWithoutNotify)
      .Field("graphic", &ui::Toggle::graphic)
      .Field("onValueChanged", &ui::Toggle::onValueChanged);
  // The value is stored raw because fields may arrive in any order. With value 3 read before
  // maxValue 10, a clamping setter would cut it to the default maximum of 1; the raw setter keeps
  // 3, and value() applies the range when it is read.
  reg.Register<ui::Slider>("Slider")
      .Field("interactable", &ui::Selectable::interactable)
      .Field("fillRect", &ui::Slider::fillRect)
      .Field("handleRect", &ui::Slider::handleRect)
      .Field("direction", &ui::Slider::direction)
      .Field("minValue", &ui::Slider::minValue)
      .Field("maxValue", &ui::Slider::maxValue)
      .Field("wholeNumbers", &ui::Slider::wholeNumbers)
      .Property("value", &ui::Slider::value, &ui::Slider::SetValueRaw)
      .Field("onValueChanged", &ui::Slider::onValueChanged);
  reg.Register<ui::ScrollRect>("ScrollRect")
      .Field("content", &ui::ScrollRect::content)
      .Field("viewport", &ui::ScrollRect::viewport)
      .Field("horizontal", &ui::ScrollRect::horizontal)
      .Field("vertical", &ui::ScrollRect::vertical)
      .Field("movementType", &ui::ScrollRect::movementType)
      .Field("elasticity", &ui::ScrollRect::elasticity)
      .Field("inertia", &ui::ScrollRect::inertia)
      .Field("decelerationRate", &ui::ScrollRect::decelerationRate);
  reg.Register<ui::Mask>("Mask").Field("showMaskGraphic", &ui::Mask::showMaskGraphic);
  // The row and the column share all their fields, so one list serves both. The parameter is auto
  // so the same lambda accepts the builder of either type.
  auto linear = [](auto b) {
    b.Field("padding", &ui::LayoutGroup::padding)
        .Field("childAlignment", &ui::LayoutGroup::childAlignment)
        .Field("spacing", &ui::LinearLayoutGroup::spacing)
        .Field("childControlWidth", &ui::LinearLayoutGroup::childControlWidth)
        .Field("childControlHeight", &ui::LinearLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &ui::LinearLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &ui::LinearLayoutGroup::childForceExpandHeight);
  };
  // The direction is not a field: each class fixes it in its constructor, so a template chooses it
  // by the component's name.
  linear(reg.Register<ui::VerticalLayoutGroup>("VerticalLayoutGroup"));
  linear(reg.Register<ui::HorizontalLayoutGroup>("HorizontalLayoutGroup"));
  // The grid cannot use the shared list: its spacing is a Vec2, one gap per axis, where the linear
  // groups have a single float, and it has no childControl or childForceExpand fields.
  reg.Register<ui::GridLayoutGroup>("GridLayoutGroup")
      .Field("padding", &ui::LayoutGroup::padding)
      .Field("childAlignment", &ui::LayoutGroup::childAlignment)
      .Field("cellSize", &ui::GridLayoutGroup::cellSize)
      .Field("spacing", &ui::GridLayoutGroup::spacing)
      .Field("constraint", &ui::GridLayoutGroup::constraint)
      .Field("constraintCount", &ui::GridLayoutGroup::constraintCount);
  // Fitting takes effect only when the same object also has an enabled layout group to measure.
  // Both axes start Unconstrained, so a template must ask for PreferredSize on each axis it wants
  // sized.
  reg.Register<ui::ContentSizeFitter>("ContentSizeFitter")
      .Field("horizontalFit", &ui::ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ui::ContentSizeFitter::verticalFit);
}

}  // namespace

// Calling this again does nothing: the UISystem service itself serves as the mark that the
// interface is installed, so the types are not registered twice.
void InstallUI(App& app) {
  if (app.TryService<UISystem>()) return;
  InstallTween(app);
  // The system keeps a reference to the app passed here, so it must not be used after the app is
  // gone.
  app.AddService<UISystem>(app);
  // The registry has to exist by now, which is why InstallContent must run before this function.
  RegisterTypes(app.GetService<ComponentRegistry>());
}

}  // namespace pt
