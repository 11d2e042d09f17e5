// The numbers a panel shows and the code acts on live in the panel's template:
// a copy of the shipped content with one field changed pays, charges or
// places what the changed field says, not what the panel script wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Json.h"
#include "engine/ui/RectTransform.h"
#include "platform/Platform.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"
#include "toilet/bonus/DailyBonusMenu.h"
#include "toilet/hub/MainMenu.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/shop/ShopMenus.h"
#include "toilet/ui/EndMenus.h"
#include "toilet/ui/IngameMenu.h"

namespace pt::toilet {
namespace {

namespace fs = std::filesystem;

// The shipped content in a folder of its own, where a test may change one template.
struct ContentCopy {
  test::TempDir dir;
  std::unique_ptr<App> app;

  ContentCopy() { fs::copy(PT_CONTENT_DIR, dir.path() / "content", fs::copy_options::recursive); }

  // Merges `fields` into the `type` component of the root of UI/`panel`.
  void Change(const std::string& panel, const std::string& type, const json& fields) {
    fs::path file = dir.path() / "content" / "UI" / (panel + ".json");
    json doc = json::parse(std::ifstream(file));
    bool found = false;
    for (json& c : doc["components"])
      if (c.value("type", "") == type) {
        c.update(fields);
        found = true;
      }
    ASSERT_TRUE(found) << file << " has no " << type;
    std::ofstream(file) << doc.dump(1);
  }

  void Start() {
    app = test::MakeGameApp((dir.path() / "content").string(), (dir.path() / "data").string());
    auto& s = app->GetService<PlatformServices>().settings;
    s.channel = ChannelType::NoAd;  // every video is granted at once
    s.channelChosen = true;
    UserConfig::Instance(*app).Init();
  }
  template <class T> T& Open(const std::string& panel) {
    GameObject* go = Instantiate(*app, "UI/" + panel);
    EXPECT_NE(go, nullptr) << panel;
    T* c = go ? go->GetComponent<T>() : nullptr;
    EXPECT_NE(c, nullptr) << panel;
    app->RunFrames(1);
    return *c;
  }
  int Coins() { return VexaTool(*app).GetCoin(); }
  void SetCoins(int n) {
    VexaTool(*app).AddCoin(n - Coins());
    UserConfig::Instance(*app).SetCoin(n);
  }
};

TEST(PanelFields, WhatAPanelPaysOrChargesIsItsTemplatesField) {
  struct Case {
    const char* what;
    const char* panel;
    const char* type;
    json fields;  // changed in the copy; empty: the panel as shipped
    std::function<void(ContentCopy&)> act;
    int coinsAfter;  // from 100
  };
  auto claim = [](bool video) {
    return [video](ContentCopy& c) {
      auto& menu = c.Open<DailyBonusMenu>("DailyBonusMenu");
      if (video) menu.PressedClaimBtn3();
      else menu.PressedClaimBtn();
    };
  };
  auto ingameVideo = [](ContentCopy& c) { c.Open<IngameMenu>("IngameMenu").PressedCoinBonusAdsBtn(); };
  auto winVideo = [](ContentCopy& c) {
    auto& win = c.Open<WinMenu>("WinMenu");
    win.coinBonus = 10;
    win.PressedCoinBonusAdsBtn();
  };
  auto tryOn = [](ContentCopy& c) { c.Open<TrySkinMenu>("TrySkinMenu").PressedTryBtn(); };
  auto shopVideo = [](ContentCopy& c) { c.Open<ShopSkinMenu>("ShopSkinMenu").PressedAdsBtn(); };
  const json noChange = json::object();
  const Case cases[] = {
      {"day 1 as shipped", "DailyBonusMenu", "DailyBonusMenu", noChange, claim(false), 100 + 50},
      {"day 1 of a changed table", "DailyBonusMenu", "DailyBonusMenu", {{"rewards", {7, 8, 9, 10, 11, 12, 13}}},
       claim(false), 100 + 7},
      {"day 1 by video, changed factor", "DailyBonusMenu", "DailyBonusMenu",
       {{"rewards", {7, 8, 9, 10, 11, 12, 13}}, {"videoFactor", 4}}, claim(true), 100 + 28},
      {"in-level video as shipped", "IngameMenu", "IngameMenu", noChange, ingameVideo, 100 + 50},
      {"in-level video, changed coins", "IngameMenu", "IngameMenu", {{"videoCoins", 35}}, ingameVideo, 100 + 35},
      {"win video as shipped", "WinMenu", "WinMenu", noChange, winVideo, 100 + 50},
      {"win video, changed factor", "WinMenu", "WinMenu", {{"videoFactor", 2}}, winVideo, 100 + 20},
      {"try as shipped", "TrySkinMenu", "TrySkinMenu", noChange, tryOn, 100 - 20},
      {"try, changed price", "TrySkinMenu", "TrySkinMenu", {{"tryPrice", 45}}, tryOn, 100 - 45},
      {"shop video as shipped", "ShopSkinMenu", "ShopSkinMenu", noChange, shopVideo, 100 + 50},
      {"shop video, changed coins", "ShopSkinMenu", "ShopSkinMenu", {{"videoCoins", 15}}, shopVideo, 100 + 15},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ContentCopy c;
    if (!k.fields.empty()) c.Change(k.panel, k.type, k.fields);
    c.Start();
    c.SetCoins(100);
    k.act(c);
    c.app->RunFrames(120);  // the video's answer and the coins' flight
    EXPECT_EQ(c.Coins(), k.coinsAfter);
  }
}

// The bonus has seven days: a table of another length is a content error
// naming the panel and the field, and the panel keeps the table it had.
TEST(PanelFields, ADailyTableOfTheWrongLengthIsAContentError) {
  ContentCopy c;
  c.Change("DailyBonusMenu", "DailyBonusMenu", {{"rewards", {7, 8, 9, 10, 11, 12}}});
  c.Start();
  std::vector<ContentError> panel;  // (the demo scenes' components are the command line's, not installed here)
  for (ContentError& e : CheckContent(*c.app).errors)
    if (fs::path(e.file).filename() == "DailyBonusMenu.json") panel.push_back(e);
  ASSERT_EQ(panel.size(), 1u);
  EXPECT_TRUE(panel[0].path.ends_with("/rewards")) << panel[0].path;
  EXPECT_EQ(panel[0].reason, "expected a list of 7, got 6 values");
  auto& menu = c.Open<DailyBonusMenu>("DailyBonusMenu");
  EXPECT_EQ(menu.Reward(0, false), 50);
  EXPECT_EQ(menu.Reward(6, true), 900);
  EXPECT_EQ(menu.Reward(7, false), 0);
}

TEST(PanelFields, TheHubsEntranceStartsFromTheTemplatesPlaces) {
  ContentCopy c;
  c.Change("MainMenu", "MainMenu",
           {{"characterFrom", {520, 640}}, {"skinBtnFrom", {-333, 700}}, {"levelBtnFrom", {222, 710}},
            {"titleFrom", {10, 450}}, {"logoFrom", {-10, 350}}});
  c.Start();
  auto& menu = c.Open<MainMenu>("MainMenu");
  menu.Show();
  c.app->RunFrames(1);
  auto at = [](const auto& ref) { return static_cast<RectTransform*>(ref->transform())->anchoredPosition(); };
  // The side buttons, the title and the logo wait for the characters, who are
  // one frame into their run (450 units a second).
  const struct {
    const char* piece;
    Vec2 now, from;
    float run;
  } pieces[] = {{"skin button", at(menu.skinBtn), {-333, 700}, 0},  {"level button", at(menu.levelBtn), {222, 710}, 0},
                {"title", at(menu.title), {10, 450}, 0},             {"logo", at(menu.titleLogo), {-10, 350}, 0},
                {"boy", at(menu.characterRect), {520, 640}, 8},      {"girl", at(menu.femaleRect), {-520, 640}, 8}};
  for (const auto& p : pieces) {
    SCOPED_TRACE(p.piece);
    EXPECT_NEAR(p.now.x, p.from.x, p.run);
    EXPECT_FLOAT_EQ(p.now.y, p.from.y);
  }
}

}  // namespace
}  // namespace pt::toilet
