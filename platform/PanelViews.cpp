/*
 * Builds the placeholder advert, settings and toast views in code, and updates them afterwards.
 * BuildPhoneScreen makes one persistent canvas and hangs a holder for each panel under it; the
 * holder's component shows and hides the child "Panel", which starts hidden. Button handlers reach
 * that component through a Ref and test it first, so a click after its destruction does nothing.
 * The toast has a canvas of its own, and ApplyToastView depends on the panel that BuildToastView
 * stores.
 */
#include "platform/PanelViews.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "platform/Panels.h"
#include "platform/ToastMgr.h"

namespace pt {

namespace {

// The app's flat palette: a dark outline colour and bright fills.
const Color kInk{0.17f, 0.18f, 0.26f, 1};
const Color kNight{0.12f, 0.11f, 0.24f, 1};
const Color kSky{0.31f, 0.71f, 0.96f, 1};
const Color kGrass{0.36f, 0.80f, 0.38f, 1};
const Color kCoral{0.96f, 0.42f, 0.36f, 1};
const Color kSun{1.00f, 0.82f, 0.25f, 1};
const Color kGrape{0.62f, 0.44f, 0.92f, 1};
const Color kPink{1.00f, 0.50f, 0.72f, 1};
const Color kCream{1.00f, 0.97f, 0.90f, 1};
const Color kWhite{1, 1, 1, 1};
constexpr const char* kRound = "Sprites/Platform/RoundPanel";
constexpr const char* kCircle = "Sprites/Platform/Circle";
// Placeholder adverts draw over every screen of the games.
constexpr int kPhoneScreenOrder = 30000;
constexpr int kToastOrder = 30100;

RectTransform* NewRect(App& app, const std::string& name, Transform* parent) {
  GameObject* go = app.CreateGameObject(name, parent);
  return go->AddComponent<RectTransform>();
}

// Anchors on opposite corners with zero offsets make the rectangle follow its parent's size.
void Stretch(RectTransform* rt) {
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetOffsetMin({0, 0});
  rt->SetOffsetMax({0, 0});
}

// Places a rectangle by its centre in 1080 x 1920 canvas units from the bottom left.
void Place(RectTransform* rt, Vec2 centre, Vec2 size) {
  // Both anchors sit on the parent's bottom left corner, so the size delta is the full size and
  // the centre is measured within the parent. For a child of a card the coordinates are therefore
  // the card's, not the screen's.
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(centre);
}

ui::Image* Fill(RectTransform* rt, Color color, const char* sprite = nullptr) {
  auto* img = rt->gameObject()->AddComponent<ui::Image>();
  img->color = color;
  // A sprite given here is sliced with 36-unit borders, so rounded corners keep their shape at any
  // card size. Pictures that must scale as a whole, such as the play sign and the round badge,
  // call SetSprite on the result instead.
  if (sprite) {
    img->SetSprite(sprite);
    img->type = ui::ImageType::Sliced;
    img->border = {36, 36, 36, 36};
  }
  return img;
}

ui::Label* Text(App& app, Transform* parent, const std::string& text, float size, Color color = kWhite) {
  RectTransform* rt = NewRect(app, "Text", parent);
  Stretch(rt);
  auto* label = rt->gameObject()->AddComponent<ui::Label>();
  label->text = text;
  label->fontSize = size;
  label->color = color;
  label->alignment = ui::TextAnchor::MiddleCenter;
  // Only white text gets the dark outline, which keeps it readable on bright fills; text in kInk
  // would merge with an outline of its own colour.
  label->outlineWidth = color == kWhite ? 6 : 0;
  label->outlineColor = kInk;
  return label;
}

RectTransform* Card(App& app, const std::string& name, Transform* parent, Vec2 centre, Vec2 size, Color color) {
  RectTransform* rt = NewRect(app, name, parent);
  Place(rt, centre, size);
  Fill(rt, color, kRound);
  return rt;
}

// The label is a child stretched over the card, while the Button sits on the card itself beside
// its Image.
ui::Button* NewButton(App& app, const std::string& name, Transform* parent, Vec2 centre, Vec2 size, Color color,
                      const std::string& text, float textSize, std::function<void()> onClick) {
  RectTransform* rt = Card(app, name, parent, centre, size, color);
  Text(app, rt, text, textSize);
  auto* button = rt->gameObject()->AddComponent<ui::Button>();
  button->onClick.AddListener(std::move(onClick));
  return button;
}

// The holder carries the panel component (always active, listening); its
// child "Panel" is what shows and hides.
template <class T> T* NewHolder(App& app, GameObject* root, const char* name, RectTransform*& panelOut) {
  RectTransform* holder = NewRect(app, name, root->transform());
  Stretch(holder);
  panelOut = NewRect(app, "Panel", holder);
  Stretch(panelOut);
  panelOut->gameObject()->SetActive(false);
  T* c = holder->gameObject()->AddComponent<T>();
  // Set only after AddComponent returns, so code of the component that runs during that call can't
  // use the panel yet.
  c->panel = Ref<GameObject>(panelOut->gameObject());
  return c;
}

void BuildRewardVideo(App& app, GameObject* root) {
  RectTransform* panel = nullptr;
  auto* video = NewHolder<UiCanvas_RewardVideo>(app, root, "UiCanvas_RewardVideo", panel);
  Fill(panel, kNight);  // full screen: nothing of the game shows or takes the finger
  Ref<UiCanvas_RewardVideo> self(video);

  RectTransform* screen = Card(app, "Video", panel, {540, 1330}, {920, 820}, kSky);
  RectTransform* play = NewRect(app, "Play", screen);
  // Centred across the card: 460 is half of its width of 920.
  Place(play, {460, 500}, {260, 260});
  Fill(play, kWhite)->SetSprite("Sprites/Platform/Play");
  RectTransform* caption = NewRect(app, "Caption", screen);
  Place(caption, {460, 190}, {860, 200});
  Text(app, caption, "Rewarded video\n激励视频", 72);

  RectTransform* badge = NewRect(app, "Countdown", panel);
  Place(badge, {930, 1810}, {190, 190});
  Fill(badge, kSun)->SetSprite(kCircle);
  // "15" is only the starting text; SetCountdown overwrites it through this reference.
  video->countdownLabel = Ref<ui::Label>(Text(app, badge, "15", 84));

  NewButton(app, "WatchToEnd", panel, kWatchToEndButton, {820, 190}, kGrass, "Watch to the end", 72, [self] {
    if (self) self->WatchToEnd();
  });
  NewButton(app, "CloseEarly", panel, kCloseEarlyButton, {820, 170}, kCoral, "Close early", 64, [self] {
    if (self) self->CloseEarly();
  });
}

void BuildInterstitial(App& app, GameObject* root) {
  RectTransform* panel = nullptr;
  auto* inters = NewHolder<UiCanvas_Inters>(app, root, "UiCanvas_Inters", panel);
  Fill(panel, Color{kNight.r, kNight.g, kNight.b, 0.85f});
  Ref<UiCanvas_Inters> self(inters);
  RectTransform* card = Card(app, "Card", panel, {540, 960}, {880, 1240}, kSun);
  Text(app, card, "Interstitial ad\n插屏广告", 80, kInk);
  // A child of the panel, not of the card, so its position is in screen units; being added after
  // the card, it draws over it.
  NewButton(app, "Close", panel, kIntersCloseButton, {150, 150}, kCoral, "X", 80, [self] {
    if (self) self->CloseAd();
  });
}

// The panel has no fill, so only the strip from y 10 to 190 and its close button cover the game.
// The close button spans y 125 to 215 and overlaps the strip, so it must be added second to draw
// on top.
void BuildBanner(App& app, GameObject* root) {
  RectTransform* panel = nullptr;
  auto* banner = NewHolder<UiCanvas_Banner>(app, root, "UiCanvas_Banner", panel);
  Ref<UiCanvas_Banner> self(banner);
  NewButton(app, "Banner", panel, {540, 100}, {1060, 180}, kGrape, "Banner ad  横幅广告", 60, [self] {
    if (self) self->ClickAd();
  });
  NewButton(app, "Close", panel, {1000, 170}, {90, 90}, kCoral, "x", 56, [self] {
    if (self) self->CloseAd();
  });
}

// The card covers y 200 to 840, above the banner strip. It has no button, so the player can't
// close it from this view.
void BuildBigNative(App& app, GameObject* root) {
  RectTransform* panel = nullptr;
  NewHolder<UiCanvas_BigNative>(app, root, "UiCanvas_BigNative", panel);
  RectTransform* card = Card(app, "Card", panel, {540, 520}, {940, 640}, kPink);
  Text(app, card, "Native ad\n原生广告", 76);
}

void BuildIcon(App& app, GameObject* root) {
  RectTransform* panel = nullptr;
  NewHolder<UiCanvas_Icon>(app, root, "UiCanvas_Icon", panel);
  // PlaceIcon finds this object by the name "Icon", so the two must change together. It starts at
  // the centre of the canvas.
  RectTransform* icon = Card(app, "Icon", panel, {540, 960}, {190, 190}, kSun);
  Text(app, icon, "AD", 72, kInk);
}

void BuildSetting(App& app, GameObject* root) {
  RectTransform* panel = nullptr;
  auto* setting = NewHolder<UiCanvas_Setting>(app, root, "UiCanvas_Setting", panel);
  Ref<UiCanvas_Setting> self(setting);
  Fill(panel, Color{kNight.r, kNight.g, kNight.b, 0.85f});
  RectTransform* card = Card(app, "Card", panel, {540, 1000}, {860, 700}, kCream);
  Text(app, card, "Settings\n设置", 84, kInk);
  // The card ends at y 650 and this button reaches up to 640, so it sits just below the card.
  NewButton(app, "Close", panel, {540, 560}, {520, 160}, kCoral, "Close", 64, [self] {
    if (self) self->Close();
  });
}

}  // namespace

GameObject* BuildPhoneScreen(App& app) {
  RectTransform* root = NewRect(app, "PhoneScreen", nullptr);
  app.DontDestroyOnLoad(root->gameObject());
  auto* canvas = root->gameObject()->AddComponent<Canvas>();
  canvas->sortingOrder = kPhoneScreenOrder;
  root->gameObject()->AddComponent<CanvasScaler>();
  GameObject* go = root->gameObject();
  // Later siblings draw on top: banner and native under the full-screen ones.
  BuildBanner(app, go);
  BuildBigNative(app, go);
  BuildIcon(app, go);
  BuildSetting(app, go);
  BuildInterstitial(app, go);
  BuildRewardVideo(app, go);
  return go;
}

void BuildToastView(ToastMgr& toast) {
  App& app = toast.app();
  // The toast's own canvas, so it shows over every screen and every advert.
  RectTransform* root = NewRect(app, "ToastCanvas", toast.transform());
  auto* canvas = root->gameObject()->AddComponent<Canvas>();
  canvas->sortingOrder = kToastOrder;
  root->gameObject()->AddComponent<CanvasScaler>();
  RectTransform* panel = Card(app, "Toast", root, {540, 620}, {820, 170}, kInk);
  // One group on the card fades its image and its text together; ApplyToastView writes the alpha
  // here.
  panel->gameObject()->AddComponent<CanvasGroup>();
  panel->GetComponent<ui::Image>()->raycastTarget = false;  // a notice never takes the finger
  Text(app, panel, "", 60);
  toast.panel = Ref<GameObject>(panel->gameObject());
}

void ApplyToastView(ToastMgr& toast, float alpha) {
  // Without a built view there is nothing to update, so the call is ignored.
  if (!toast.panel) return;
  if (auto* group = toast.panel->GetComponent<CanvasGroup>()) group->alphaValue = alpha;
  if (auto* label = toast.panel->GetComponentInChildren<ui::Label>(true)) label->text = toast.toastText;
}

// Factors are fractions of the 1080 x 1920 canvas from the bottom left: {0.5, 0.25} puts the
// centre at {540, 480}. They are not clamped, so a factor of 1 leaves half of the icon outside the
// canvas.
void PlaceIcon(UiCanvas_Icon& icon, Vec2 factors) {
  if (!icon.panel) return;
  if (auto* rt = dynamic_cast<RectTransform*>(icon.panel->transform()->Find("Icon")))
    rt->SetAnchoredPosition({factors.x * 1080, factors.y * 1920});
}

// Rounds up, so 14.2 shows 15 and 0.2 still shows 1; the badge reaches 0 only when no time is
// left.
void SetCountdown(UiCanvas_RewardVideo& video, float secondsLeft) {
  if (auto* label = video.countdownLabel.get()) label->text = fmt::format("{}", static_cast<int>(std::ceil(secondsLeft)));
}

// When the component's object has no Button, the handler is dropped without a log line.
void BindClick(Component& c, std::function<void()> onClick) {
  if (auto* button = c.GetComponent<ui::Button>()) button->onClick.AddListener(std::move(onClick));
}

void BindToggle(Component& c, std::function<void(bool)> onChange) {
  if (auto* toggle = c.GetComponent<ui::Toggle>()) toggle->onValueChanged.AddListener(std::move(onChange));
}

}  // namespace pt
