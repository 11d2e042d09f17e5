#pragma once
// Resources: resource paths ("Levels/DrawToPee/Level7") mapped to files under
// content/, loaded once and cached. A missing resource yields none and a log line.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/object/Service.h"

namespace pt {

class Log;
struct Template;

class Resources : public Service {
 public:
  Resources(std::string contentRoot, Log& log);

  const std::filesystem::path& root() const { return root_; }
  // The file behind a resource path for one of the kind's endings; none for a
  // path that is unsafe (absolute, "..") or names no file.
  std::optional<std::filesystem::path> Resolve(std::string_view resPath, const ResourceKind& kind) const;
  bool Exists(std::string_view resPath, const ResourceKind& kind) const { return Resolve(resPath, kind).has_value(); }
  // Whether a resource path stays inside the content folder (relative, no
  // "." or ".." parts, forward slashes only).
  static bool IsSafePath(std::string_view resPath);
  // The resources of one kind in a folder ("Prefabs/Editor"; "" is the
  // content folder itself), as resource paths sorted by name: a file with two
  // of the kind's endings is listed once. With `recursive`, subfolders too.
  // Empty for an unsafe or missing folder.
  std::vector<std::string> List(std::string_view folder, const ResourceKind& kind, bool recursive = false) const;

  std::shared_ptr<const std::string> LoadText(std::string_view resPath);
  std::shared_ptr<const std::string> LoadBytes(std::string_view resPath);
  std::shared_ptr<const json> LoadJson(std::string_view resPath);
  // Templates are compiled (nested templates expanded, fields checked) once.
  std::shared_ptr<const Template> LoadTemplate(std::string_view resPath);
  // The errors of the last load of that template (empty when it was clean).
  const std::vector<ContentError>& TemplateErrors(std::string_view resPath) const;
  void ClearCache();

  // Resource path of a file under the root ("Levels/A/Level1" for .../Level1.json).
  std::string ToResourcePath(const std::filesystem::path& file) const;

  // The component registry and layers that templates are read against.
  void Bind(const class ComponentRegistry* registry, const Layers* layers) {
    registry_ = registry;
    layers_ = layers;
  }
  const ComponentRegistry* registry() const { return registry_; }
  const Layers* layers() const { return layers_; }
  // The names that fields of a named kind (scene, bus event...) are checked against.
  void BindNames(const KnownNames* names) { names_ = names; }
  const KnownNames* names() const { return names_; }
  Log& log() const { return log_; }

 private:
  void LogMissingOnce(std::string_view resPath, std::string_view kind);
  std::shared_ptr<const std::string> LoadFile(std::string_view resPath, const ResourceKind& kind,
                                              const std::string& cacheKey);

  std::filesystem::path root_;
  Log& log_;
  const ComponentRegistry* registry_ = nullptr;
  const Layers* layers_ = nullptr;
  const KnownNames* names_ = nullptr;
  std::map<std::string, std::shared_ptr<const std::string>, std::less<>> texts_;
  std::map<std::string, std::shared_ptr<const json>, std::less<>> jsons_;
  std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates_;
  std::map<std::string, std::vector<ContentError>, std::less<>> templateErrors_;
  std::set<std::string, std::less<>> missingLogged_;
};

}  // namespace pt
