#pragma once
// The phone side, simulated in-process for the desktop build: it speaks the
// bridge protocol (requests in, JSON answers out, delivered one frame later as
// a phone's answers would be), logs the player in and out, keeps the cloud game
// archive in cloud_archive.json of the data folder, answers blocked-words
// queries from the word list content/Platform/BlockedWords.txt, appends every
// analytics event to analytics.jsonl of the data folder, and shows adverts
// through the placeholder panels (client events 0-10).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/events/ClientEvent.h"
#include "platform/AndroidBridge.h"
#include "platform/PlatformSettings.h"

namespace pt {

class App;

class PhoneSimulator : public PhoneActivity {
 public:
  static constexpr const char* kArchiveFile = "cloud_archive.json";
  static constexpr const char* kAnalyticsFile = "analytics.jsonl";
  static constexpr const char* kBlockedWordsPath = "Platform/BlockedWords";
  static constexpr const char* kGameDataPath = "Platform/GameData";

  enum class AdOnScreen { None, RewardVideo, HiddenVideo, Interstitial };

  // `deliver` receives each answer text; `panels` shows and hides the
  // placeholder panels (null: adverts are only reported, never drawn).
  using Deliver = std::function<void(const std::string&)>;
  using Panels = std::function<void(ClientEventType, const ClientEventParams&)>;
  PhoneSimulator(App& app, ChannelType channel, SimulatorOptions options, Deliver deliver, Panels panels);

  void ReceiveMessage(int type, const std::string& payload) override;
  bool CallBoolMethod(std::string_view name) override;
  int CallIntMethod(std::string_view name) override;

  // Once a frame: sends the answers that are due and runs the video countdown
  // and the auto-answer.
  void Tick(float unscaledDeltaTime);

  // The player's choices on the placeholder panels.
  void FinishVideo(bool watchedToEnd);
  void CloseInterstitial();
  void CloseBanner();
  void ClickBanner();

  AdOnScreen adOnScreen() const { return ad_; }
  bool videoOnScreen() const { return ad_ == AdOnScreen::RewardVideo || ad_ == AdOnScreen::HiddenVideo; }
  float videoSecondsLeft() const { return videoSecondsLeft_; }
  bool bannerOnScreen() const { return banner_; }
  bool bigNativeOnScreen() const { return bigNative_; }
  bool loggedIn() const { return loggedIn_; }
  SimulatorOptions& options() { return options_; }
  std::size_t pendingAnswers() const { return outbox_.size(); }

  // The stored archive of `id` ("" when none).
  std::string Archive(const std::string& id);

 private:
  void Answer(int type, const std::string& msg = {});
  void Report(int adType, int adStatus, const std::string& error = {});
  void Panel(ClientEventType type, const ClientEventParams& params = {});
  void StartVideo(AdOnScreen kind);
  void StartInterstitial();
  void ShowFloatIcon(const std::string& payload);
  void Analytics(const char* kind, const std::string& payload);
  void LoadArchive();
  void SaveArchive();
  void SetArchive(const std::string& payload);
  bool ContainsBlockedWord(const std::string& text);
  std::string GameData(const std::string& url);

  App& app_;
  ChannelType channel_;
  SimulatorOptions options_;
  Deliver deliver_;
  Panels panels_;
  std::vector<std::string> outbox_;

  AdOnScreen ad_ = AdOnScreen::None;
  int adFrames_ = 0;
  float videoSecondsLeft_ = 0;
  bool banner_ = false;
  bool bigNative_ = false;
  bool floatIcon_ = false;
  bool loggedIn_ = false;

  bool archiveLoaded_ = false;
  std::map<std::string, std::string> archive_;
  std::optional<std::vector<std::string>> blockedWords_;
};

}  // namespace pt
