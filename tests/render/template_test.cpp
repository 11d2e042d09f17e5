/*
 * Loads a JSON scene template from a temporary content folder and checks that the rendering
 * components take their values from it, and that a wrong field is reported with its file, its
 * place and a reason. One test instantiates a correct template and reads the components back
 * through their paths in the scene. The other wraps broken components, one per run, in a small
 * template and passes the folder through the content check. Neither test runs a frame itself, so
 * this is about loading, not drawing.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentCheck.h"
#include "tests/render/Fixture.h"
#include "tests/support/TempDir.h"

namespace pt {
namespace {

// Colours appear both as number lists and as hex strings, and points with two or three numbers, so
// that each spelling passes through the reader.
const char* kScene = R"({
  "name": "Scene",
  "children": [
    {"name": "Cam", "tag": "MainCamera", "components": [
      {"type": "Camera", "orthographicSize": 4, "backgroundColor": "#102030", "depth": 2,
       "rect": [0, 0, 0.5, 1], "clearFlags": "Nothing"}]},
    {"name": "Sprite", "components": [
      {"type": "SpriteRenderer", "sprite": "@Sprites/Dot", "color": [1, 0, 0, 0.5], "flipX": true,
       "pivot": [0, 1], "pixelsPerUnit": 50, "sortingLayerName": "Foreground", "sortingOrder": 3}]},
    {"name": "Line", "components": [
      {"type": "LineRenderer", "positions": [[0, 0], [1, 2, 3]], "color": "#00FF00", "startWidth": 0.5,
       "numCapVertices": 2, "useWorldSpace": false}]},
    {"name": "Label", "components": [
      {"type": "TextMesh", "text": "你好", "fontSize": 0.8, "alignment": "Right", "verticalAlignment": "Top",
       "maxWidth": 3, "outlineWidth": 0.1}]},
    {"name": "Fx", "components": [
      {"type": "ParticleSystem", "startSize": [0.1, 0.2], "startLifetime": 2, "startColor": ["#FF0000", [0, 0, 1]],
       "bursts": [{"time": 0.5, "count": [3, 5], "cycles": 2, "interval": 0.25}], "shape": "Box",
       "boxSize": [2, 1], "simulationSpace": "World", "colorOverLifetime": ["#FFFFFF", "#FFFFFF00"],
       "sizeOverLifetime": [1, 0], "playOnAwake": false}]}
  ]
})";

// The picture is twice as high as it is wide, so swapped axes would show in the size check.
const char* kDot = R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="100"><circle cx="25" cy="50" r="20" fill="#f00"/></svg>)";

TEST(RenderTemplateTest, EveryComponentReadsItsFields) {
  test::TempDir dir;
  dir.Write("Scene.json", kScene);
  dir.Write("Sprites/Dot.svg", kDot);
  auto app = test::MakeRenderApp(270, 480, dir.str());
  GameObject* root = Instantiate(*app, "Scene");
  ASSERT_NE(root, nullptr);
  // An empty error list also speaks for fields that are not read back below, such as the label's
  // maxWidth and the particles' colorOverLifetime.
  EXPECT_TRUE(app->GetService<Resources>().TemplateErrors("Scene").empty());

  auto* cam = app->Find("Scene/Cam")->GetComponent<Camera>();
  EXPECT_EQ(cam->orthographicSize, 4);
  EXPECT_EQ(cam->depth, 2);
  EXPECT_EQ(cam->rect, (Rect{0, 0, 0.5f, 1}));
  EXPECT_EQ(cam->clearFlags, CameraClearFlags::Nothing);
  EXPECT_EQ(Camera::main(*app), cam);

  auto* sr = app->Find("Scene/Sprite")->GetComponent<SpriteRenderer>();
  // The "@" in the template marks a reference and is not part of the stored path.
  EXPECT_EQ(sr->sprite.path, "Sprites/Dot");
  EXPECT_EQ(sr->color.a, 0.5f);
  EXPECT_TRUE(sr->flipX);
  EXPECT_EQ(sr->pivot, (Vec2{0, 1}));
  EXPECT_EQ(sr->sortingLayerName, "Foreground");
  EXPECT_EQ(sr->sortingOrder, 3);
  EXPECT_EQ(sr->size(), (Vec2{1, 2}));  // 50 x 100 px at 50 pixels per unit

  auto* line = app->Find("Scene/Line")->GetComponent<LineRenderer>();
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), (Vec3{1, 2, 3}));
  // The template gives one "color" for the line and the end colour takes it; six hex digits mean
  // full alpha, so #00FF00 becomes 0x00FF00FF.
  EXPECT_EQ(line->endColor, Color::FromRGBA8(0x00FF00FF));
  EXPECT_FALSE(line->useWorldSpace);

  auto* text = app->Find("Scene/Label")->GetComponent<TextMesh>();
  EXPECT_EQ(text->text, "你好");
  EXPECT_EQ(text->alignment, TextAlign::Right);
  EXPECT_EQ(text->verticalAlignment, TextVAlign::Top);

  auto* ps = app->Find("Scene/Fx")->GetComponent<ParticleSystem>();
  EXPECT_EQ(ps->startSize, (FloatRange{0.1f, 0.2f}));
  // A single number is accepted where a range is expected, next to the [min, max] form used by
  // startSize.
  EXPECT_EQ(ps->startLifetime, FloatRange(2));
  // The second entry of the pair is the maximum, and its three numbers leave alpha at 1.
  EXPECT_EQ(ps->startColor.max, (Color{0, 0, 1, 1}));
  ASSERT_EQ(ps->bursts.size(), 1u);
  EXPECT_EQ(ps->bursts[0].count, (FloatRange{3, 5}));
  EXPECT_EQ(ps->bursts[0].cycles, 2);
  EXPECT_EQ(ps->shape, ParticleShape::Box);
  EXPECT_EQ(ps->simulationSpace, SimulationSpace::World);
  EXPECT_EQ(ps->sizeOverLifetime, (std::vector<float>{1, 0}));
  EXPECT_FALSE(ps->isPlaying());  // playOnAwake is false
}

// `component` is the JSON text of one component. An empty `reasonPart` is found in any string, so
// such a case checks the file and path but leaves the wording open.
struct BadField {
  const char* component;
  const char* path;
  const char* reasonPart;
};

TEST(RenderTemplateTest, BadFieldsAreReportedWithFileAndPath) {
  // The expected path is as deep as the mistake allows: the unknown burst key is named itself,
  // while a border object without "fraction" is reported at the border. In the fraction case left
  // and right add up to 0.5 + 0.7 = 1.2, more than the sprite has.
  const BadField cases[] = {
      {R"({"type": "Camera", "rect": [0, 0, 1]})", "/components/0/rect", "[x, y, width, height]"},
      {R"({"type": "SpriteRenderer", "sprite": "@Sprites/Nope"})", "/components/0/sprite", ""},
      {R"({"type": "TextMesh", "alignment": "Middle"})", "/components/0/alignment", "Left, Center, Right"},
      {R"({"type": "ParticleSystem", "startSize": "big"})", "/components/0/startSize", "[min, max]"},
      {R"({"type": "ParticleSystem", "bursts": [{"time": 0, "amount": 3}]})", "/components/0/bursts/0/amount",
       "unknown burst field"},
      {R"({"type": "ParticleSystem", "shape": "Sphere"})", "/components/0/shape", "Point, Circle, Box, Cone"},
      {R"({"type": "LineRenderer", "positions": [[0]]})", "/components/0/positions/0", ""},
      {R"({"type": "SpriteRenderer", "drawMode": "Stretched"})", "/components/0/drawMode", "Simple, Sliced, Tiled"},
      {R"({"type": "SpriteRenderer", "size": 3})", "/components/0/size", "[x, y]"},
      {R"({"type": "SpriteRenderer", "border": [1, 1]})", "/components/0/border", "[left, bottom, right, top]"},
      {R"({"type": "SpriteRenderer", "border": {"fraction": [0.5, 0, 0.7, 0]}})", "/components/0/border/fraction",
       "whole sprite"},
      {R"({"type": "SpriteRenderer", "border": {"pixels": [1, 1, 1, 1]}})", "/components/0/border", "fraction"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.component);
    test::TempDir dir;
    // The component is the only entry of the list, which is why the expected paths start with
    // /components/0.
    dir.Write("Bad.json", std::string(R"({"name": "Bad", "components": [)") + c.component + "]}");
    auto app = test::MakeRenderApp(270, 480, dir.str());
    ContentReport report = CheckContent(*app);
    // Exactly one error: a mistake must not be reported twice, and errors[0] is read next.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].file.find("Bad.json"), std::string::npos);
    EXPECT_EQ(report.errors[0].path, c.path);
    EXPECT_NE(report.errors[0].reason.find(c.reasonPart), std::string::npos) << report.errors[0].reason;
  }
}

}  // namespace
}  // namespace pt
