// Listing the resources of a folder (an editor palette loads every item in
// its folder) and the path check that keeps lookups inside content/.
#include <gmock/gmock.h>

#include <filesystem>

#include "tests/content/Fixture.h"

namespace pt {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Prefabs/Editor holds two templates, a sprite in both formats, a text, a
// stray file and a subfolder; a folder beside content/ holds a template too.
struct ListFixture : ContentFixture {
  test::TempDir outside;
  ListFixture() {
    dir.Write("Prefabs/Editor/Plank.json", "{}");
    dir.Write("Prefabs/Editor/Bee.json", "{}");
    dir.Write("Prefabs/Editor/Bee.svg", "<svg/>");
    dir.Write("Prefabs/Editor/Bee.png", "");
    dir.Write("Prefabs/Editor/notes.txt", "hello");
    dir.Write("Prefabs/Editor/Plank.json.bak", "{}");
    dir.Write("Prefabs/Editor/Rare/Gold.json", "{}");
    dir.Write("Prefabs/Other.json", "{}");
    outside.Write("Secret.json", "{}");
    std::filesystem::create_directories(dir.path() / "Empty");
  }
};

TEST(ResourceListTest, ListsAFoldersResourcesOfOneKindSorted) {
  ListFixture f;
  Resources& r = f.res();
  EXPECT_THAT(r.List("Prefabs/Editor", kTemplateResource), ElementsAre("Prefabs/Editor/Bee", "Prefabs/Editor/Plank"));
  EXPECT_THAT(r.List("Prefabs/Editor/", kTemplateResource), ElementsAre("Prefabs/Editor/Bee", "Prefabs/Editor/Plank"))
      << "a trailing slash names the same folder";
  EXPECT_THAT(r.List("Prefabs/Editor", kSpriteResource), ElementsAre("Prefabs/Editor/Bee")) << ".svg and .png once";
  EXPECT_THAT(r.List("Prefabs/Editor", kTextResource),
              ElementsAre("Prefabs/Editor/Bee", "Prefabs/Editor/Plank", "Prefabs/Editor/notes"));
  EXPECT_THAT(r.List("Prefabs/Editor", kTemplateResource, true),
              ElementsAre("Prefabs/Editor/Bee", "Prefabs/Editor/Plank", "Prefabs/Editor/Rare/Gold"));
  EXPECT_THAT(r.List("Prefabs", kTemplateResource), ElementsAre("Prefabs/Other"));
  EXPECT_THAT(r.List("Sprites", kSpriteResource), ElementsAre("Sprites/dot"));
  // Every listed path loads as that kind.
  for (const std::string& p : r.List("Prefabs/Editor", kTemplateResource, true))
    EXPECT_TRUE(r.Exists(p, kTemplateResource)) << p;
  EXPECT_THAT(r.List("Empty", kTemplateResource), IsEmpty());
  EXPECT_THAT(r.List("Nowhere", kTemplateResource), IsEmpty());
  EXPECT_THAT(r.List("Prefabs/Editor/Plank.json", kTemplateResource), IsEmpty()) << "a file is not a folder";
}

TEST(ResourceListTest, PathsThatLeaveTheContentFolderListAndResolveNothing) {
  ListFixture f;
  Resources& r = f.res();
  std::string up = "../" + f.outside.path().filename().string();
  const char* bad[] = {"..", "../", "Prefabs/..", "Prefabs/../..", "./Prefabs", "/", "/etc", "Prefabs\\Editor"};
  for (const char* p : bad) {
    SCOPED_TRACE(p);
    EXPECT_FALSE(Resources::IsSafePath(p));
    EXPECT_THAT(r.List(p, kTemplateResource), IsEmpty());
    EXPECT_THAT(r.List(p, kTemplateResource, true), IsEmpty());
  }
  EXPECT_THAT(r.List(up, kTemplateResource), IsEmpty());
  EXPECT_FALSE(r.Exists(up + "/Secret", kTemplateResource));
  EXPECT_FALSE(r.Exists(f.outside.str() + "/Secret", kTemplateResource));
  EXPECT_TRUE(Resources::IsSafePath("Prefabs/Editor"));
  // The content folder itself lists its top level.
  EXPECT_THAT(r.List("", kTemplateResource), IsEmpty());
  EXPECT_THAT(r.List("", kTemplateResource, true),
              ElementsAre("Prefabs/Editor/Bee", "Prefabs/Editor/Plank", "Prefabs/Editor/Rare/Gold", "Prefabs/Other"));
}

}  // namespace
}  // namespace pt
