/*
 * Turns a text of JSON lines into a list of input events sorted by frame, then replays that list
 * into the Input service as the App's frames go by. Short forms such as a tap, a key press or a
 * drag are expanded into plain down, move and up events while parsing, so the player has only the
 * basic kinds to handle. Positions stay in the units the script used until the moment of playback,
 * when the current screen size is known. Parsing comes first, because the player walks the list
 * once, forwards, and relies on its order.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <sstream>

#include "engine/content/Json.h"
#include "engine/object/App.h"

namespace pt {

namespace {

constexpr std::int64_t kMaxFrame = 100'000'000;
// Bounds what one drag line can add: 100,000 moves plus a press and a release. The limit on the
// total number of events is tested only after a line has been expanded.
constexpr int kMaxExpandedSteps = 100'000;

// Writes out only when the whole point is valid; otherwise out keeps its value and err says why.
bool ReadPoint(const json& j, const char* key, Vec2& out, std::string& err) {
  if (!j.contains(key)) {
    err = std::string("missing \"") + key + "\"";
    return false;
  }
  const json& v = j[key];
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
    err = std::string("\"") + key + "\" must be [x, y]";
    return false;
  }
  out = {v[0].get<float>(), v[1].get<float>()};
  return true;
}

// Appends the events of one line. The checks of a kind come before its first push_back, so a line
// refused with an error message adds nothing.
bool ParseLine(const json& j, std::vector<ScriptEvent>& out, std::string& err) {
  if (!j.is_object()) return err = "expected an object", false;
  if (!j.contains("frame") || !j["frame"].is_number_integer() || j["frame"].get<std::int64_t>() < 0 ||
      j["frame"].get<std::int64_t>() > kMaxFrame)
    return err = "\"frame\" must be a whole number from 0", false;
  if (!j.contains("type") || !j["type"].is_string()) return err = "missing \"type\"", false;
  ScriptEvent e{};
  e.frame = j["frame"].get<std::int64_t>();
  std::string space = j.value("space", std::string("viewport"));
  if (space == "viewport") e.space = ScriptEvent::Space::Viewport;
  else if (space == "screen") e.space = ScriptEvent::Space::Screen;
  else if (space == "world") e.space = ScriptEvent::Space::World;
  else if (space == "canvas") e.space = ScriptEvent::Space::Canvas;
  else return err = "\"space\" is one of viewport, screen, world, canvas", false;
  if (j.contains("button")) {
    if (!j["button"].is_number_integer() || j["button"].get<int>() < 0 || j["button"].get<int>() > 2)
      return err = "\"button\" is 0, 1 or 2", false;
    e.id = j["button"].get<int>();
  }
  // Button and finger share e.id, so a line that gives both keeps the finger number. With neither,
  // the id is 0.
  if (j.contains("finger")) {
    if (!j["finger"].is_number_integer() || j["finger"].get<int>() < 0 || j["finger"].get<int>() > 63)
      return err = "\"finger\" is a number from 0 to 63", false;
    e.id = j["finger"].get<int>();
  }
  std::string type = j["type"].get<std::string>();
  using K = ScriptEvent::Kind;
  auto withPos = [&](K k) {
    if (!ReadPoint(j, "pos", e.pos, err)) return false;
    e.kind = k;
    out.push_back(e);
    return true;
  };
  if (type == "down") return withPos(K::Down);
  if (type == "move") return withPos(K::Move);
  if (type == "up") return withPos(K::Up);
  if (type == "finger_down") return withPos(K::FingerDown);
  if (type == "finger_move") return withPos(K::FingerMove);
  if (type == "finger_up") return withPos(K::FingerUp);
  if (type == "key" || type == "key_down" || type == "key_up") {
    if (!j.contains("key") || !j["key"].is_string()) return err = "missing \"key\"", false;
    e.key = KeyCodeFromName(j["key"].get<std::string>());
    if (e.key == KeyCode::None) return err = "unknown key \"" + j["key"].get<std::string>() + "\"", false;
    e.kind = type == "key_up" ? K::KeyUp : K::KeyDown;
    out.push_back(e);
    // A press at frame 5 becomes KeyDown at 5 and KeyUp at 6, so the key is held for a frame in
    // between.
    if (type == "key") {  // a press: down now, up the next frame
      e.kind = K::KeyUp;
      ++e.frame;
      out.push_back(e);
    }
    return true;
  }
  if (type == "tap") {
    if (!ReadPoint(j, "pos", e.pos, err)) return false;
    e.kind = K::Down;
    out.push_back(e);
    e.kind = K::Up;
    ++e.frame;
    out.push_back(e);
    return true;
  }
  if (type == "drag") {
    // A press at "from", a straight move to "to" over "frames" frames, a release.
    Vec2 from, to;
    if (!ReadPoint(j, "from", from, err) || !ReadPoint(j, "to", to, err)) return false;
    int frames = j.value("frames", 10);
    if (frames < 1 || frames > kMaxExpandedSteps) return err = "\"frames\" must be from 1 to 100000", false;
    // The path runs from "from" through the optional "via" points to "to", so it has at least two
    // points.
    std::vector<Vec2> points{from};
    if (j.contains("via")) {
      const json& via = j["via"];
      if (!via.is_array()) return err = "\"via\" must be a list of [x, y]", false;
      for (auto& p : via) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
          return err = "\"via\" must be a list of [x, y]", false;
        points.push_back({p[0].get<float>(), p[1].get<float>()});
      }
    }
    points.push_back(to);
    e.kind = K::Down;
    e.pos = from;
    out.push_back(e);
    // Spread the frames over the polyline by length.
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += Vec2::Distance(points[i - 1], points[i]);
    for (int f = 1; f <= frames; ++f) {
      // The target is the distance covered by step f. With points (0,0), (3,0), (3,1) and 4 frames
      // the total is 4: step 1 gives (1,0), and step 4 passes the first segment and ends at (3,1).
      float target = total * static_cast<float>(f) / static_cast<float>(frames);
      // Starting from the last point covers a drag of zero length, and rounding that leaves the
      // target just past the summed length.
      Vec2 p = points.back();
      float acc = 0;
      for (std::size_t i = 1; i < points.size(); ++i) {
        float seg = Vec2::Distance(points[i - 1], points[i]);
        if (acc + seg >= target && seg > 0) {
          p = Vec2::Lerp(points[i - 1], points[i], (target - acc) / seg);
          break;
        }
        acc += seg;
      }
      e.kind = K::Move;
      e.frame = j["frame"].get<std::int64_t>() + f;
      e.pos = p;
      out.push_back(e);
    }
    e.kind = K::Up;
    // The release has a frame of its own: a drag at frame 10 over 10 frames presses at 10, moves
    // at 11 to 20 and releases at 21.
    e.frame += 1;
    e.pos = to;
    out.push_back(e);
    return true;
  }
  err = "unknown type \"" + type + "\"";
  return false;
}

}  // namespace

bool ParseInputScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& error) {
  // Earlier contents of out are dropped. After a failure out still holds the events of the lines
  // before the bad one.
  out.clear();
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    auto first = line.find_first_not_of(" \t\r");
    // Blank lines and lines starting with # are skipped after being counted, so error messages
    // give the line number in the file.
    if (first == std::string::npos || line[first] == '#') continue;
    json j;
    std::string err;
    if (!ParseJson(line, j, err) || !ParseLine(j, out, err)) {
      error = "line " + std::to_string(lineNo) + ": " + err;
      return false;
    }
    if (out.size() > 10'000'000) {
      error = "line " + std::to_string(lineNo) + ": too many events";
      return false;
    }
  }
  // Expansion can put events out of order: a tap at 5 yields 5 and 6, and the next line may be at
  // 5 again. The stable sort gives 5, 5, 6 and keeps script order within a frame.
  std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  return true;
}

bool LoadInputScript(const std::string& path, std::vector<ScriptEvent>& out, std::string& error) {
  std::string text, err;
  if (!ReadFileBytes(path, text, err, 64u << 20)) {
    error = "input script '" + path + "' " + err;
    return false;
  }
  if (!ParseInputScript(text, out, err)) {
    error = "input script '" + path + "': " + err;
    return false;
  }
  return true;
}

InputScriptPlayer::InputScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

void InputScriptPlayer::OnFrameBegin(App& app) {
  auto* input = app.TryService<Input>();
  // Without an Input service next_ does not advance, so the events wait.
  if (!input) return;
  std::int64_t frame = app.time().frameCount();
  float w = static_cast<float>(input->screenWidth()), h = static_cast<float>(input->screenHeight());
  // Using <= also plays events whose frame has already passed, so a late start delivers them
  // together instead of losing them.
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const ScriptEvent& e = events_[next_];
    Vec2 p = e.pos;
    switch (e.space) {
      // Viewport runs from 0 to 1: (0.5, 0.5) on a 540 by 960 screen is pixel (270, 480).
      case ScriptEvent::Space::Viewport: p = {p.x * w, p.y * h}; break;
      // Canvas units assume a 1080 by 1920 area stretched to the screen, each axis scaled
      // separately.
      case ScriptEvent::Space::Canvas: p = {p.x / 1080.0f * w, p.y / 1920.0f * h}; break;
      case ScriptEvent::Space::World: p = input->WorldToScreen(p); break;
      case ScriptEvent::Space::Screen: break;
    }
    using K = ScriptEvent::Kind;
    switch (e.kind) {
      case K::Down: input->PointerDown(p, e.id); break;
      case K::Move: input->PointerMove(p); break;
      case K::Up: input->PointerUp(p, e.id); break;
      case K::FingerDown: input->FingerDown(e.id, p); break;
      case K::FingerMove: input->FingerMove(e.id, p); break;
      case K::FingerUp: input->FingerUp(e.id, p); break;
      case K::KeyDown: input->KeyDown(e.key); break;
      case K::KeyUp: input->KeyUp(e.key); break;
    }
    // Indexed by the value of Kind, so the names must stay in the order of that enum.
    static constexpr const char* kNames[] = {"down", "move", "up", "finger_down", "finger_move", "finger_up",
                                             "key_down", "key_up"};
    json line = {{"type", kNames[static_cast<int>(e.kind)]}};
    if (e.kind == K::KeyDown || e.kind == K::KeyUp) line["key"] = std::string(KeyCodeName(e.key));
    else line["pos"] = {p.x, p.y};
    app.trace().Write("input", line);
  }
}

}  // namespace pt
