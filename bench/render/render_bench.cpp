// Rendering costs at the game's 540 x 960 screen, offscreen (SDL's software
// renderer, as in headless runs):
//   RenderScene/Engine      2,000 sprites + 200 lines + 50 labels drawn by the engine
//   RenderScene/SdlDirect   the engine's draw calls of one frame (same pictures, same triangles),
//                           recorded and replayed straight into SDL: what drawing costs without the engine
//   RenderScene/SdlHandWritten  the scene drawn by a plain SDL program (sprites as turned textured
//                           quads, lines as segment quads): what the engine saves by drawing turned
//                           sprites from upright rasters on the software renderer
//   RenderScene/Ratio       engine time / replayed SDL time, measured side by side (counter "ratio", target <= 1.5)
//   FirstVsSecondFrame      a fresh scene's first frame (rasterizing every sprite size and label)
//                           against its second (counter "second_over_first", target <= 0.05)
//   LoadEverySprite/SceneByScene  every sprite of content/ drawn at its natural size, a scene per
//                           content folder, each scene loaded after the last (the cache frees what a
//                           new scene does not draw): "texture_MB" is the most sprite memory held at
//                           any time, "peak_MB" the process's peak resident memory
//   LoadEverySprite/AllAtOnce     every sprite rasterized at its natural size and all kept at once,
//                           as the cache held them before it freed anything (the worst case)
// Memory goal: the whole app stays within 150 MB of resident memory with all three games. The
// toilet game's share of it for sprites is a third: texture_MB of SceneByScene <= 50 (it holds
// one scene's pictures at a time, not the whole game's); AllAtOnce is the figure without freeing
// and has no target. peak_MB <= 150 for both.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/render/Render.h"
#include "engine/render/SdlUtil.h"

namespace pt {
namespace {

constexpr int kW = 540, kH = 960, kSprites = 2000, kLines = 200, kLabels = 50;

std::unique_ptr<App> MakeApp() {
  AppConfig cfg;
  cfg.headless = true;
  cfg.contentDir = PT_CONTENT_DIR;
  cfg.width = kW;
  cfg.height = kH;
  cfg.logToStderr = false;
  auto app = std::make_unique<App>(cfg);
  InstallContent(*app);
  app->AddService<Input>(kW, kH);
  InstallRender(*app);
  return app;
}

// Every SVG sprite under content/, as resource paths.
std::vector<std::string> AllSprites(const char* ending) {
  std::vector<std::string> out;
  std::filesystem::path root(PT_CONTENT_DIR);
  for (auto& e : std::filesystem::recursive_directory_iterator(root))
    if (e.is_regular_file() && e.path().extension() == ending) {
      auto rel = std::filesystem::relative(e.path(), root);
      rel.replace_extension();
      out.push_back(rel.generic_string());
    }
  std::sort(out.begin(), out.end());
  return out;
}

// The scene: sprites of every content SVG, 40 to 70 pixels large, scattered
// and a third of them turned; polylines;
// labels with Chinese text. Positions come from the App's seeded Random.
void BuildScene(App& app) {
  auto sprites = AllSprites(".svg");
  auto* camGo = app.CreateGameObject("Camera");
  camGo->SetTag("MainCamera");
  camGo->AddComponent<Camera>()->orthographicSize = 5;
  Random& rnd = app.random();
  float halfW = 5.0f * kW / kH;
  for (int i = 0; i < kSprites; ++i) {
    auto* go = app.CreateGameObject("Sprite");
    go->transform()->SetPosition({rnd.Range(-halfW, halfW), rnd.Range(-5.0f, 5.0f), 0});
    go->transform()->SetLocalRotationZ(i % 3 == 0 ? rnd.Range(0.0f, 360.0f) : 0);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(sprites[static_cast<std::size_t>(i) % sprites.size()]);
    // 40 to 70 screen pixels across, whatever the picture's own size.
    Vec2 natural = sr->size();
    float s = rnd.Range(0.42f, 0.73f) / std::max({natural.x, natural.y, 1e-3f});
    go->transform()->SetLocalScale({s, s, 1});
    sr->sortingOrder = i % 7;
  }
  for (int i = 0; i < kLines; ++i) {
    auto* line = app.CreateGameObject("Line")->AddComponent<LineRenderer>();
    Vec2 p{rnd.Range(-halfW, halfW), rnd.Range(-5.0f, 5.0f)};
    std::vector<Vec3> pts;
    for (int k = 0; k < 5; ++k) {
      pts.push_back({p.x, p.y, 0});
      p += Vec2{rnd.Range(-0.6f, 0.6f), rnd.Range(-0.6f, 0.6f)};
    }
    line->SetPositions(pts);
    line->SetWidth(0.06f);
    line->SetColor(Color::FromRGBA8(0x2B2D42FF));
    line->sortingOrder = 8;
  }
  for (int i = 0; i < kLabels; ++i) {
    auto* go = app.CreateGameObject("Label");
    go->transform()->SetPosition({rnd.Range(-2.0f, 2.0f), rnd.Range(-4.5f, 4.5f), 0});
    auto* t = go->AddComponent<TextMesh>();
    t->text = "第" + std::to_string(i + 1) + "关 Level " + std::to_string(i + 1);
    t->fontSize = 0.3f;
    t->sortingOrder = 9;
  }
}

// What the engine drew, captured once and replayed straight into SDL.
struct DirectScene {
  struct Call {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
  };
  std::vector<Call> calls;
};

// Records the draw calls of one engine frame, to replay them without the engine.
DirectScene Record(App& app) {
  DirectScene d;
  auto& r = app.GetService<Renderer>();
  r.SetGeometryTap([&d](SDL_Texture* t, const SDL_Vertex* v, int n, const int* idx, int ni) {
    d.calls.push_back({t, {v, v + n}, {idx, idx + ni}});
  });
  app.Frame();
  r.SetGeometryTap(nullptr);
  return d;
}

// Builds the same draw calls by hand from the scene's plain data, using the
// pictures the engine rasterized (so both draw identical pixels).
DirectScene BuildDirect(App& app) {
  DirectScene d;
  auto& r = app.GetService<Renderer>();
  Camera* cam = Camera::main(app);
  float u = kH / (2 * cam->orthographicSize);
  Affine2 toTarget{u, 0, 0, -u, kW / 2.0f, kH / 2.0f};
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  for (auto* s : app.FindObjectsOfType<SpriteRenderer>()) {
    Affine2 m = toTarget * s->transform()->localToWorldMatrix();
    Vec2 sz = s->size();
    SpriteAsset* a = r.sprites().Get(s->sprite.path);
    Image img = r.sprites().Picture(*a, m.ApplyVector({sz.x, 0}).Length(), m.ApplyVector({0, sz.y}).Length(), 0);
    SDL_Color c{255, 255, 255, 255};
    float x0 = -sz.x / 2, y0 = -sz.y / 2;
    d.calls.push_back({img.texture,
                       {SdlVertex(m.Apply({x0, y0}), c, img, 0, 1), SdlVertex(m.Apply({-x0, y0}), c, img, 1, 1),
                        SdlVertex(m.Apply({-x0, -y0}), c, img, 1, 0), SdlVertex(m.Apply({x0, -y0}), c, img, 0, 0)},
                       {kQuad, kQuad + 6}});
  }
  for (auto* l : app.FindObjectsOfType<LineRenderer>()) {
    DirectScene::Call call{nullptr, {}, {}};
    SDL_Color c = ToSdlColor(l->startColor);
    for (int i = 0; i + 1 < l->positionCount(); ++i) {
      Vec2 a = toTarget.Apply(l->GetPosition(i).xy()), b = toTarget.Apply(l->GetPosition(i + 1).xy());
      Vec2 n = (b - a).Normalized();
      n = Vec2{-n.y, n.x} * (l->startWidth * u / 2);
      int base = static_cast<int>(call.v.size());
      for (Vec2 p : {a - n, b - n, b + n, a + n}) call.v.push_back(SdlVertex(p, c));
      for (int k : kQuad) call.idx.push_back(base + k);
      if (i > 0) {  // the bevel at the corner, as the engine draws it
        for (Vec2 p : {a, a + n, a - n, a + n, a - n}) call.v.push_back(SdlVertex(p, c));
        for (int k : {0, 1, 2, 0, 3, 4}) call.idx.push_back(base + 4 + k);
      }
    }
    d.calls.push_back(std::move(call));
  }
  // Labels: one texture each, made once with SDL_ttf.
  std::string err;
  TTF_Font* font = TTF_OpenFont(FindChineseFont(err).c_str(), static_cast<int>(0.3f * u));
  for (auto* t : app.FindObjectsOfType<TextMesh>()) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, t->text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r.sdl(), s);
    Vec2 p = toTarget.Apply(t->transform()->position().xy());
    float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
    SDL_FreeSurface(s);
    SDL_Color c{255, 255, 255, 255};
    d.calls.push_back({tex,
                       {SdlVertex({p.x - w / 2, p.y + h / 2}, c, 0, 1), SdlVertex({p.x + w / 2, p.y + h / 2}, c, 1, 1),
                        SdlVertex({p.x + w / 2, p.y - h / 2}, c, 1, 0), SdlVertex({p.x - w / 2, p.y - h / 2}, c, 0, 0)},
                       {kQuad, kQuad + 6}});
  }
  TTF_CloseFont(font);
  return d;
}

void DrawDirect(SDL_Renderer* sdl, const DirectScene& d) {
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
  SDL_RenderClear(sdl);
  SDL_SetRenderDrawColor(sdl, 49, 77, 121, 255);
  SDL_RenderFillRect(sdl, nullptr);
  for (auto& c : d.calls)
    SDL_RenderGeometry(sdl, c.texture, c.v.data(), static_cast<int>(c.v.size()), c.idx.data(), static_cast<int>(c.idx.size()));
  SDL_RenderPresent(sdl);
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// First, so the peak is not that of the scenes measured later.
long PeakRssKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Every sprite of content/ (SVG and PNG), as resource paths.
std::vector<std::string> EverySprite() {
  auto paths = AllSprites(".svg");
  for (auto& p : AllSprites(".png")) paths.push_back(p);
  return paths;
}

double MB(std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

// First, so its peak is not that of AllAtOnce.
void LoadEverySprite_SceneByScene(benchmark::State& state) {
  std::size_t count = 0, most = 0;
  int scenes = 0;
  for (auto _ : state) {
    auto app = MakeApp();
    auto& r = app->GetService<Renderer>();
    // A scene per folder: its sprites at their natural size (100 pixels per
    // unit on the 960 pixel high screen), all in view.
    std::map<std::string, std::vector<std::string>> folders;
    for (auto& p : EverySprite()) folders[std::filesystem::path(p).parent_path().generic_string()].push_back(p);
    std::vector<std::string> names;
    for (auto& [folder, sprites] : folders) {
      app->scenes().AddScene(static_cast<int>(names.size()), folder, folder);
      names.push_back(folder);
    }
    app->scenes().SetBuilder([&](App& a, const SceneInfo& info) {
      auto* cam = a.CreateGameObject("Camera");
      cam->SetTag("MainCamera");
      cam->AddComponent<Camera>()->orthographicSize = kH / 200.0f;
      for (auto& p : folders[info.name]) a.CreateGameObject(p)->AddComponent<SpriteRenderer>()->SetSprite(p);
      return true;
    });
    most = 0;
    for (auto& n : names) {
      app->scenes().LoadScene(n);
      for (int i = 0; i <= SpriteCache::kSceneSettleFrames; ++i) {
        app->Frame();
        most = std::max(most, r.sprites().bytes());
      }
    }
    count = 0;
    for (auto& [f, v] : folders) count += v.size();
    scenes = static_cast<int>(names.size());
  }
  state.counters["sprites"] = static_cast<double>(count);
  state.counters["scenes"] = scenes;
  state.counters["texture_MB"] = MB(most);
  state.counters["peak_MB"] = static_cast<double>(PeakRssKb()) / 1024.0;
}
BENCHMARK(LoadEverySprite_SceneByScene)->Name("LoadEverySprite/SceneByScene")->Unit(benchmark::kMillisecond)->Iterations(1);

void LoadEverySprite_AllAtOnce(benchmark::State& state) {
  std::size_t count = 0, bytes = 0;
  int pages = 0;
  for (auto _ : state) {
    auto app = MakeApp();
    auto& r = app->GetService<Renderer>();
    auto paths = EverySprite();
    for (auto& p : paths) {
      SpriteAsset* a = r.sprites().Get(p);
      if (a->valid) r.sprites().Picture(*a, a->size.x, a->size.y, 0);
    }
    count = paths.size();
    bytes = r.sprites().bytes();
    pages = r.sprites().atlasPages();
  }
  state.counters["sprites"] = static_cast<double>(count);
  state.counters["atlas_pages"] = pages;
  state.counters["texture_MB"] = MB(bytes);
  state.counters["peak_MB"] = static_cast<double>(PeakRssKb()) / 1024.0;
}
BENCHMARK(LoadEverySprite_AllAtOnce)->Name("LoadEverySprite/AllAtOnce")->Unit(benchmark::kMillisecond)->Iterations(1);

void RenderScene_Engine(benchmark::State& state) {
  auto app = MakeApp();
  BuildScene(*app);
  app->RunFrames(2);
  for (auto _ : state) app->Frame();
  state.counters["drawables"] = app->GetService<Renderer>().stats().drawables;
}
BENCHMARK(RenderScene_Engine)->Name("RenderScene/Engine")->Unit(benchmark::kMillisecond);

void RenderScene_SdlDirect(benchmark::State& state) {
  auto app = MakeApp();
  BuildScene(*app);
  app->RunFrames(2);
  DirectScene d = Record(*app);
  SDL_Renderer* sdl = app->GetService<Renderer>().sdl();
  for (auto _ : state) DrawDirect(sdl, d);
  state.counters["calls"] = static_cast<double>(d.calls.size());
}
BENCHMARK(RenderScene_SdlDirect)->Name("RenderScene/SdlDirect")->Unit(benchmark::kMillisecond);

void RenderScene_SdlHandWritten(benchmark::State& state) {
  auto app = MakeApp();
  BuildScene(*app);
  app->RunFrames(2);
  DirectScene d = BuildDirect(*app);
  SDL_Renderer* sdl = app->GetService<Renderer>().sdl();
  for (auto _ : state) DrawDirect(sdl, d);
  state.counters["calls"] = static_cast<double>(d.calls.size());
}
BENCHMARK(RenderScene_SdlHandWritten)->Name("RenderScene/SdlHandWritten")->Unit(benchmark::kMillisecond);

void RenderScene_Ratio(benchmark::State& state) {
  auto app = MakeApp();
  BuildScene(*app);
  app->RunFrames(2);
  DirectScene d = Record(*app);
  SDL_Renderer* sdl = app->GetService<Renderer>().sdl();
  double engine = 0, direct = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    app->Frame();
    auto t1 = std::chrono::steady_clock::now();
    DrawDirect(sdl, d);
    auto t2 = std::chrono::steady_clock::now();
    engine += Seconds(t1 - t0);
    direct += Seconds(t2 - t1);
  }
  state.counters["engine_ms"] = engine * 1000 / static_cast<double>(state.iterations());
  state.counters["sdl_ms"] = direct * 1000 / static_cast<double>(state.iterations());
  state.counters["ratio"] = direct > 0 ? engine / direct : 0;
}
BENCHMARK(RenderScene_Ratio)->Name("RenderScene/Ratio")->Unit(benchmark::kMillisecond);

void FirstVsSecondFrame(benchmark::State& state) {
  double first = 0, second = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto app = MakeApp();
    BuildScene(*app);
    state.ResumeTiming();
    auto t0 = std::chrono::steady_clock::now();
    app->Frame();
    auto t1 = std::chrono::steady_clock::now();
    app->Frame();
    auto t2 = std::chrono::steady_clock::now();
    first += Seconds(t1 - t0);
    second += Seconds(t2 - t1);
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
  state.counters["first_ms"] = first * 1000 / static_cast<double>(state.iterations());
  state.counters["second_ms"] = second * 1000 / static_cast<double>(state.iterations());
  state.counters["second_over_first"] = first > 0 ? second / first : 0;
}
BENCHMARK(FirstVsSecondFrame)->Unit(benchmark::kMillisecond)->Iterations(5);


}  // namespace
}  // namespace pt

BENCHMARK_MAIN();
