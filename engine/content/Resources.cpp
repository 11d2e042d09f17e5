/*
 * Maps resource paths, written relative to the content root and without an ending, to files, and
 * caches what is loaded from them. The loaders look in their cache first, then let Resolve find
 * the file, read it and store a shared pointer for later calls. A missing or unreadable file is
 * logged and gives null without being cached, so the next call tries the disk again. Errors from
 * compiling a template are kept beside it for TemplateErrors.
 */
#include "engine/content/Resources.h"

#include <algorithm>

#include "engine/content/Template.h"
#include "engine/object/Log.h"

namespace pt {

namespace fs = std::filesystem;

Resources::Resources(std::string contentRoot, Log& log) : root_(std::move(contentRoot)), log_(log) {}

// Judges the text of the path alone, without touching the disk. Whole parts are compared, so
// "a/../b" is refused while "a..b" passes.
bool Resources::IsSafePath(std::string_view resPath) {
  if (resPath.empty() || resPath.front() == '/' || resPath.find('\\') != std::string_view::npos) return false;
  fs::path rel(resPath);
  if (rel.has_root_name()) return false;
  for (auto& part : rel)
    if (part == ".." || part == ".") return false;
  return true;
}

std::vector<std::string> Resources::List(std::string_view folder, const ResourceKind& kind, bool recursive) const {
  std::vector<std::string> out;
  // Emptiness is tested before the slashes are trimmed: an empty folder means the whole root,
  // whereas "/" is trimmed to nothing and then refused by IsSafePath.
  if (!folder.empty()) {
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    if (!IsSafePath(folder)) return out;  // "/" too: absolute
  }
  fs::path dir = folder.empty() ? root_ : root_ / std::string(folder);
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  auto take = [&](const fs::directory_entry& e) {
    // A separate error code per entry keeps one unreadable file from ending the walk, whose loops
    // stop once `ec` is set.
    std::error_code fec;
    if (!e.is_regular_file(fec)) return;
    std::string name = e.path().filename().string();
    for (auto ext : kind.extensions) {
      // Empty endings only fill up the fixed array. The size test skips a file named just ".json",
      // which would leave no name.
      if (ext.empty() || name.size() <= ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
        continue;
      fs::path rel = fs::relative(e.path(), root_, fec);
      if (fec) return;
      std::string p = rel.generic_string();
      out.push_back(p.substr(0, p.size() - ext.size()));
      return;
    }
  };
  if (recursive) {
    // increment(ec) reports a failure through `ec`, where ++ would throw.
    for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      take(*it);
  } else {
    for (auto it = fs::directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::directory_iterator(); it.increment(ec))
      take(*it);
  }
  // A sprite present as both .svg and .png yields the same path twice. unique drops only
  // neighbours, so the sort must come first.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// The order of the kind's endings is the priority: with both a.svg and a.png present, the sprite
// "a" resolves to a.svg.
std::optional<fs::path> Resources::Resolve(std::string_view resPath, const ResourceKind& kind) const {
  if (!IsSafePath(resPath)) return std::nullopt;
  for (auto ext : kind.extensions) {
    if (ext.empty()) continue;
    // The ending is appended as text, so a dot in the name survives: "a.b" becomes "a.b.svg".
    fs::path p = root_ / (std::string(resPath) + std::string(ext));
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

void Resources::LogMissingOnce(std::string_view resPath, std::string_view kind) {
  // The kind is part of the key, so a path missing as text and as bytes is reported once for each.
  std::string key = std::string(kind) + ":" + std::string(resPath);
  if (missingLogged_.insert(key).second) log_.Warn("missing {} resource '{}'", kind, resPath);
}

std::shared_ptr<const std::string> Resources::LoadFile(std::string_view resPath, const ResourceKind& kind,
                                                       const std::string& cacheKey) {
  if (auto it = texts_.find(cacheKey); it != texts_.end()) return it->second;
  auto file = Resolve(resPath, kind);
  if (!file) {
    LogMissingOnce(resPath, kind.name);
    return nullptr;
  }
  std::string data, err;
  if (!ReadFileBytes(file->string(), data, err)) {
    log_.Error("{}: {}", file->string(), err);
    return nullptr;
  }
  auto p = std::make_shared<const std::string>(std::move(data));
  texts_.emplace(cacheKey, p);
  return p;
}

std::shared_ptr<const std::string> Resources::LoadText(std::string_view resPath) {
  return LoadFile(resPath, kTextResource, std::string(resPath));
}

std::shared_ptr<const std::string> Resources::LoadBytes(std::string_view resPath) {
  // Text and bytes share one cache; the prefix keeps a .txt and a .bytes file of the same path
  // apart.
  return LoadFile(resPath, kBytesResource, "bytes:" + std::string(resPath));
}

std::shared_ptr<const json> Resources::LoadJson(std::string_view resPath) {
  if (auto it = jsons_.find(resPath); it != jsons_.end()) return it->second;
  auto file = Resolve(resPath, kTemplateResource);
  if (!file) {
    LogMissingOnce(resPath, "JSON");
    return nullptr;
  }
  json doc;
  std::string err;
  if (!ReadJsonFile(file->string(), doc, err)) {
    log_.Error("{}: {}", file->string(), err);
    return nullptr;
  }
  auto p = std::make_shared<const json>(std::move(doc));
  jsons_.emplace(std::string(resPath), p);
  return p;
}

// A template that compiled with errors is still cached and returned, so a non-null result doesn't
// mean it had none; ask TemplateErrors. Those errors are logged only on the load that compiles it,
// while a file that fails to parse is read and logged again on each call.
std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view resPath) {
  if (auto it = templates_.find(resPath); it != templates_.end()) return it->second;
  auto file = Resolve(resPath, kTemplateResource);
  if (!file) {
    LogMissingOnce(resPath, "template");
    return nullptr;
  }
  json doc;
  std::string err;
  std::vector<ContentError> errors;
  if (!ReadJsonFile(file->string(), doc, err)) {
    log_.Error("{}: {}", file->string(), err);
    templateErrors_[std::string(resPath)] = {{file->string(), "", err}};
    return nullptr;
  }
  if (!doc.is_object()) {
    log_.Error("{}: a template is a JSON object", file->string());
    templateErrors_[std::string(resPath)] = {{file->string(), "", "expected an object"}};
    return nullptr;
  }
  TemplateCompileContext ctx{this, &errors, {}};
  auto t = std::make_shared<Template>(CompileTemplate(doc, file->string(), std::string(resPath), ctx));
  // Logging has to come before the move below, which hands the list over to templateErrors_.
  for (auto& e : errors) log_.Error("{}", e.ToString());
  templateErrors_[std::string(resPath)] = std::move(errors);
  templates_.emplace(std::string(resPath), t);
  return t;
}

// Also empty for a path that was never loaded or whose file is missing, so call LoadTemplate
// first. The reference into the map ends with ClearCache.
const std::vector<ContentError>& Resources::TemplateErrors(std::string_view resPath) const {
  static const std::vector<ContentError> kNone;
  auto it = templateErrors_.find(resPath);
  return it == templateErrors_.end() ? kNone : it->second;
}

// Pointers already handed out stay valid, as they share ownership; later loads read the files
// anew. Missing resources already reported stay silent.
void Resources::ClearCache() {
  texts_.clear();
  jsons_.clear();
  templates_.clear();
  templateErrors_.clear();
}

// Drops only the last ending: "Sprites/a.b.svg" under the root gives "Sprites/a.b". An empty
// result means the relative path could not be worked out.
std::string Resources::ToResourcePath(const fs::path& file) const {
  std::error_code ec;
  fs::path rel = fs::relative(file, root_, ec);
  if (ec) return {};
  rel.replace_extension();
  return rel.generic_string();
}

}  // namespace pt
