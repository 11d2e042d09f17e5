// The win and lose menus show a picture of the level's characters in the skin
// in use; a skin added to the table without its pictures would leave the menu
// blank, so the shipped content must hold all six for every skin.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/Modules.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/render/SpriteCache.h"
#include "toilet/profile/Skins.h"
#include "toilet/ui/EndMenus.h"

namespace pt::toilet {
namespace {

TEST(ResultPictures, EverySkinHasASquarePictureForEachResultAndCast) {
  AppConfig c;
  c.contentDir = PT_CONTENT_DIR;
  c.logToStderr = false;
  App app(c);
  InstallModules(app);
  auto& res = app.GetService<Resources>();
  const auto& skins = GetSkinTable(app).skins();
  ASSERT_FALSE(skins.empty());
  for (int skin = 0; skin < static_cast<int>(skins.size()); ++skin) {
    for (bool win : {true, false}) {
      for (eTypeSex sex : {eTypeSex::Male, eTypeSex::Female, eTypeSex::Both}) {
        std::string path = ResultPicturePath(win, sex, skin);
        SCOPED_TRACE(path + " (" + skins[skin].name + ")");
        auto file = res.Resolve(path, kSpriteResource);
        ASSERT_TRUE(file);
        // The menus frame the picture in a square box.
        std::ifstream in(*file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Vec2 size;
        ASSERT_TRUE(ParseSvgSize(text, size));
        EXPECT_GT(size.x, 0);
        EXPECT_EQ(size.x, size.y);
      }
    }
  }
}

}  // namespace
}  // namespace pt::toilet
