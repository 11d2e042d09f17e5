#pragma once
// The placeholder panels that stand in for the phone's adverts and dialogs
// (client events 0-10), the page tab button and the video toggle. Each panel
// component sits on an active object and listens to the client event bus for
// its whole life; it shows and hides its child `panel`.
#include <string>

#include "core/events/ClientEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"

namespace pt {

class App;
class GameObject;
class PhoneSimulator;

// Shared by the placeholder panels: registration on the bus from Awake to
// OnDestroy, and showing or hiding the panel.
class PlaceholderPanel : public Component, public IClientEventListener {
 public:
  Ref<GameObject> panel;

  void Awake() override;
  void OnDestroy() override;
  void Show();
  void Close();
  bool shown() const;
  // Registers again after the bus forgot its listeners (a release of the
  // global objects when the player switches games); these panels outlive it.
  void EnsureListening();
  std::string ListenerText() const override { return name(); }

 protected:
  // The events this panel answers.
  virtual std::vector<ClientEventType> Events() const = 0;
  PhoneSimulator* phone() const;
};

class UiCanvas_Icon : public PlaceholderPanel {
 public:
  Vec2 factors;  // where the icon was placed, 0-1 of the screen from the bottom left
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;
 protected:
  std::vector<ClientEventType> Events() const override { return {ClientEventType::HiddenIcon, ClientEventType::OpenIcon}; }
};

class UiCanvas_Setting : public PlaceholderPanel {
 public:
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;
 protected:
  std::vector<ClientEventType> Events() const override { return {ClientEventType::OpenSettingPanel}; }
};

// The rewarded video: full screen, a countdown and two buttons.
class UiCanvas_RewardVideo : public PlaceholderPanel {
 public:
  Ref<ui::Label> countdownLabel;  // the seconds left
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;
  void Update() override;
  void WatchToEnd();
  void CloseEarly();
 protected:
  std::vector<ClientEventType> Events() const override { return {ClientEventType::OpenRewardVideo}; }
};

class UiCanvas_Inters : public PlaceholderPanel {
 public:
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;
  void Update() override;
  void CloseAd();
 protected:
  std::vector<ClientEventType> Events() const override { return {ClientEventType::OpenInters}; }
};

class UiCanvas_BigNative : public PlaceholderPanel {
 public:
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;
 protected:
  std::vector<ClientEventType> Events() const override {
    return {ClientEventType::OpenBigNative, ClientEventType::HidenBigNative};
  }
};

class UiCanvas_Banner : public PlaceholderPanel {
 public:
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;
  void CloseAd();
  void ClickAd();
 protected:
  std::vector<ClientEventType> Events() const override { return {ClientEventType::OpenBanner, ClientEventType::HiddenBanner}; }
};

// A tab of a paged panel: a click dispatches ShowPagePanel with its Index;
// every ShowPagePanel shows ObjSelected exactly when the index is its own.
class BtnPage : public Component, public IClientEventListener {
 public:
  int Index = 0;
  Ref<GameObject> ObjSelected;
  void Awake() override;
  void OnDestroy() override;
  void OnClick();
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;
  std::string ListenerText() const override { return name(); }
};

// One page of a paged panel: shows its `panel` exactly when ShowPagePanel
// names its Index.
class Page : public Component, public IClientEventListener {
 public:
  int Index = 0;
  Ref<GameObject> panel;
  void Awake() override;
  void OnDestroy() override;
  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;
  std::string ListenerText() const override { return name(); }
};

// Tells whoever listens whether the player wants videos: SelectVideo when
// the toggle is switched on, SelectNoVideo when off.
class ToogleHelper : public Component {
 public:
  void Awake() override;
  void OnValueChanged(bool on);
};

// Builds the persistent "PhoneScreen" canvas with the six placeholder panels
// once (the phone simulator calls it before showing an advert).
void EnsurePlaceholderPanels(App& app);
void RegisterPanels(App& app);

}  // namespace pt
