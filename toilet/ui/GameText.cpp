/*
 * Loads the game's texts from a JSON file once per App and serves them by GameText value. The
 * first Text call reads the file, logs what CheckGameTexts finds wrong and copies the usable
 * strings into the GameTexts service; later calls just index that array. CheckGameTexts needs no
 * App, so it can also check a document on its own.
 */
#include "toilet/ui/GameText.h"

#include <array>

#include "engine/content/Content.h"
#include "engine/object/App.h"

namespace pt::toilet {

namespace {

// Indexed by GameText, so the order here must be the enum's; the assert below compares the count
// alone, 6 + 1 = 7.
constexpr std::array kKeys = {"levelCaption", "moreLevelsNotice", "moreLevelsNoticeAfterWin", "notEnoughCoins",
                              "chapter1",     "chapter2",         "chapter3"};
static_assert(kKeys.size() == static_cast<std::size_t>(GameText::Chapter3) + 1, "one key per text");

// The texts of this App, read from content on first use.
struct GameTexts {
  bool loaded = false;
  std::array<std::string, kKeys.size()> text;
};

}  // namespace

const char* GameTextKey(GameText id) { return kKeys[static_cast<std::size_t>(id)]; }

void CheckGameTexts(const json& doc, const std::string& file, std::vector<ContentError>& errors) {
  if (!doc.is_object()) {
    errors.push_back({file, "", "expected an object of key: text"});
    return;
  }
  for (const char* key : kKeys) {
    auto it = doc.find(key);
    if (it == doc.end()) errors.push_back({file, std::string("/") + key, "missing text"});
    else if (!it->is_string()) errors.push_back({file, std::string("/") + key, "expected a text"});
  }
}

const std::string& Text(App& app, GameText id) {
  auto& texts = app.GetService<GameTexts>();
  if (!texts.loaded) {
    // Set before reading, so a broken file is read and logged once, not on each call.
    texts.loaded = true;
    auto* res = app.TryService<Resources>();
    auto doc = res ? res->LoadJson(kGameTextPath) : nullptr;
    std::vector<ContentError> errors;
    if (!doc) errors.push_back({std::string(kGameTextPath) + ".json", "", "cannot be read"});
    else CheckGameTexts(*doc, std::string(kGameTextPath) + ".json", errors);
    for (auto& e : errors) app.log().Error("{}", e.ToString());
    if (doc && doc->is_object())
      for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (auto it = doc->find(kKeys[i]); it != doc->end() && it->is_string()) texts.text[i] = it->get<std::string>();
  }
  return texts.text[static_cast<std::size_t>(id)];
}

std::string LevelCaption(App& app, int level) { return Text(app, GameText::LevelCaption) + std::to_string(level); }

}  // namespace pt::toilet
