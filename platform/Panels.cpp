/*
 * Draws the simulated phone's adverts and dialogs, and switches tabbed pages, all driven by client
 * events. A panel registers on the bus in Awake and answers its events by showing or hiding its
 * child object. Buttons on an advert report the player's choice to the PhoneSimulator, which owns
 * the advert's state; the video and interstitial panels also check that state each frame. Tabs and
 * pages know nothing of each other and meet only through ShowPagePanel and a shared index.
 */
#include "platform/Panels.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "engine/content/Registry.h"
#include "engine/object/App.h"
#include "engine/object/GameObject.h"
#include "platform/PanelViews.h"
#include "platform/PhoneSimulator.h"
#include "platform/Platform.h"

namespace pt {

namespace {
EventManager& Bus(App& app) { return app.GetService<EventManager>(); }
}  // namespace

// ---- PlaceholderPanel -------------------------------------------------------

void PlaceholderPanel::Awake() {
  for (auto type : Events()) Bus(app()).RegisterClientEventListener(type, this);
}

// Asks the bus about each event separately, so calling this on a panel that is still registered
// adds no second registration.
void PlaceholderPanel::EnsureListening() {
  auto& bus = Bus(app());
  for (auto type : Events())
    if (!bus.IsRegistered(type, this)) bus.RegisterClientEventListener(type, this);
}

// The bus was given a plain `this`, so the registration has to end before the component does.
void PlaceholderPanel::OnDestroy() {
  for (auto type : Events()) Bus(app()).UnRegisterClientEventListener(type, this);
}

void PlaceholderPanel::Show() {
  if (!panel) return;
  panel->SetActive(true);
  // Moved behind its siblings in the order, so the panel shown last comes after the ones already
  // open.
  panel->transform()->SetAsLastSibling();
}

void PlaceholderPanel::Close() {
  if (panel) panel->SetActive(false);
}

bool PlaceholderPanel::shown() const { return panel && panel->activeSelf(); }

// Null when the app has no PlatformServices or no simulator runs, as on the NoAd and Ios channels;
// callers have to check.
PhoneSimulator* PlaceholderPanel::phone() const {
  auto* services = app().TryService<PlatformServices>();
  return services ? services->phone() : nullptr;
}

// ---- the six panels ---------------------------------------------------------

void UiCanvas_Icon::OnClientEventHandler(ClientEventType type, const ClientEventParams& params) {
  // Handled before the parameters are read, because hiding needs no position.
  if (type == ClientEventType::HiddenIcon) return Close();
  // Positions outside the screen are pulled to its edge: 1.2 and -0.1 become 1 and 0.
  factors = {std::clamp(ParamAt<float>(params, 0), 0.0f, 1.0f), std::clamp(ParamAt<float>(params, 1), 0.0f, 1.0f)};
  PlaceIcon(*this, factors);
  Show();
}

void UiCanvas_Setting::OnClientEventHandler(ClientEventType, const ClientEventParams&) { Show(); }

void UiCanvas_RewardVideo::OnClientEventHandler(ClientEventType, const ClientEventParams&) { Show(); }

void UiCanvas_RewardVideo::Update() {
  if (!shown()) return;
  auto* sim = phone();
  // A video can also end without a button here, through the simulator's countdown, so the panel
  // follows the simulator's state and keeps no timer of its own.
  if (!sim || !sim->videoOnScreen()) return Close();
  SetCountdown(*this, sim->videoSecondsLeft());
}

// Closes the panel even without a simulator; the simulator, when there is one, hears first that
// the video was watched to its end.
void UiCanvas_RewardVideo::WatchToEnd() {
  if (auto* sim = phone()) sim->FinishVideo(true);
  Close();
}

void UiCanvas_RewardVideo::CloseEarly() {
  if (auto* sim = phone()) sim->FinishVideo(false);
  Close();
}

void UiCanvas_Inters::OnClientEventHandler(ClientEventType, const ClientEventParams&) { Show(); }

void UiCanvas_Inters::Update() {
  auto* sim = phone();
  // Closes as soon as the simulator shows something other than an interstitial, or is gone, so the
  // panel can't outlast its advert.
  if (shown() && (!sim || sim->adOnScreen() != PhoneSimulator::AdOnScreen::Interstitial)) Close();
}

void UiCanvas_Inters::CloseAd() {
  if (auto* sim = phone()) sim->CloseInterstitial();
  Close();
}

void UiCanvas_BigNative::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
  if (type == ClientEventType::OpenBigNative) Show();
  else Close();
}

void UiCanvas_Banner::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
  if (type == ClientEventType::OpenBanner) Show();
  else Close();
}

void UiCanvas_Banner::CloseAd() {
  if (auto* sim = phone()) sim->CloseBanner();
  Close();
}

// Only reports the click; the banner panel stays open until HiddenBanner or CloseAd.
void UiCanvas_Banner::ClickAd() {
  if (auto* sim = phone()) sim->ClickBanner();
}

// ---- BtnPage, ToogleHelper --------------------------------------------------

void BtnPage::Awake() {
  Bus(app()).RegisterClientEventListener(ClientEventType::ShowPagePanel, this);
  BindClick(*this, [this] { OnClick(); });
}

void BtnPage::OnDestroy() { Bus(app()).UnRegisterClientEventListener(ClientEventType::ShowPagePanel, this); }

// The tab changes nothing itself: its own highlight is set when the event comes back through the
// bus. A click on Index 2 lights tab 2, opens page 2 and hides the others. The explicit int32_t
// matches the type that the handlers ask ParamAt for.
void BtnPage::OnClick() { Bus(app()).DispatchClientEvent(ClientEventType::ShowPagePanel, {std::int32_t{Index}}); }

void BtnPage::OnClientEventHandler(ClientEventType, const ClientEventParams& params) {
  if (ObjSelected) ObjSelected->SetActive(ParamAt<std::int32_t>(params, 0) == Index);
}

void Page::Awake() { Bus(app()).RegisterClientEventListener(ClientEventType::ShowPagePanel, this); }

void Page::OnDestroy() { Bus(app()).UnRegisterClientEventListener(ClientEventType::ShowPagePanel, this); }

// The page stays registered while its panel is hidden, which lets a later event open it again.
void Page::OnClientEventHandler(ClientEventType, const ClientEventParams& params) {
  if (panel) panel->SetActive(ParamAt<std::int32_t>(params, 0) == Index);
}

void ToogleHelper::Awake() {
  BindToggle(*this, [this](bool on) { OnValueChanged(on); });
}

void ToogleHelper::OnValueChanged(bool on) {
  Bus(app()).DispatchClientEvent(on ? ClientEventType::SelectVideo : ClientEventType::SelectNoVideo);
}

// ---- registration -----------------------------------------------------------

void RegisterPanels(App& app) {
  // The strings are separate from the C++ names, so renaming a member leaves its registered name
  // unchanged.
  auto& reg = app.GetService<ComponentRegistry>();
  reg.Register<UiCanvas_Icon>("UiCanvas_Icon").Field("panel", &UiCanvas_Icon::panel);
  reg.Register<UiCanvas_Setting>("UiCanvas_Setting").Field("panel", &UiCanvas_Setting::panel);
  reg.Register<UiCanvas_RewardVideo>("UiCanvas_RewardVideo")
      .Field("panel", &UiCanvas_RewardVideo::panel)
      .Field("countdownLabel", &UiCanvas_RewardVideo::countdownLabel)
      .Method("WatchToEnd", &UiCanvas_RewardVideo::WatchToEnd)
      .Method("CloseEarly", &UiCanvas_RewardVideo::CloseEarly);
  reg.Register<UiCanvas_Inters>("UiCanvas_Inters").Field("panel", &UiCanvas_Inters::panel).Method("CloseAd", &UiCanvas_Inters::CloseAd);
  reg.Register<UiCanvas_BigNative>("UiCanvas_BigNative").Field("panel", &UiCanvas_BigNative::panel);
  reg.Register<UiCanvas_Banner>("UiCanvas_Banner")
      .Field("panel", &UiCanvas_Banner::panel)
      .Method("CloseAd", &UiCanvas_Banner::CloseAd)
      .Method("ClickAd", &UiCanvas_Banner::ClickAd);
  reg.Register<BtnPage>("BtnPage").Field("Index", &BtnPage::Index).Field("ObjSelected", &BtnPage::ObjSelected).Method("OnClick", &BtnPage::OnClick);
  reg.Register<Page>("Page").Field("Index", &Page::Index).Field("panel", &Page::panel);
  reg.Register<ToogleHelper>("ToogleHelper");
}

void EnsurePlaceholderPanels(App& app) {
  auto& services = app.GetService<PlatformServices>();
  if (!services.phoneScreen) services.phoneScreen = Ref<GameObject>(BuildPhoneScreen(app));
  // Runs on every call, not just after building: the canvas persists while the bus may have
  // dropped its listeners. The `true` takes in inactive objects too.
  for (auto* panel : services.phoneScreen->GetComponentsInChildren<PlaceholderPanel>(true)) panel->EnsureListening();
}

}  // namespace pt
