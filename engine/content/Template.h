#pragma once
// Templates: JSON object trees (see docs/content-format.md). A template is
// compiled once (nested templates expanded, overrides applied, every field
// checked) and instantiated any number of times.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/Json.h"

namespace pt {

class App;
class Resources;
class ComponentRegistry;
struct ComponentType;

struct TemplateComponent {
  const ComponentType* type = nullptr;
  json fields = json::object();
  std::string file;      // where the fields were written
  std::string jsonPath;  // JSON path of this component in that file
  std::string refBase;   // path from the tree's root to the template that wrote it
  bool enabled = true;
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
};

struct TemplateCompileContext {
  Resources* resources = nullptr;
  std::vector<ContentError>* errors = nullptr;
  std::vector<std::string> stack;  // nested templates being expanded (cycle check)
};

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

}  // namespace pt
