/*
 * Gives content tests one App whose component types exercise the JSON loader and checker.
 * ContentFixture writes a sprite into its own folder, builds the App over that folder, installs
 * the content services and then registers the component types, so JSON written later can name
 * them. Tests add their files through dir and reach the services through app.
 */
#pragma once
// A component with one field of every kind, and an App over a throwaway content folder.
#include <memory>

#include "engine/content/Content.h"
#include "tests/support/TempDir.h"

namespace pt {

// The gap between 1 and 5 is used by tests: 3 is a number in range that names no value.
enum class Flavour { Sweet = 0, Sour = 1, Bitter = 5 };
template <> struct EnumNames<Flavour> {
  static constexpr std::pair<const char*, int> values[] = {{"Sweet", 0}, {"Sour", 1}, {"Bitter", 5}};
};

// Has no registered method, so a call to Poke on an object holding only this component must be
// refused.
struct Target : Component {
  int hits = 0;
};

struct AllKinds : Component {
  int count = 0;
  float speed = 0;
  bool on = false;
  std::string label;
  Flavour flavour = Flavour::Sweet;
  Vec2 offset;
  Vec3 spot;
  Color tint;
  std::vector<int> numbers;
  // A fixed length of 3: JSON lists of 2 or 4 values are errors, unlike for numbers.
  std::array<int, 3> triple{};
  Ref<GameObject> other;
  Ref<Transform> anchor;
  Ref<Target> target;
  std::vector<Ref<GameObject>> group;
  SpriteRef sprite;
  TemplateRef prefab;
  LayerMask mask;
  float size_ = 1;
  // Counts calls of SetSize, which tells a write through the setter from a direct write to size_.
  int sizeSets = 0;
  float size() const { return size_; }
  void SetSize(float s) { size_ = s; ++sizeSets; }
  int pokes = 0;
  void Poke() { ++pokes; }
};

// The strings are the keys that JSON uses. size_, sizeSets and pokes are left out, so content
// cannot set them by name.
inline void RegisterFixtureTypes(ComponentRegistry& r) {
  r.Register<Target>("Target").Field("hits", &Target::hits);
  r.Register<AllKinds>("AllKinds")
      .Field("count", &AllKinds::count)
      .Field("speed", &AllKinds::speed)
      .Field("on", &AllKinds::on)
      .Field("label", &AllKinds::label)
      .Field("flavour", &AllKinds::flavour)
      .Field("offset", &AllKinds::offset)
      .Field("spot", &AllKinds::spot)
      .Field("tint", &AllKinds::tint)
      .Field("numbers", &AllKinds::numbers)
      .Field("triple", &AllKinds::triple)
      .Field("other", &AllKinds::other)
      .Field("anchor", &AllKinds::anchor)
      .Field("target", &AllKinds::target)
      .Field("group", &AllKinds::group)
      .Field("sprite", &AllKinds::sprite)
      .Field("prefab", &AllKinds::prefab)
      .Field("mask", &AllKinds::mask)
      .Property("size", &AllKinds::size, &AllKinds::SetSize)
      .Method("Poke", &AllKinds::Poke);
}

struct ContentFixture {
  // Declared before app, so it is destroyed after it: the folder object outlives the App that
  // reads from it.
  test::TempDir dir;
  std::unique_ptr<App> app;
  ContentFixture() {
    dir.Write("Sprites/dot.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
    AppConfig c;
    c.contentDir = dir.str();
    c.logToStderr = false;
    app = std::make_unique<App>(c);
    InstallContent(*app);
    app->layers().SetName(8, "Player");
    app->layers().SetName(9, "Toilet");
    RegisterFixtureTypes(app->GetService<ComponentRegistry>());
  }
  Resources& res() { return app->GetService<Resources>(); }
};

}  // namespace pt
