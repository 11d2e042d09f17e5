/*
 * Checks the content folder and gathers what is wrong into one report. CheckContent gives each
 * file to the registered checker that fits its folder and extension, and compiles other .json
 * files as templates, whose components then go through the component checks. Problems are
 * collected instead of ending the run at the first one. Checkers have to be added before
 * CheckContent runs, or their files get the default treatment.
 */
#include "engine/content/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/content/Content.h"

namespace pt {

namespace fs = std::filesystem;

void ContentCheckers::Add(std::string folder, std::string extension, Checker checker) {
  entries_.push_back({std::move(folder), std::move(extension), std::move(checker)});
}

const ContentCheckers::Checker* ContentCheckers::Find(const std::string& rel) const {
  // The longest folder wins, so a specific folder can refine a general rule.
  const Entry* best = nullptr;
  for (auto& e : entries_) {
    // The size is compared first because the subtraction is unsigned and would wrap for a path
    // shorter than the extension.
    if (rel.size() < e.extension.size() || rel.compare(rel.size() - e.extension.size(), e.extension.size(), e.extension) != 0)
      continue;
    // Matches only at the start of the path, as plain text; an empty folder fits every path.
    if (rel.rfind(e.folder, 0) != 0) continue;
    // Strictly longer, so of two entries with equally long folders the one added first is kept.
    if (!best || e.folder.size() > best->folder.size()) best = &e;
  }
  return best ? &best->checker : nullptr;
}

void ContentCheckers::AddComponentCheck(std::string type, ComponentCheck check) {
  componentChecks_.emplace_back(std::move(type), std::move(check));
}

// Visits a node before its children. Several checks may be added for one type, and all of them
// run, in the order they were added.
void ContentCheckers::CheckComponents(App& app, const TemplateNode& n, std::vector<ContentError>& errors) const {
  if (componentChecks_.empty()) return;
  for (auto& c : n.components)
    for (auto& [type, check] : componentChecks_)
      if (c.type && c.type->name == type) check(app, n, c, errors);
  for (auto& ch : n.children) CheckComponents(app, ch, errors);
}

namespace {

void CheckTemplateFile(App& app, const std::string& file, const std::string& resourcePath,
                       std::vector<ContentError>& errors) {
  json doc;
  std::string err;
  // A file that cannot be read as JSON yields this one error and is not compiled.
  if (!ReadJsonFile(file, doc, err)) {
    errors.push_back({file, "", err});
    return;
  }
  TemplateCompileContext ctx{app.TryService<Resources>(), &errors, {}};
  Template t = CompileTemplate(doc, file, resourcePath, ctx);
  // Runs even when compiling reported errors, so one pass shows both kinds.
  if (auto* checkers = app.TryService<ContentCheckers>()) checkers->CheckComponents(app, t.root, errors);
}

}  // namespace

ContentReport CheckContent(App& app) {
  ContentReport report;
  fs::path root(app.contentPath());
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    report.errors.push_back({root.string(), "", "the content folder does not exist"});
    return report;
  }
  auto* checkers = app.TryService<ContentCheckers>();
  std::vector<fs::path> files;
  // The error_code overloads end the walk on a failure instead of throwing; the files found up to
  // then are still checked.
  for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  // Directory iteration has no specified order; sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());

  for (auto& f : files) {
    std::string rel = fs::relative(f, root, ec).generic_string();
    // Drops the extension: "Levels/A.json" has 13 characters, less 5 leaves "Levels/A".
    std::string resPath = rel.substr(0, rel.size() - f.extension().string().size());
    const ContentCheckers::Checker* checker = checkers ? checkers->Find(rel) : nullptr;
    if (checker) {
      ++report.files;
      (*checker)(app, f.string(), resPath, report.errors);
    } else if (f.extension() == ".json") {
      ++report.files;
      CheckTemplateFile(app, f.string(), resPath, report.errors);
    }
  }
  // Every scene of the table must exist as a template.
  auto* res = app.TryService<Resources>();
  for (auto& s : app.scenes().table())
    if (!res || !res->Exists(s.templatePath, kTemplateResource))
      report.errors.push_back({"scene table", "/" + s.name, "missing scene template \"" + s.templatePath + "\""});

  // The same fault reached through two files is reported once.
  std::set<std::string> seen;
  std::vector<ContentError> unique;
  // The full text of the error is the key; the first occurrence stays, in its original order.
  for (auto& e : report.errors)
    if (seen.insert(e.ToString()).second) unique.push_back(e);
  report.errors = std::move(unique);
  return report;
}

}  // namespace pt
