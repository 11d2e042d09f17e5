#pragma once
// Checking all of content/: every template and scene is compiled, every data
// file is read by the checker registered for its folder or ending, and every
// problem is reported with the file, the JSON path and the reason.
#include <functional>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/object/Service.h"

namespace pt {

class App;

class ContentCheckers : public Service {
 public:
  // Checks one file; `resourcePath` is its path under content/ without ending.
  using Checker = std::function<void(App& app, const std::string& file, const std::string& resourcePath,
                                     std::vector<ContentError>& errors)>;
  // Files under `folder` ("Audio/") ending in `extension` (".json") go to `checker`
  // instead of being read as templates. An empty folder matches everywhere.
  void Add(std::string folder, std::string extension, Checker checker);
  const Checker* Find(const std::string& resourcePathWithExt) const;

  // Run on every component of the registered type `type` in each compiled
  // template, with the object that holds it: for names in a component's data
  // that only the rest of its object can answer (an animator's clip events
  // call methods of the object's components).
  using ComponentCheck = std::function<void(App& app, const TemplateNode& node, const TemplateComponent& component,
                                            std::vector<ContentError>& errors)>;
  void AddComponentCheck(std::string type, ComponentCheck check);
  void CheckComponents(App& app, const TemplateNode& root, std::vector<ContentError>& errors) const;

 private:
  struct Entry {
    std::string folder, extension;
    Checker checker;
  };
  std::vector<Entry> entries_;
  std::vector<std::pair<std::string, ComponentCheck>> componentChecks_;
};

struct ContentReport {
  int files = 0;
  std::vector<ContentError> errors;
};

ContentReport CheckContent(App& app);

}  // namespace pt
