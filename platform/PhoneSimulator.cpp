/*
 * Plays the phone's part of the bridge: a request enters through ReceiveMessage, changes the state
 * here, and its answer waits as JSON text in an outbox until Tick hands it to the game. ad_ holds
 * at most one full-screen advert, a video or an interstitial, while the banner, the big native
 * advert and the float icon have flags of their own and can be up beside it. A full-screen advert
 * ends through a panel button, the countdown or the automatic answer, and each way clears ad_
 * before it reports. The archive and the word list are read at first use and then kept in memory.
 */
#include "platform/PhoneSimulator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/content/Json.h"
#include "engine/content/Resources.h"
#include "engine/object/App.h"

namespace pt {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  // The unsigned char parameter matters: tolower is undefined for negative values other than EOF,
  // and a plain char can be negative for bytes beyond ASCII.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

// Nothing is delivered from here: the start-up answer waits in the outbox and is the first text
// the first Tick hands over.
PhoneSimulator::PhoneSimulator(App& app, ChannelType channel, SimulatorOptions options, Deliver deliver, Panels panels)
    : app_(app), channel_(channel), options_(std::move(options)), deliver_(std::move(deliver)), panels_(std::move(panels)) {
  // The channel SDK reports its start-up once the activity is up.
  Answer(bridge::kInitSuccess);
}

void PhoneSimulator::Answer(int type, const std::string& msg) { outbox_.push_back(json{{"type", type}, {"msg", msg}}.dump()); }

// The report is dumped to text and travels as the msg of an answer, so its receiver has to parse
// twice. An adType of 3 gives the adCode "sim-3".
void PhoneSimulator::Report(int adType, int adStatus, const std::string& error) {
  json report{{"adCode", "sim-" + std::to_string(adType)}, {"adSource", 0}, {"adType", adType}, {"adStatus", adStatus}, {"error", error}};
  Answer(bridge::kAdStatus, report.dump());
}

void PhoneSimulator::Panel(ClientEventType type, const ClientEventParams& params) {
  if (panels_) panels_(type, params);
}

bool PhoneSimulator::CallBoolMethod(std::string_view name) {
  // The options are read on each call, so a change made through options() shows in the next
  // answer.
  if (name == "getVideoFlag" || name == "getHiddenVideoFlag") return options_.videoReady && options_.network;
  if (name == "getIntersFlag" || name == "getNativeIntersFlag" || name == "getBigNativeFlag")
    return options_.intersReady && options_.network;
  if (name == "isSupportExit") return true;
  app_.log().Warn("phone simulator: no boolean method '{}'", name);
  return false;
}

int PhoneSimulator::CallIntMethod(std::string_view name) {
  if (name == "requestChannelValue") return static_cast<int>(channel_);
  app_.log().Warn("phone simulator: no integer method '{}'", name);
  return 0;
}

void PhoneSimulator::ReceiveMessage(int type, const std::string& payload) {
  using namespace bridge;
  switch (type) {
    case kLogin:
      // Both switches are needed. A failed attempt also clears an earlier login, since the flag is
      // overwritten either way.
      loggedIn_ = options_.network && options_.loginSucceeds;
      Answer(loggedIn_ ? kLoginSuccess : kLoginFail);
      break;
    case kLogout:
      loggedIn_ = false;
      Answer(kLoginOut);
      break;
    case kSwitchAccount: Answer(kSwitchAccountDone); break;
    case kShowReward: StartVideo(AdOnScreen::RewardVideo); break;
    case kShowHiddenVideo: StartVideo(AdOnScreen::HiddenVideo); break;
    case kShowInters:
    case kShowNativeInters: StartInterstitial(); break;
    case kShowBanner:
      banner_ = true;
      Panel(ClientEventType::OpenBanner);
      Report(AdParams::AD_TYPE_BANNER, AdParams::AD_SHOW_S);
      break;
    case kHideBanner:
      // The flag is tested before it is cleared, so a hide is reported only for a banner that was
      // up. The panel event goes out regardless, which keeps the panel closed after a hide without
      // a show.
      if (banner_) Report(AdParams::AD_TYPE_BANNER, AdParams::AD_HIDE);
      banner_ = false;
      Panel(ClientEventType::HiddenBanner);
      break;
    case kShowBigNative:
      bigNative_ = true;
      Panel(ClientEventType::OpenBigNative);
      Report(AdParams::AD_TYPE_NATIVE, AdParams::AD_SHOW_S);
      break;
    case kHideBigNative:
      if (bigNative_) Report(AdParams::AD_TYPE_NATIVE, AdParams::AD_HIDE);
      bigNative_ = false;
      Panel(ClientEventType::HidenBigNative);
      break;
    case kShowFloatIcon: ShowFloatIcon(payload); break;
    case kHideFloatIcon:
      if (floatIcon_) Report(AdParams::AD_TYPE_FLOAT_ICON, AdParams::AD_HIDE);
      floatIcon_ = false;
      Panel(ClientEventType::HiddenIcon);
      break;
    case kShowSplash:
      // A splash is not drawn: its three reports are queued together and arrive in this order in
      // one Tick, so no state is kept for it.
      Report(AdParams::AD_TYPE_SPLASH, AdParams::AD_SHOW);
      Report(AdParams::AD_TYPE_SPLASH, AdParams::AD_SHOW_S);
      Report(AdParams::AD_TYPE_SPLASH, AdParams::AD_CLOSE);
      break;
    case kCustomEvent: Analytics("custom", payload); break;
    case kRegisterEvent: Analytics("register", payload); break;
    case kSetGameArchive: SetArchive(payload); break;
    case kGetGameArchive: Answer(kGameArchive, json{{"gameArchive", Archive(payload)}}.dump()); break;
    case kClearGameArchive:
      // Loaded before the erase, because SaveArchive writes the whole map: saving one that was not
      // read yet would drop every other id from the file.
      LoadArchive();
      archive_.erase(payload);
      SaveArchive();
      Answer(kGameArchive, json{{"gameArchive", ""}}.dump());
      break;
    case kBlockedWords:
      // The answer is two words joined by "_": whether the check could be made, then whether a
      // blocked word was found. Online, a text without a match gives "true_false".
      if (!options_.network) Answer(kBlockedWordsResult, "false_false");
      else Answer(kBlockedWordsResult, std::string("true_") + (ContainsBlockedWord(payload) ? "true" : "false"));
      break;
    case kQueryGameData: Answer(kResource, GameData(payload)); break;
    case kExit:
      app_.log().Info("phone simulator: the player left the app");
      app_.Quit();
      break;
    case kVibrate: app_.log().Debug("phone simulator: vibrate {} ms", payload); break;
    case kOpenForum:
    case kCheckBigNative:
    case kOpenMoreGame:
    case kMutualPush: app_.log().Debug("phone simulator: request {} '{}' has nothing to show here", type, payload); break;
    default: app_.log().Warn("phone simulator: unknown request type {} ('{}')", type, payload); break;
  }
}

// Both video kinds share the countdown, the panel and the advert type in reports; only ad_ tells
// them apart.
void PhoneSimulator::StartVideo(AdOnScreen kind) {
  if (videoOnScreen() || ad_ == AdOnScreen::Interstitial) {
    app_.log().Warn("phone simulator: an advert is already on screen; the video request is refused");
    Report(AdParams::AD_TYPE_VIDEO, AdParams::AD_SHOW_F, "busy");
    Answer(bridge::kVideoOrIntersCode, "0");
    return;
  }
  if (!options_.videoReady || !options_.network) {
    // A refused video still answers, so the game's wait (and frozen time) ends.
    Report(AdParams::AD_TYPE_VIDEO, AdParams::AD_SHOW_F, options_.network ? "no fill" : "no network");
    Answer(bridge::kVideoOrIntersCode, "0");
    return;
  }
  // The state is set before the panel opens, because the panel's Update closes it again when it
  // finds no video on screen.
  ad_ = kind;
  adFrames_ = 0;
  videoSecondsLeft_ = options_.videoSeconds;
  Report(AdParams::AD_TYPE_VIDEO, AdParams::AD_SHOW);
  Report(AdParams::AD_TYPE_VIDEO, AdParams::AD_SHOW_S);
  Panel(ClientEventType::OpenRewardVideo);
}

void PhoneSimulator::FinishVideo(bool watchedToEnd) {
  // With ad_ cleared right after this test, a second call returns here, so a video gets one
  // result.
  if (!videoOnScreen()) return;
  ad_ = AdOnScreen::None;
  videoSecondsLeft_ = 0;
  // A video watched to its end queues the reward, the close and then "1"; one closed early queues
  // the close and "0".
  if (watchedToEnd) Report(AdParams::AD_TYPE_VIDEO, AdParams::AD_REWARD);
  Report(AdParams::AD_TYPE_VIDEO, AdParams::AD_CLOSE);
  Answer(bridge::kVideoOrIntersCode, watchedToEnd ? "1" : "0");
}

// Unlike a video, a refused interstitial queues no result code: a busy screen is only logged, and
// a missing fill or network sends just the failure report.
void PhoneSimulator::StartInterstitial() {
  if (ad_ != AdOnScreen::None) {
    app_.log().Debug("phone simulator: an advert is already on screen; the interstitial is skipped");
    return;
  }
  if (!options_.intersReady || !options_.network) {
    Report(AdParams::AD_TYPE_INTERSTITIAL, AdParams::AD_SHOW_F, options_.network ? "no fill" : "no network");
    return;
  }
  ad_ = AdOnScreen::Interstitial;
  adFrames_ = 0;
  Report(AdParams::AD_TYPE_INTERSTITIAL, AdParams::AD_SHOW);
  Report(AdParams::AD_TYPE_INTERSTITIAL, AdParams::AD_SHOW_S);
  Panel(ClientEventType::OpenInters);
}

void PhoneSimulator::CloseInterstitial() {
  if (ad_ != AdOnScreen::Interstitial) return;
  ad_ = AdOnScreen::None;
  Report(AdParams::AD_TYPE_INTERSTITIAL, AdParams::AD_CLOSE);
  // Uses the same answer type as a video's result, but with a value that FinishVideo does not
  // send.
  Answer(bridge::kVideoOrIntersCode, "106");
}

void PhoneSimulator::CloseBanner() {
  // The player's own closing of the banner is reported as AD_CLOSE, while the game's kHideBanner
  // is reported as AD_HIDE.
  if (!banner_) return;
  banner_ = false;
  Report(AdParams::AD_TYPE_BANNER, AdParams::AD_CLOSE);
  Panel(ClientEventType::HiddenBanner);
}

void PhoneSimulator::ClickBanner() {
  if (banner_) Report(AdParams::AD_TYPE_BANNER, AdParams::AD_CLICK);
}

void PhoneSimulator::ShowFloatIcon(const std::string& payload) {
  json pos;
  std::string error;
  // The order of the tests matters: contains comes before the brackets, which would insert a null
  // for a missing name in this non-const object.
  auto number = [&](const char* name) { return pos.is_object() && pos.contains(name) && pos[name].is_number(); };
  // Parsing has to be the first operand, since it fills pos for the two number tests.
  if (!ParseJson(payload, pos, error, JsonLimits{4096, 4}) || !number("PosX") || !number("PosY")) {
    app_.log().Warn("phone simulator: float icon request '{}' lacks numbers PosX and PosY", payload);
    Report(AdParams::AD_TYPE_FLOAT_ICON, AdParams::AD_SHOW_F, "bad position");
    return;
  }
  floatIcon_ = true;
  // The range is not checked here: a PosX of 1.5 is passed on, and the icon panel limits it to 1.
  Panel(ClientEventType::OpenIcon, {pos["PosX"].get<float>(), pos["PosY"].get<float>()});
  Report(AdParams::AD_TYPE_FLOAT_ICON, AdParams::AD_SHOW_S);
}

void PhoneSimulator::Tick(float unscaledDeltaTime) {
  // Answers queued during this frame wait for the next one, as a phone's would.
  std::vector<std::string> due;
  // The swap empties the outbox before the first delivery. A handler that sends a request from
  // inside deliver_ then appends to the fresh outbox and not to the vector being walked, where
  // growth would invalidate the loop.
  due.swap(outbox_);
  for (auto& text : due)
    if (deliver_) deliver_(text);

  if (ad_ == AdOnScreen::None) return;
  // Counted before the test, so an autoAnswerFrames of 0 answers on the first Tick that sees the
  // advert and 2 on the third. A negative setting leaves the ending to the player or the
  // countdown.
  ++adFrames_;
  if (options_.autoAnswerFrames >= 0 && adFrames_ > options_.autoAnswerFrames) {
    if (ad_ == AdOnScreen::Interstitial) CloseInterstitial();
    else {
      // Any code other than "1" exercises the game's handling of odd answers.
      ad_ = AdOnScreen::None;
      if (options_.autoAnswerCode == "1") Report(AdParams::AD_TYPE_VIDEO, AdParams::AD_REWARD);
      Report(AdParams::AD_TYPE_VIDEO, AdParams::AD_CLOSE);
      Answer(bridge::kVideoOrIntersCode, options_.autoAnswerCode);
    }
    return;
  }
  if (videoOnScreen()) {
    // Unscaled time is needed because the game may freeze its scaled time during a video, and the
    // countdown would then stand still. With 0.01 seconds left, a frame of 0.016 gives 0 and ends
    // the video as watched.
    videoSecondsLeft_ = std::max(0.0f, videoSecondsLeft_ - unscaledDeltaTime);
    if (videoSecondsLeft_ <= 0) FinishVideo(true);
  }
}

void PhoneSimulator::Analytics(const char* kind, const std::string& payload) {
  const std::string& dir = app_.persistentDataPath();
  // Without a data folder no events are recorded.
  if (dir.empty()) return;
  json line{{"frame", app_.time().frameCount()}, {"time", app_.time().unscaledTimeAsDouble()}, {"kind", kind}};
  auto space = payload.find(' ');
  // Custom payloads are split at the first space: "level 3 won" gives the event "level" and the
  // value "3 won". Without a space, and for registered events, the whole payload is the event.
  if (std::string_view(kind) == "custom" && space != std::string::npos) {
    line["event"] = payload.substr(0, space);
    line["value"] = payload.substr(space + 1);
  } else {
    line["event"] = payload;
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::ofstream out(fs::path(dir) / kAnalyticsFile, std::ios::app | std::ios::binary);
  // The indent of -1 keeps each record on one line, and the replace handler substitutes invalid
  // UTF-8 where dump would otherwise throw.
  out << line.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
  // Flushed before the stream is tested, since a failed write may show only when the buffer
  // reaches the file.
  out.flush();
  if (!out) app_.log().Error("phone simulator: cannot append to {}", (fs::path(dir) / kAnalyticsFile).string());
}

std::string PhoneSimulator::Archive(const std::string& id) {
  LoadArchive();
  auto it = archive_.find(id);
  // An unknown id and an archive stored as empty text give the same result.
  return it == archive_.end() ? std::string() : it->second;
}

void PhoneSimulator::SetArchive(const std::string& payload) {
  // The payload is id + "_" + data; ids never contain "_" (the facade refuses them).
  auto sep = payload.find('_');
  if (sep == std::string::npos) {
    app_.log().Warn("phone simulator: set-archive payload without '_' is refused");
    return;
  }
  LoadArchive();
  // The split is at the first "_", so the data may hold more of them: "slot1_a_b" stores "a_b"
  // under "slot1".
  archive_[payload.substr(0, sep)] = payload.substr(sep + 1);
  SaveArchive();
  Answer(bridge::kGameArchive, json{{"gameArchive", payload.substr(sep + 1)}}.dump());
}

void PhoneSimulator::LoadArchive() {
  if (archiveLoaded_) return;
  // Set before reading, so a missing or damaged file is not tried again. Without a data folder the
  // archive lives in memory only.
  archiveLoaded_ = true;
  const std::string& dir = app_.persistentDataPath();
  if (dir.empty()) return;
  std::string path = (fs::path(dir) / kArchiveFile).string();
  std::error_code ec;
  if (!fs::exists(path, ec)) return;
  json root;
  std::string error;
  bool ok = ReadJsonFile(path, root, error, JsonLimits{16u << 20, 8});
  if (ok && (!root.is_object() || !root.contains("archives") || !root["archives"].is_object()))
    ok = false, error = "/archives: expected an object";
  if (ok)
    for (auto& [id, data] : root["archives"].items()) {
      if (!data.is_string()) {
        ok = false, error = "/archives/" + id + ": expected a text";
        break;
      }
      archive_[id] = data.get<std::string>();
    }
  // One bad entry rejects the whole file, and the entries copied before it are dropped as well.
  // The next save starts a new file with what was stored since.
  if (!ok) {
    // Kept aside rather than overwritten, so nothing is lost for good.
    archive_.clear();
    std::string aside = path + ".corrupt";
    fs::rename(path, aside, ec);
    app_.log().Error("phone simulator: {}: {}; moved aside to {}", path, error, aside);
  }
}

void PhoneSimulator::SaveArchive() {
  const std::string& dir = app_.persistentDataPath();
  if (dir.empty()) return;
  // The explicit object matters when the last id was cleared: LoadArchive accepts an empty object
  // but treats a missing or null entry as damage.
  json root{{"archives", json::object()}};
  for (auto& [id, data] : archive_) root["archives"][id] = data;
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::string error;
  std::string path = (fs::path(dir) / kArchiveFile).string();
  if (!WriteFileAtomic(path, root.dump(2, ' ', false, json::error_handler_t::replace), error))
    app_.log().Error("phone simulator: cannot write {}: {}", path, error);
}

bool PhoneSimulator::ContainsBlockedWord(const std::string& text) {
  if (!blockedWords_) {
    // Filled in before the list is read, so a missing list is warned about once and then counts as
    // empty.
    blockedWords_.emplace();
    auto* res = app_.TryService<Resources>();
    auto list = res ? res->LoadText(kBlockedWordsPath) : nullptr;
    if (!list) app_.log().Warn("phone simulator: no word list '{}'; nothing is blocked", kBlockedWordsPath);
    std::string line;
    // A last line without a line break is read too. For "ab\ncd" the lines start at 0 and 3, and
    // the next start of 6 lies past the size of 5 and ends the loop.
    for (std::size_t start = 0; list && start <= list->size();) {
      auto end = list->find('\n', start);
      if (end == std::string::npos) end = list->size();
      line = list->substr(start, end - start);
      while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
      // Empty lines have to be left out, because an empty word is found in every text and would
      // block them all.
      if (!line.empty() && line[0] != '#') blockedWords_->push_back(Lower(line));
      start = end + 1;
    }
  }
  std::string lowered = Lower(text);
  // Matches parts of words, whatever the case: a listed "cat" also blocks "Concatenate".
  for (auto& w : *blockedWords_)
    if (lowered.find(w) != std::string::npos) return true;
  return false;
}

std::string PhoneSimulator::GameData(const std::string& url) {
  auto* res = app_.TryService<Resources>();
  auto data = res ? res->LoadJson(kGameDataPath) : nullptr;
  // A missing file or key gives an empty text, which ReceiveMessage still sends as the answer.
  if (!data || !data->is_object() || !data->contains(url)) return {};
  const json& v = (*data)[url];
  // A text entry is returned bare, since dump would add quotes and escapes; other values are
  // returned as JSON text.
  return v.is_string() ? v.get<std::string>() : v.dump();
}

}  // namespace pt
