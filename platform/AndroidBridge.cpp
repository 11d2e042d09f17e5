/*
 * Turns calls on the SDK interface into messages for the phone side, and the phone side's JSON
 * answers back into hook calls. Requests leave through Send, while flags are read at once through
 * Flag and requestChannelValue. Answers enter at ReceiveBridgeAnswer, which checks the JSON shape,
 * flattens msg to text and picks a hook of the target by type. The login state belongs to the
 * caller's BridgeState and changes before the matching hook runs, so a hook sees the new state.
 */
#include "platform/AndroidBridge.h"

#include <cmath>

#include "engine/content/Json.h"
#include "engine/object/App.h"

namespace pt {

namespace {

// A float for the float-icon request; JSON has no NaN or infinity.
json FiniteOrZero(float v) { return std::isfinite(v) ? json(v) : json(0.0f); }

// "true_false" -> {true, false}; anything else is not an answer we can trust.
bool ParseBoolPair(const std::string& msg, bool& first, bool& second) {
  // Splits at the first '_', so "true_false_x" leaves "false_x" as the second half and is refused.
  auto sep = msg.find('_');
  if (sep == std::string::npos) return false;
  auto parse = [](std::string_view s, bool& out) {
    if (s == "true" || s == "True") return out = true, true;
    if (s == "false" || s == "False") return out = false, true;
    return false;
  };
  // The first value may already be written when the second half fails: "true_maybe" sets first to
  // true and still returns false, so a caller must reset both.
  return parse(std::string_view(msg).substr(0, sep), first) && parse(std::string_view(msg).substr(sep + 1), second);
}

// adType and adStatus must both be JSON integers: 3 is accepted, "3" and 3.0 are not. The other
// fields are optional. On failure out may be partly filled and is not to be used.
bool ReadAdParams(const json& msg, AdParams& out) {
  auto intField = [&](const char* name, int& v) {
    auto it = msg.find(name);
    if (it == msg.end() || !it->is_number_integer()) return false;
    v = it->get<int>();
    return true;
  };
  auto textField = [&](const char* name, std::string& v) {
    auto it = msg.find(name);
    if (it == msg.end() || it->is_null()) return;
    v = it->is_string() ? it->get<std::string>() : it->dump();
  };
  if (!msg.is_object() || !intField("adType", out.adType) || !intField("adStatus", out.adStatus)) return false;
  intField("adSource", out.adSource);
  textField("adCode", out.adCode);
  textField("error", out.msg);
  out.platform = "android";
  return true;
}

}  // namespace

// Traced before the call, so an answer that arrives while ReceiveMessage is still running is
// written after its request.
void SDKInterfaceAndroid::Send(int type, const std::string& payload) {
  app_.trace().Write("platform", {{"dir", "request"}, {"type", type}, {"payload", payload}});
  phone_.ReceiveMessage(type, payload);
}

bool SDKInterfaceAndroid::Flag(std::string_view method) {
  bool value = phone_.CallBoolMethod(method);
  app_.trace().Write("platform", {{"dir", "query"}, {"method", method}, {"value", value}});
  return value;
}

int SDKInterfaceAndroid::requestChannelValue() {
  int value = phone_.CallIntMethod("requestChannelValue");
  app_.trace().Write("platform", {{"dir", "query"}, {"method", "requestChannelValue"}, {"value", value}});
  return value;
}

void SDKInterfaceAndroid::ShowFloatIcon(float posx, float posy) {
  Send(bridge::kShowFloatIcon, json{{"PosX", FiniteOrZero(posx)}, {"PosY", FiniteOrZero(posy)}}.dump());
}

void ReceiveBridgeAnswer(App& app, SDKInterface& target, BridgeState& state, std::string_view text) {
  json answer;
  std::string error;
  if (!ParseJson(text, answer, error, JsonLimits{1u << 20, 16}) || !answer.is_object()) {
    app.trace().Write("platform", {{"dir", "answer"}, {"invalid", std::string(text.substr(0, 200))}});
    app.log().Warn("platform: dropped an answer that is not a JSON object ({})", error.empty() ? "not an object" : error);
    return;
  }
  auto typeIt = answer.find("type");
  if (typeIt == answer.end() || !typeIt->is_number_integer()) {
    app.trace().Write("platform", {{"dir", "answer"}, {"invalid", answer.dump()}});
    app.log().Warn("platform: dropped an answer without an integer \"type\"");
    return;
  }
  const int type = typeIt->get<int>();
  std::string msg;
  // A missing or null msg becomes an empty string. A string loses its quotes and any other value
  // is kept as JSON text, so true becomes "true".
  if (auto m = answer.find("msg"); m != answer.end() && !m->is_null()) msg = m->is_string() ? m->get<std::string>() : m->dump();
  app.trace().Write("platform", {{"dir", "answer"}, {"type", type}, {"msg", msg}});

  switch (type) {
    case bridge::kInitSuccess: SDKInterface::Invoke(target.OnInitSDKSuccessful); break;
    case bridge::kInitFail: SDKInterface::Invoke(target.OnInitSDKFail); break;
    case bridge::kLoginSuccess:
      state.isLogin = true;
      SDKInterface::Invoke(target.OnLoginSuccess);
      break;
    case bridge::kLoginFail: SDKInterface::Invoke(target.OnLoginFail); break;
    case bridge::kVideoOrIntersCode: {
      // Copies: a hook may replace the other hook while it runs.
      auto reward = target.OnRewardVideo;
      auto inters = target.OnIntersClose;
      SDKInterface::Invoke(reward, msg);
      SDKInterface::Invoke(inters, msg);
      break;
    }
    case bridge::kResource: SDKInterface::Invoke(target.OnResourceResult, msg); break;
    case bridge::kLoginOut:
      // Without this a player who logged out could never log in again: Login
      // would keep answering that the player is logged in.
      state.isLogin = false;
      SDKInterface::Invoke(target.OnLoginOut);
      break;
    case bridge::kSwitchAccountDone: SDKInterface::Invoke(target.OnSwitchAccount); break;
    case bridge::kGameArchive: SDKInterface::Invoke(target.OnGameArchiveResult, msg); break;
    case bridge::kBlockedWordsResult: {
      bool reqSuccess = false, isContain = false;
      if (!ParseBoolPair(msg, reqSuccess, isContain)) {
        app.log().Warn("platform: blocked-words answer '{}' is not two booleans joined by '_'; taken as a failed request", msg);
        reqSuccess = isContain = false;
      }
      if (auto hook = target.OnBlockedWordsResult) hook(reqSuccess, isContain);
      break;
    }
    case bridge::kAdStatus: {
      json report;
      AdParams params;
      // The report is JSON inside the answer, so msg is parsed again. It may arrive as a quoted
      // string or as a plain object, because an object was turned back into text above.
      if (!ParseJson(msg, report, error, JsonLimits{1u << 20, 16}) || !ReadAdParams(report, params)) {
        app.log().Warn("platform: dropped an ad status report without integer adType and adStatus: {}", msg);
        break;
      }
      // A null pointer or an unset hook drops the report without a log line. The copy keeps the
      // running function alive if it replaces its own hook.
      if (auto* hook = target.StatusHookFor(params.adType); hook && *hook) {
        auto copy = *hook;
        copy(params);
      }
      break;
    }
    default: break;
  }
}

}  // namespace pt
