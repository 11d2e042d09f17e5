#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace pt {

// ---------------------------------------------------------------- canvases

void UISystem::Register(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) != canvases_.end()) return;
  c->registerSequence = nextSequence_++;
  canvases_.push_back(c);
}

void UISystem::Unregister(Canvas* c) { std::erase(canvases_, c); }

Vec2 UISystem::screenSize() const {
  if (auto* in = app_.TryService<Input>()) return {static_cast<float>(in->screenWidth()), static_cast<float>(in->screenHeight())};
  return {static_cast<float>(app_.config().width), static_cast<float>(app_.config().height)};
}

std::vector<Canvas*> UISystem::SortedCanvases() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && (c->overrideSorting || c->isRootCanvas())) out.push_back(c);
  // Camera canvases lie in the world, under every overlay.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->drawnByCameras() != b->drawnByCameras()) return a->drawnByCameras();
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->registerSequence < b->registerSequence;
  });
  return out;
}

namespace {

// Sizes objects with a ContentSizeFitter to what their layout group needs,
// deepest first, so a parent measures children that are already sized.
void FitContent(Transform* t) {
  for (Transform* c : t->children())
    if (c->gameObject()->activeSelf()) FitContent(c);
  GameObject* go = t->gameObject();
  auto* fitter = go->GetComponent<ui::ContentSizeFitter>();
  auto* group = go->GetComponent<ui::LayoutGroup>();
  auto* rt = dynamic_cast<RectTransform*>(t);
  if (!fitter || !group || !rt || !fitter->enabled() || !group->enabled()) return;
  Vec2 need = group->Arrange(false);
  if (fitter->horizontalFit == ui::FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(0, need.x);
  if (fitter->verticalFit == ui::FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(1, need.y);
}

void ArrangeGroups(Transform* t) {
  GameObject* go = t->gameObject();
  if (auto* group = go->GetComponent<ui::LayoutGroup>(); group && group->enabled()) group->Arrange(true);
  for (Transform* c : t->children())
    if (c->gameObject()->activeSelf()) ArrangeGroups(c);
}

}  // namespace

void UISystem::UpdateLayout() {
  Vec2 screen = screenSize();
  for (Canvas* c : canvases_) {
    if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    c->FitScreen(screen);
    FitContent(c->transform());
    ArrangeGroups(c->transform());
    if (auto* rt = c->rectTransform()) rt->RefreshLayout();
  }
}

// ---------------------------------------------------------------- walking the tree

namespace {

struct WalkState {
  float alpha = 1;
  bool blocksRaycasts = true;
  std::vector<const RectTransform*> masks;
};

// Canvas groups and masks above a nested canvas that sorts on its own.
WalkState StateAbove(const Canvas* canvas) {
  WalkState s;
  std::vector<const Transform*> chain;
  for (const Transform* t = canvas->transform()->parent(); t; t = t->parent()) chain.push_back(t);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const GameObject* go = (*it)->gameObject();
    if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
      s.alpha = (g->ignoreParentGroups ? 1 : s.alpha) * g->alphaValue;
      s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    }
    if (auto* m = go->GetComponent<ui::Mask>(); m && m->enabled())
      if (auto* rt = dynamic_cast<const RectTransform*>(*it)) s.masks.push_back(rt);
  }
  return s;
}

float RootScale(const Canvas* canvas) {
  const Canvas* root = canvas;
  for (const Transform* t = canvas->transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return root->scaleFactor();
}

// Visits the graphics of a canvas in drawing order. `enter`/`leave` see each
// object with the state that applies to its graphics.
template <class OnGraphic, class OnMask>
void Walk(Transform* t, const Canvas* canvas, WalkState& s, OnGraphic onGraphic, OnMask onMask) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  if (auto* c = go->GetComponent<Canvas>(); c && c != canvas && c->isActiveAndEnabled() && c->overrideSorting) return;
  float savedAlpha = s.alpha;
  bool savedBlocks = s.blocksRaycasts;
  if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
    s.alpha = (g->ignoreParentGroups ? 1 : s.alpha) * g->alphaValue;
    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
  }
  auto* mask = go->GetComponent<ui::Mask>();
  bool masking = mask && mask->enabled() && dynamic_cast<RectTransform*>(t);
  for (auto& c : go->components())
    if (auto* gr = dynamic_cast<Graphic*>(c.get()); gr && gr->enabled() && !gr->destroyRequested())
      onGraphic(gr, s, masking && !mask->showMaskGraphic);
  if (masking) {
    s.masks.push_back(static_cast<RectTransform*>(t));
    onMask(static_cast<RectTransform*>(t), true);
  }
  for (Transform* c : t->children()) Walk(c, canvas, s, onGraphic, onMask);
  if (masking) {
    s.masks.pop_back();
    onMask(static_cast<RectTransform*>(t), false);
  }
  s.alpha = savedAlpha;
  s.blocksRaycasts = savedBlocks;
}

}  // namespace

std::vector<Graphic*> UISystem::RaycastAll(Vec2 p) {
  std::vector<Graphic*> hits;
  for (Canvas* canvas : SortedCanvases()) {
    WalkState s = StateAbove(canvas);
    Walk(
        canvas->transform(), canvas, s,
        [&](Graphic* g, const WalkState& st, bool) {
          if (!g->raycastTarget || !st.blocksRaycasts || !g->HitTest(p)) return;
          for (auto* m : st.masks)
            if (!m->ContainsWorldPoint(p)) return;
          hits.push_back(g);
        },
        [](RectTransform*, bool) {});
  }
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Graphic* UISystem::Raycast(Vec2 p) {
  auto hits = RaycastAll(p);
  return hits.empty() ? nullptr : hits.front();
}

bool UISystem::IsPointerOverUI() {
  auto* in = app_.TryService<Input>();
  if (!in) return false;
  Vec2 p = in->touchCount() > 0 ? in->GetTouch(0).position : in->mousePosition();
  return Raycast(p) != nullptr;
}

bool IsPointerOverUI(App& app) {
  auto* ui = app.TryService<UISystem>();
  return ui && ui->IsPointerOverUI();
}

// ---------------------------------------------------------------- drawing

void UISystem::Draw(Renderer& r) {
  bool cameras = false;
  for (Camera* c : r.cameras()) cameras = cameras || c->isActiveAndEnabled();
  for (Canvas* canvas : SortedCanvases())
    if (!canvas->drawnByCameras() || !cameras) DrawCanvas(r, canvas);
}

void UISystem::DrawCanvas(Renderer& r, Canvas* canvas) {
  WalkState s = StateAbove(canvas);
  UIDrawContext ctx{r, s.alpha, RootScale(canvas)};
  for (auto* m : s.masks) r.PushClip(m->worldRect());
  Walk(
      canvas->transform(), canvas, s,
      [&](Graphic* g, const WalkState& st, bool hidden) {
        if (hidden) return;
        ctx.alpha = st.alpha;
        g->Draw(ctx);
      },
      [&](RectTransform* m, bool push) {
        if (push) r.PushClip(m->worldRect());
        else r.PopClip();
      });
  for (std::size_t i = 0; i < s.masks.size(); ++i) r.PopClip();
}

void UISystem::OnLateUpdate(App&) { UpdateLayout(); }

void UISystem::OnRender(App& app) {
  if (auto* r = app.TryService<Renderer>(); r && r->ok()) Draw(*r);
}

// ---------------------------------------------------------------- pointer events

namespace {

template <class H, class F> bool ExecuteOn(GameObject* go, F f) {
  if (!go) return false;
  bool any = false;
  std::vector<Ref<Component>> targets;
  for (auto& c : go->components())
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
  for (auto& r : targets)
    if (Component* c = r.get()) {
      f(dynamic_cast<H*>(c));
      any = true;
    }
  return any;
}

template <class H> GameObject* HandlerObject(GameObject* start) {
  for (GameObject* go = start; go; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr)
    for (auto& c : go->components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return go;
  return nullptr;
}

std::vector<GameObject*> Chain(GameObject* go) {
  std::vector<GameObject*> out;
  for (; go; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) out.push_back(go);
  return out;
}

}  // namespace

GameObject* UISystem::HitObject(Vec2 pos) {
  Graphic* g = Raycast(pos);
  return g ? g->gameObject() : nullptr;
}

void UISystem::ProcessHover(Pointer& p, Vec2 pos) {
  PointerEventData& d = p.data;
  GameObject* hit = HitObject(pos);
  GameObject* old = d.pointerEnter.get();
  if (hit == old) return;
  auto oldChain = Chain(old), newChain = Chain(hit);
  GameObject* common = nullptr;
  for (GameObject* g : newChain)
    if (std::find(oldChain.begin(), oldChain.end(), g) != oldChain.end()) {
      common = g;
      break;
    }
  d.pointerEnter = hit;
  std::vector<Ref<GameObject>> exits(oldChain.begin(), oldChain.end()), enters(newChain.begin(), newChain.end());
  for (auto& g : exits) {
    if (g.get() == common) break;
    ExecuteOn<IPointerExitHandler>(g.get(), [&](IPointerExitHandler* h) { h->OnPointerExit(d); });
  }
  for (auto& g : enters) {
    if (g.get() == common) break;
    ExecuteOn<IPointerEnterHandler>(g.get(), [&](IPointerEnterHandler* h) { h->OnPointerEnter(d); });
  }
}

void UISystem::ProcessPress(Pointer& p, Vec2 pos) {
  PointerEventData& d = p.data;
  d.delta = {};
  d.position = d.pressPosition = pos;
  d.dragging = false;
  d.eligibleForClick = true;
  d.used = false;
  ProcessHover(p, pos);
  GameObject* hit = HitObject(pos);
  GameObject* press = HandlerObject<IPointerDownHandler>(hit);
  if (press) ExecuteOn<IPointerDownHandler>(press, [&](IPointerDownHandler* h) { h->OnPointerDown(d); });
  else press = HandlerObject<IPointerClickHandler>(hit);
  d.pointerPress = press;
  GameObject* drag = HandlerObject<IDragHandler>(hit);
  d.pointerDrag = drag;
  if (drag)
    ExecuteOn<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(d); });
  p.down = true;
}

void UISystem::ProcessMove(Pointer& p, Vec2 pos) {
  PointerEventData& d = p.data;
  d.delta = pos - d.position;
  d.position = pos;
  GameObject* drag = d.pointerDrag.get();
  if (!drag) return;
  if (!d.dragging && (pos - d.pressPosition).Length() >= dragThreshold) {
    d.dragging = true;
    ExecuteOn<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(d); });
    // A press that became a drag of something else is no longer a click.
    if (GameObject* press = d.pointerPress.get(); press && press != drag)
      ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
    if (d.pointerPress.get() != drag) d.pointerPress = nullptr;
    d.eligibleForClick = false;
  }
  if (d.dragging) ExecuteOn<IDragHandler>(drag, [&](IDragHandler* h) { h->OnDrag(d); });
}

void UISystem::ProcessRelease(Pointer& p, Vec2 pos) {
  PointerEventData& d = p.data;
  d.delta = pos - d.position;
  d.position = pos;
  GameObject* press = d.pointerPress.get();
  if (press) ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
  GameObject* over = HandlerObject<IPointerClickHandler>(HitObject(pos));
  if (press && d.eligibleForClick && over && over == HandlerObject<IPointerClickHandler>(press)) {
    ++d.clickCount;
    ExecuteOn<IPointerClickHandler>(over, [&](IPointerClickHandler* h) { h->OnPointerClick(d); });
  }
  if (d.dragging)
    if (GameObject* drag = d.pointerDrag.get()) ExecuteOn<IEndDragHandler>(drag, [&](IEndDragHandler* h) { h->OnEndDrag(d); });
  d.dragging = false;
  d.pointerPress = nullptr;
  d.pointerDrag = nullptr;
  p.down = false;
}

void UISystem::OnFrameBegin(App& app) {
  auto* in = app.TryService<Input>();
  if (!in) return;
  UpdateLayout();
  // The mouse is pointer 0 (it also drives touch 0); other fingers by id.
  Pointer& mouse = pointers_[0];
  mouse.data.pointerId = 0;
  Vec2 mp = in->mousePosition();
  if (in->GetMouseButtonDown(0)) ProcessPress(mouse, mp);
  if (mouse.down && !(mp == mouse.data.position)) ProcessMove(mouse, mp);
  if (in->GetMouseButtonUp(0) && mouse.down) ProcessRelease(mouse, mp);
  ProcessHover(mouse, mp);
  for (int i = 0; i < in->touchCount(); ++i) {
    Touch t = in->GetTouch(i);
    if (t.fingerId == 0) continue;
    Pointer& p = pointers_[t.fingerId];
    p.data.pointerId = t.fingerId;
    switch (t.phase) {
      case TouchPhase::Began: ProcessPress(p, t.position); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (p.down && !(t.position == p.data.position)) ProcessMove(p, t.position);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (p.down) ProcessRelease(p, t.position);
        ProcessHover(p, {-1e9f, -1e9f});  // a lifted finger hovers nothing
        pointers_.erase(t.fingerId);
        break;
    }
  }
}

// ---------------------------------------------------------------- install

template <> struct FieldCodec<NineSlice> {
  static constexpr const char* kind = "nine-slice border";
  static bool Read(const json& j, NineSlice& out, FieldContext& ctx) {
    float v[4] = {0, 0, 0, 0};
    if (!ReadFloats(j, v, 4, 4, ctx, "[left, bottom, right, top]")) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
};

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
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
};

namespace {

void RegisterTypes(ComponentRegistry& reg) {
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
  reg.Register<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alphaValue)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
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
  reg.Register<ui::Button>("Button")
      .Field("interactable", &ui::Selectable::interactable)
      .Field("onClick", &ui::Button::onClick)
      .Method("Press", &ui::Button::Press);
  reg.Register<ui::Toggle>("Toggle")
      .Field("interactable", &ui::Selectable::interactable)
      .Property("isOn", &ui::Toggle::isOn, &ui::Toggle::SetIsOnWithoutNotify)
      .Field("graphic", &ui::Toggle::graphic)
      .Field("onValueChanged", &ui::Toggle::onValueChanged);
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
  auto linear = [](auto b) {
    b.Field("padding", &ui::LayoutGroup::padding)
        .Field("childAlignment", &ui::LayoutGroup::childAlignment)
        .Field("spacing", &ui::LinearLayoutGroup::spacing)
        .Field("childControlWidth", &ui::LinearLayoutGroup::childControlWidth)
        .Field("childControlHeight", &ui::LinearLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &ui::LinearLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &ui::LinearLayoutGroup::childForceExpandHeight);
  };
  linear(reg.Register<ui::VerticalLayoutGroup>("VerticalLayoutGroup"));
  linear(reg.Register<ui::HorizontalLayoutGroup>("HorizontalLayoutGroup"));
  reg.Register<ui::GridLayoutGroup>("GridLayoutGroup")
      .Field("padding", &ui::LayoutGroup::padding)
      .Field("childAlignment", &ui::LayoutGroup::childAlignment)
      .Field("cellSize", &ui::GridLayoutGroup::cellSize)
      .Field("spacing", &ui::GridLayoutGroup::spacing)
      .Field("constraint", &ui::GridLayoutGroup::constraint)
      .Field("constraintCount", &ui::GridLayoutGroup::constraintCount);
  reg.Register<ui::ContentSizeFitter>("ContentSizeFitter")
      .Field("horizontalFit", &ui::ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ui::ContentSizeFitter::verticalFit);
}

}  // namespace

void InstallUI(App& app) {
  if (app.TryService<UISystem>()) return;
  InstallTween(app);
  app.AddService<UISystem>(app);
  RegisterTypes(app.GetService<ComponentRegistry>());
}

}  // namespace pt
