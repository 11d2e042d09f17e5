#pragma once
// Templates: JSON object trees (see docs/content-format.md). A template is
// compiled once (nested templates expanded, overrides applied, every field
// checked) and instantiated any number of times.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/Json.h"
#include "engine/object/SceneManager.h"

namespace pt {

class App;
class Resources;
class ComponentRegistry;
struct ComponentType;
struct FieldInfo;

struct TemplateComponent {
  const ComponentType* type = nullptr;
  json fields = json::object();
  std::string file;      // where the fields were written
  std::string jsonPath;  // JSON path of this component in that file
  std::string refBase;   // path from the tree's root to the template that wrote it
  bool enabled = true;
  // The registered field of each entry of `fields`, in their order, with the
  // entry's JSON path: found once when the template is compiled, so a copy
  // reads the values without looking their fields up again.
  struct BoundField {
    const FieldInfo* info = nullptr;
    std::string jsonPath;
  };
  std::vector<BoundField> bound;
};

struct TemplateNode {
  std::string name = "GameObject";
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vec3 position{}, rotation{}, scale{1, 1, 1};
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;

  const TemplateNode* FindPath(std::string_view path) const;
  TemplateNode* FindPath(std::string_view path);
};

struct Template {
  std::string resourcePath;
  std::string file;
  TemplateNode root;
  // Sizes of one copy, counted when compiled (to reserve for them).
  std::size_t objectCount = 0, refCount = 0;
};

struct TemplateCompileContext {
  Resources* resources = nullptr;
  std::vector<ContentError>* errors = nullptr;
  std::vector<std::string> stack;  // nested templates being expanded (cycle check)
};

// Whether a component of the node registered `method` (what SendMessage
// reaches), and the reason to report when none did.
bool TemplateNodeHasMethod(const TemplateNode& n, std::string_view method);
std::string TemplateUnknownMethod(const TemplateNode& n, std::string_view method, const std::string& who);

// Compiles a parsed template. Errors are appended; the result is still usable
// (bad parts are left out), so a running game loads what it can.
Template CompileTemplate(const json& doc, const std::string& file, const std::string& resourcePath,
                         TemplateCompileContext& ctx);

// Builds the objects of a template under `parent`; Awake/OnEnable run for the
// active ones once the whole tree exists. Returns the root, or null.
struct Pose {
  Vec3 position;
  float rotationZ = 0;
};
// With a pose, the root is placed there (in world space) before Awake runs.
GameObject* InstantiateTemplate(App& app, const Template& t, Transform* parent = nullptr, const Pose* pose = nullptr);
// Builds a scene: the children of the template's root become root objects
// (references resolved over the whole scene).
void InstantiateSceneRoots(App& app, const Template& scene);
// Places a detached root at a world pose under `parent` (before adoption).
void PlaceDetachedRoot(GameObject* root, Transform* parent, const Pose& pose);

// A scene built a slice at a time (LoadSceneAsync). Objects are made in the
// order InstantiateSceneRoots makes them, detached: no Awake, no OnEnable, not
// found by any search, drawn or simulated by nothing, until Activate()
// resolves the references and puts the roots in (Awake/OnEnable then run as
// for InstantiateSceneRoots). Dropped before that, it frees what it built.
class TemplateSceneBuild : public SceneBuild {
 public:
  // `keep` holds the template while the build lives (null: the caller does).
  TemplateSceneBuild(App& app, const Template& scene, std::shared_ptr<const Template> keep = nullptr);
  ~TemplateSceneBuild() override;
  TemplateSceneBuild(const TemplateSceneBuild&) = delete;
  TemplateSceneBuild& operator=(const TemplateSceneBuild&) = delete;

  float Step(const std::function<bool()>& more) override;
  bool Activate() override;
  // Builds the next object; false when every object is built.
  bool BuildOne();
  std::size_t built() const { return built_; }
  std::size_t total() const { return total_; }

 private:
  struct State;
  App& app_;
  const Template& scene_;
  std::shared_ptr<const Template> keep_;
  std::unique_ptr<State> state_;
  std::size_t built_ = 0, total_ = 0;
  bool adopted_ = false;
};

// The content module's sliced scene builder: the scene's template loaded and a
// build of it started; null when the template is missing.
std::unique_ptr<SceneBuild> StartSceneBuild(App& app, const SceneInfo& scene);

}  // namespace pt
