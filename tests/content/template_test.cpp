// Templates: every field kind, references, nested templates with overrides,
// instantiating live objects.
#include <gtest/gtest.h>

#include "engine/content/ContentCheck.h"
#include "tests/content/Fixture.h"

namespace pt {
namespace {

// Writes small JSON templates into the fixture's content folder, instantiates them by path and
// compares the live objects with what the JSON said. This template serves both the test that reads
// every field kind and the one that copies a live object. A "#" path starts at the root of the
// file it stands in, a bare "#" is that root itself, and "@" names a resource path. The remaining
// tests cover nested templates, missing ones and references between the root objects of a scene.
constexpr const char* kEveryKind = R"({
  "name": "Root", "tag": "Player", "layer": "Player",
  "transform": {"position": [1, 2], "rotation": 30, "scale": 2},
  "components": [{
    "type": "AllKinds", "count": 7, "speed": 2.5, "on": true, "label": "关卡 1",
    "flavour": "Bitter", "offset": [1, -1], "spot": [1, 2, 3], "tint": "#FF800080",
    "numbers": [1, 2, 3], "triple": [4, 5, 6], "other": "#Body/Hand", "anchor": "#Body", "target": "#Body/Hand",
    "group": ["#", "#Body"], "sprite": "@Sprites/dot", "prefab": "@Props/Box",
    "mask": ["Player", "Toilet"], "size": 4
  }],
  "children": [
    {"name": "Body", "active": false, "children": [
      {"name": "Hand", "components": [{"type": "Target", "hits": 2}]}
    ]}
  ]
})";

TEST(Templates, EveryFieldKindIsRead) {
  ContentFixture f;
  f.dir.Write("Props/Box.json", R"({"name": "Box"})");
  f.dir.Write("Levels/A.json", kEveryKind);
  GameObject* go = Instantiate(*f.app, "Levels/A");
  ASSERT_NE(go, nullptr);
  EXPECT_TRUE(f.res().TemplateErrors("Levels/A").empty());
  auto* k = go->GetComponent<AllKinds>();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(go->tag(), "Player");
  // The layer name resolves to number 8. The mask further down uses the same numbers as bits:
  // Player is bit 8 and Toilet bit 9, so its value is 256 + 512 = 768.
  EXPECT_EQ(go->layer(), 8);
  // Two numbers are enough for a position, and z then stays 0. The single number given as scale
  // applies to x and y only and leaves z at 1.
  EXPECT_EQ(go->transform()->localPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(go->transform()->localRotationZ(), 30);
  EXPECT_EQ(go->transform()->localScale(), (Vec3{2, 2, 1}));
  EXPECT_EQ(k->count, 7);
  EXPECT_FLOAT_EQ(k->speed, 2.5f);
  EXPECT_TRUE(k->on);
  EXPECT_EQ(k->label, "关卡 1");
  EXPECT_EQ(k->flavour, Flavour::Bitter);
  EXPECT_EQ(k->offset, (Vec2{1, -1}));
  EXPECT_EQ(k->spot, (Vec3{1, 2, 3}));
  // The colour is read as red, green, blue, alpha: in #FF800080 the second and fourth pairs are
  // hex 80, which is 128, or about 0.502 after division by 255.
  EXPECT_NEAR(k->tint.g, 128 / 255.0f, 1e-6f);
  EXPECT_NEAR(k->tint.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(k->numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(k->triple, (std::array<int, 3>{4, 5, 6}));
  Transform* hand = go->transform()->Find("Body/Hand");
  // The field's type decides what a "#" path yields: other and target both say #Body/Hand, but one
  // gets the GameObject and the other its Target component.
  EXPECT_EQ(k->other.get(), hand->gameObject());
  EXPECT_EQ(k->anchor.get(), go->transform()->Find("Body"));
  ASSERT_TRUE(k->target);
  EXPECT_EQ(k->target->hits, 2);
  ASSERT_EQ(k->group.size(), 2u);
  EXPECT_EQ(k->group[0].get(), go);
  EXPECT_EQ(k->sprite.path, "Sprites/dot");
  EXPECT_EQ(k->prefab.path, "Props/Box");
  EXPECT_EQ(k->mask.value, (1u << 8) | (1u << 9));
  EXPECT_EQ(k->size(), 4);
  EXPECT_FALSE(go->transform()->Find("Body")->gameObject()->activeSelf());
  EXPECT_EQ(go->SendMessage("Poke"), 1);
  EXPECT_EQ(k->pokes, 1);
}

TEST(Templates, NumbersAndNamesForEnumsAndIntegers) {
  ContentFixture f;
  // An enum field takes its number as well as its name, here 1 for Sour, and an integer field
  // takes 3.0 because it has no fraction.
  f.dir.Write("A.json", R"({"components": [{"type": "AllKinds", "flavour": 1, "count": 3.0}]})");
  auto* k = Instantiate(*f.app, "A")->GetComponent<AllKinds>();
  EXPECT_EQ(k->flavour, Flavour::Sour);
  EXPECT_EQ(k->count, 3);
}

TEST(Templates, NestedTemplatesWithOverridesAndOwnReferences) {
  ContentFixture f;
  f.dir.Write("Props/Toilet.json", R"({
    "name": "Toilet",
    "components": [{"type": "AllKinds", "count": 1, "other": "#Lid"}],
    "children": [{"name": "Lid", "components": [{"type": "Target", "hits": 1}]}]
  })");
  // Override keys are paths inside the nested template: "" is its root and "Lid" the child. Below
  // a path stand object fields such as active, or a component type with its fields. The name and
  // transform beside "template" apply to the copy's root, so it is found as "Left" and not as
  // "Toilet".
  f.dir.Write("Levels/L.json", R"({
    "children": [
      {"name": "Left", "template": "@Props/Toilet", "transform": {"position": [-3, 0]},
       "overrides": {"": {"AllKinds": {"count": 5}}, "Lid": {"active": false, "Target": {"hits": 9}}}},
      {"name": "Right", "template": "@Props/Toilet", "transform": {"position": [3, 0]}}
    ]
  })");
  GameObject* level = Instantiate(*f.app, "Levels/L");
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(f.res().TemplateErrors("Levels/L").empty());
  Transform* left = level->transform()->Find("Left");
  Transform* right = level->transform()->Find("Right");
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->position().x, -3);
  EXPECT_EQ(left->GetComponent<AllKinds>()->count, 5);
  // Right has no overrides, so it must still show the template's 1; a 5 here would mean that
  // Left's override had changed the shared template.
  EXPECT_EQ(right->GetComponent<AllKinds>()->count, 1);
  // Each copy's reference points into its own copy.
  EXPECT_EQ(left->GetComponent<AllKinds>()->other.get(), left->Find("Lid")->gameObject());
  EXPECT_EQ(right->GetComponent<AllKinds>()->other.get(), right->Find("Lid")->gameObject());
  EXPECT_FALSE(left->Find("Lid")->gameObject()->activeSelf());
  EXPECT_EQ(left->Find("Lid")->GetComponent<Target>()->hits, 9);
}

TEST(Templates, InstantiateLiveObjectCopiesFieldsAndRemapsInnerRefs) {
  ContentFixture f;
  f.dir.Write("A.json", kEveryKind);
  f.dir.Write("Props/Box.json", "{}");
  GameObject* original = Instantiate(*f.app, "A");
  auto* ok = original->GetComponent<AllKinds>();
  // Set on the live object after loading, so finding 99 in the copy proves that the values come
  // from the object and not from A.json, where count is 7.
  ok->count = 99;
  GameObject* outside = f.app->CreateGameObject("Outside");
  // Until now other pointed at Hand, inside the tree. Moving it to an outside object lets one copy
  // show both cases, since anchor and target still point inside.
  ok->other = Ref<GameObject>(outside);
  GameObject* copy = Instantiate(*f.app, original, Vec3{5, 5, 0}, 0);
  auto* ck = copy->GetComponent<AllKinds>();
  EXPECT_EQ(ck->count, 99);
  EXPECT_EQ(ck->other.get(), outside) << "references outside the copied tree stay";
  EXPECT_EQ(ck->anchor.get(), copy->transform()->Find("Body")) << "references inside point to the copy";
  EXPECT_EQ(ck->target.get(), copy->transform()->Find("Body/Hand")->GetComponent<Target>());
  EXPECT_EQ(copy->transform()->position(), (Vec3{5, 5, 0}));
  EXPECT_EQ(ck->sizeSets, 1) << "a property is copied through its setter";
}

TEST(Templates, MissingTemplateYieldsNoneAndOneLogLine) {
  ContentFixture f;
  EXPECT_EQ(Instantiate(*f.app, "Nowhere/Thing"), nullptr);
  EXPECT_EQ(Instantiate(*f.app, "Nowhere/Thing"), nullptr);
  // Two failed calls for the same path leave one warning. The count is read before the "../" call
  // below, so that path has no part in it.
  EXPECT_EQ(f.app->log().count(LogLevel::Warning), 1);
  EXPECT_EQ(Instantiate(*f.app, "../etc/passwd"), nullptr);
}

}  // namespace
}  // namespace pt

namespace pt {
namespace {

TEST(Templates, SceneReferencesReachAcrossRootObjects) {
  ContentFixture f;
  f.dir.Write("Props/Lid.json", R"({"components": [{"type": "AllKinds", "other": "#Knob"}], "children": [{"name": "Knob"}]})");
  f.dir.Write("Scenes/S.json", R"({"children": [
    {"name": "Anchor", "children": [{"name": "Link1"}, {"name": "Deep", "children": [{"name": "Lid", "template": "@Props/Lid"}]}]},
    {"name": "User", "components": [{"type": "AllKinds", "other": "#Anchor/Link1", "anchor": "#Anchor/Deep/Lid/Knob"}]}
  ]})");
  // Checks all the content before the scene loads and turns each error into a test failure with
  // its text, so a bad reference is named here and not only seen later as a wrong pointer.
  ContentReport report = CheckContent(*f.app);
  for (auto& e : report.errors) ADD_FAILURE() << e.ToString();
  f.app->scenes().AddScene(0, "S", "Scenes/S");
  f.app->scenes().LoadScene(0);
  f.app->RunFrames(1);
  GameObject* user = f.app->Find("User");
  ASSERT_NE(user, nullptr);
  // The children of a scene file become root objects without a parent. User and Anchor are
  // therefore separate trees, and "#Anchor/Link1" has to cross from one to the other.
  EXPECT_EQ(user->transform()->parent(), nullptr);
  auto* k = user->GetComponent<AllKinds>();
  EXPECT_EQ(k->other.get(), f.app->Find("Anchor/Link1"));
  EXPECT_EQ(k->anchor.get(), f.app->Find("Anchor/Deep/Lid/Knob")->transform());
  // A nested template deep inside a plain child keeps references of its own.
  auto* lid = f.app->Find("Anchor/Deep/Lid")->GetComponent<AllKinds>();
  EXPECT_EQ(lid->other.get(), f.app->Find("Anchor/Deep/Lid/Knob"));
  EXPECT_EQ(f.app->log().count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace pt
