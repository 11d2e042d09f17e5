/*
 * Compiles template JSON into a tree of TemplateNode and builds game objects from that tree.
 * CompileTemplate reads the document through Compiler, which expands nested templates and merges
 * overrides, then binds fields to their descriptions and checks references against the finished
 * tree. Problems are collected with file and JSON path, and reading goes on past them. Builder
 * creates the objects detached and gathers references as pending entries, which are resolved from
 * the tree's root once all objects exist; only then does the App adopt them. InstantiateTemplate
 * does this in one call, while TemplateSceneBuild builds one object at a time and hands over in
 * Activate.
 */
#include "engine/content/Template.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/object/App.h"

namespace pt {

namespace {

// Bounds the recursion through ExpandNested. The outer file is depth 0, so 16 further levels can
// be read; the error text there repeats the number and must change with it.
constexpr int kMaxNesting = 16;

// Prefixes the reference bases of a just expanded tree with the place it was put. With base
// "Body", an empty refBase becomes "Body" and "Arm" becomes "Body/Arm".
void RebaseRefs(TemplateNode& n, const std::string& base) {
  // Components of a nested template refer to objects from that template's root.
  for (auto& c : n.components) c.refBase = c.refBase.empty() ? base : base + "/" + c.refBase;
  for (auto& ch : n.children) RebaseRefs(ch, base);
}

const char* const kNodeKeys[] = {"name", "tag", "layer", "active", "transform", "components",
                                 "children", "template", "overrides", "$comment"};

struct Compiler {
  TemplateCompileContext& ctx;
  std::string file;

  void Error(const std::string& path, std::string reason) {
    // A null list means the caller does not want errors, and they are dropped.
    if (ctx.errors) ctx.errors->push_back({file, path, std::move(reason)});
  }

  // Leaves refs unset: at this stage only the values are checked. CheckRefs reads the fields again
  // with refs set, once the tree is complete.
  FieldContext FieldCtx(const std::string& path) {
    FieldContext f;
    f.resources = ctx.resources;
    f.layers = ctx.resources ? ctx.resources->layers() : nullptr;
    f.file = file;
    f.path = path;
    f.errors = ctx.errors;
    return f;
  }

  // Changes just the fields that are present, so the same code serves a node's own transform and
  // an override laid over a nested one.
  void ReadTransform(const json& j, TemplateNode& n, const std::string& path) {
    if (!j.is_object()) return Error(path, "expected an object with position, rotation, scale");
    for (auto it = j.begin(); it != j.end(); ++it) {
      std::string p = JsonPathJoin(path, it.key());
      FieldContext fc = FieldCtx(p);
      const json& v = it.value();
      if (it.key() == "position") {
        FieldCodec<Vec3>::Read(v, n.position, fc);
      } else if (it.key() == "rotation") {
        // A plain number turns around z: 90 gives {0, 0, 90}.
        if (v.is_number()) n.rotation = {0, 0, v.get<float>()};
        else FieldCodec<Vec3>::Read(v, n.rotation, fc);
      } else if (it.key() == "scale") {
        // A plain number scales x and y alike and sets z to 1: 2 gives {2, 2, 1}.
        if (v.is_number()) n.scale = {v.get<float>(), v.get<float>(), 1};
        else {
          // Reads into a copy, so a value that fails to read leaves the node's scale as it was.
          Vec3 s{n.scale.x, n.scale.y, 1};
          if (FieldCodec<Vec3>::Read(v, s, fc)) {
            // A value with two parts has z 1, so [2, 3] gives {2, 3, 1}.
            if (v.size() == 2) s.z = 1;
            n.scale = s;
          }
        }
      } else {
        Error(p, "unknown transform field \"" + it.key() + "\" (position, rotation, scale)");
      }
    }
  }

  void ReadLayer(const json& j, TemplateNode& n, const std::string& path) {
    const Layers* layers = ctx.resources ? ctx.resources->layers() : nullptr;
    // Numbers outside 0 to 31 do not match here and end in the last branch's error.
    if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() < 32) {
      n.layer = j.get<int>();
    } else if (j.is_string()) {
      // Without a layer table no name can be found, so each layer name is reported as unknown.
      int l = layers ? layers->NameToLayer(j.get<std::string>()) : -1;
      if (l < 0) Error(path, "unknown layer \"" + j.get<std::string>() + "\"");
      else n.layer = l;
    } else {
      Error(path, "expected a layer name or a number from 0 to 31");
    }
  }

  // Checks and merges the fields of one component object into `c`.
  void ReadComponentFields(const json& j, TemplateComponent& c, const std::string& path) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& key = it.key();
      // ReadComponents has already used "type" to pick the component type, so here it is no field.
      // In an override it is passed over.
      if (key == "type" || key == "$comment") continue;
      std::string p = JsonPathJoin(path, key);
      // "enabled" belongs to the component itself and is kept outside the field map.
      if (key == "enabled") {
        if (!it.value().is_boolean()) Error(p, "expected true or false");
        else c.enabled = it.value().get<bool>();
        continue;
      }
      const FieldInfo* f = c.type->FindField(key);
      if (!f) {
        Error(p, "unknown field \"" + key + "\" of " + c.type->name);
        continue;
      }
      FieldContext fc = FieldCtx(p);
      // With a null object the read checks the value without a component to write to. Only an
      // accepted value is stored, as raw JSON, to be read again for each instance. An override
      // replaces the earlier value of that field whole, and a refused one leaves it in place.
      if (f->read(it.value(), nullptr, fc)) c.fields[key] = it.value();
    }
  }

  void ReadComponents(const json& j, TemplateNode& n, const std::string& path, const std::string& refBase) {
    if (!j.is_array()) return Error(path, "expected a list of components");
    const ComponentRegistry* reg = ctx.resources ? ctx.resources->registry() : nullptr;
    // A bad entry is reported and skipped while the rest are still read. Paths use the index in
    // the file, which can therefore differ from the index in n.components.
    for (std::size_t i = 0; i < j.size(); ++i) {
      std::string p = JsonPathJoin(path, i);
      const json& cj = j[i];
      if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
        Error(p, "a component is an object with a \"type\" name");
        continue;
      }
      std::string type = cj["type"].get<std::string>();
      const ComponentType* t = reg ? reg->Find(type) : nullptr;
      if (!t) {
        Error(JsonPathJoin(p, "type"), "unknown component \"" + type + "\"");
        continue;
      }
      TemplateComponent c;
      c.type = t;
      // File and path stay with the component, so that reference checks and build errors can name
      // the place it was written even after its tree is moved into another template.
      c.file = file;
      c.jsonPath = p;
      c.refBase = refBase;
      ReadComponentFields(cj, c, p);
      n.components.push_back(std::move(c));
    }
  }

  void ApplyOverrides(const json& j, TemplateNode& n, const std::string& path) {
    if (!j.is_object()) return Error(path, "expected an object of \"Child/Path\": {...}");
    for (auto it = j.begin(); it != j.end(); ++it) {
      std::string p = JsonPathJoin(path, it.key());
      // The key is a path from the expanded node, and "" means that node itself. Lookups use the
      // current names, so once an override renames an object, later keys must use the new name.
      TemplateNode* target = n.FindPath(it.key());
      if (!target) {
        Error(p, "no object \"" + it.key() + "\" in the nested template");
        continue;
      }
      if (!it.value().is_object()) {
        Error(p, "expected an object of fields and components");
        continue;
      }
      for (auto f = it.value().begin(); f != it.value().end(); ++f) {
        std::string fp = JsonPathJoin(p, f.key());
        const std::string& k = f.key();
        if (k == "active") {
          if (f.value().is_boolean()) target->active = f.value().get<bool>();
          else Error(fp, "expected true or false");
        } else if (k == "name" || k == "tag") {
          if (!f.value().is_string()) Error(fp, "expected a string");
          else (k == "name" ? target->name : target->tag) = f.value().get<std::string>();
        } else if (k == "layer") {
          ReadLayer(f.value(), *target, fp);
        } else if (k == "transform") {
          ReadTransform(f.value(), *target, fp);
        } else {
          // Overrides find a component by type name and take the first match; a second component
          // of the same type on that object is not reached.
          auto comp = std::find_if(target->components.begin(), target->components.end(),
                                   [&](const TemplateComponent& c) { return c.type->name == k; });
          if (comp == target->components.end()) {
            Error(fp, "the object has no component \"" + k + "\" to override");
          } else if (!f.value().is_object()) {
            Error(fp, "expected an object of fields");
          } else {
            // Merges into the existing component, so fields the override does not mention keep the
            // nested template's values.
            ReadComponentFields(f.value(), *comp, fp);
          }
        }
      }
    }
  }

  // `refBase` is the path from the tree's root to the root of the file that
  // wrote this node; `nodePath` the path to the node itself.
  void ReadNode(const json& j, TemplateNode& n, const std::string& path, const std::string& refBase, int depth,
                const std::string& nodePath = "") {
    if (!j.is_object()) return Error(path, "expected an object");
    // Unknown keys are reported, but the known ones are still read.
    for (auto it = j.begin(); it != j.end(); ++it)
      if (std::none_of(std::begin(kNodeKeys), std::end(kNodeKeys), [&](const char* k) { return it.key() == k; }))
        Error(JsonPathJoin(path, it.key()), "unknown field \"" + it.key() + "\" of an object");

    // Must come first: ExpandNested replaces the whole node, so a name, tag or transform read
    // earlier would be lost. Read afterwards, they override the nested root's values.
    if (j.contains("template")) {
      ExpandNested(j["template"], n, JsonPathJoin(path, "template"), depth);
      RebaseRefs(n, refBase);
    }
    if (j.contains("name")) {
      if (j["name"].is_string()) n.name = j["name"].get<std::string>();
      else Error(JsonPathJoin(path, "name"), "expected a string");
    }
    if (j.contains("tag")) {
      if (j["tag"].is_string()) n.tag = j["tag"].get<std::string>();
      else Error(JsonPathJoin(path, "tag"), "expected a string");
    }
    if (j.contains("layer")) ReadLayer(j["layer"], n, JsonPathJoin(path, "layer"));
    if (j.contains("active")) {
      if (j["active"].is_boolean()) n.active = j["active"].get<bool>();
      else Error(JsonPathJoin(path, "active"), "expected true or false");
    }
    if (j.contains("transform")) ReadTransform(j["transform"], n, JsonPathJoin(path, "transform"));
    // Applied before this node's own components and children are added, so overrides reach only
    // what the nested template brought in.
    if (j.contains("overrides")) {
      if (!j.contains("template")) Error(JsonPathJoin(path, "overrides"), "overrides need a \"template\"");
      else ApplyOverrides(j["overrides"], n, JsonPathJoin(path, "overrides"));
    }
    // These are appended after the components from a nested template.
    if (j.contains("components")) ReadComponents(j["components"], n, JsonPathJoin(path, "components"), refBase);
    if (j.contains("children")) {
      const json& ch = j["children"];
      if (!ch.is_array()) {
        Error(JsonPathJoin(path, "children"), "expected a list of objects");
      } else {
        for (std::size_t i = 0; i < ch.size(); ++i) {
          // A child that fails to read is still added with whatever it holds, so child positions
          // match the list in the file.
          TemplateNode child;
          std::string cp = JsonPathJoin(JsonPathJoin(path, "children"), i);
          // References are relative to the file that wrote them: a plain child
          // keeps this file's base, a nested template's root starts its own.
          std::string childName = ch[i].is_object() && ch[i].contains("name") && ch[i]["name"].is_string()
                                      ? ch[i]["name"].get<std::string>()
                                      : child.name;
          bool nested = ch[i].is_object() && ch[i].contains("template");
          // Paths leave out the name of the root object: a child "Arm" under "Body" has the path
          // "Body/Arm".
          std::string childPath = nodePath.empty() ? childName : nodePath + "/" + childName;
          // If "Arm" under "Body" is a plain child, it passes on the current refBase. If it has a
          // "template", its refBase becomes "Body/Arm", so "#Hand" written there means
          // "Body/Arm/Hand".
          ReadNode(ch[i], child, cp, nested ? childPath : refBase, depth, childPath);
          n.children.push_back(std::move(child));
        }
      }
    }
  }

  // Replaces n with the tree of the named template. On each early return n is left untouched, so
  // the caller goes on with a plain node.
  void ExpandNested(const json& ref, TemplateNode& n, const std::string& path, int depth) {
    if (!ref.is_string() || ref.get<std::string>().empty() || ref.get<std::string>()[0] != '@')
      return Error(path, "expected a template path \"@Folder/Name\"");
    std::string res = ref.get<std::string>().substr(1);
    if (depth >= kMaxNesting) return Error(path, "templates nested deeper than 16 levels");
    // The stack holds the templates being expanded on the way to this one. Using the same template
    // twice side by side is allowed; only a chain that comes back to itself is refused.
    if (std::find(ctx.stack.begin(), ctx.stack.end(), res) != ctx.stack.end())
      return Error(path, "template \"" + res + "\" includes itself");
    auto fileOf = ctx.resources ? ctx.resources->Resolve(res, kTemplateResource) : std::nullopt;
    if (!fileOf) return Error(path, "missing template resource \"" + res + "\"");
    json doc;
    std::string err;
    if (!ReadJsonFile(fileOf->string(), doc, err)) return Error(path, "template \"" + res + "\": " + err);
    // Errors inside the nested file are reported when that file itself is checked.
    std::vector<ContentError> nestedErrors;
    // The stack is copied, so the path pushed below is seen only by this branch and not by the
    // siblings that follow.
    TemplateCompileContext nested{ctx.resources, &nestedErrors, ctx.stack};
    nested.stack.push_back(res);
    Compiler inner{nested, fileOf->string()};
    TemplateNode sub;
    // The default name is the last part of the path, "Lamp" for "@Props/Lamp"; a "name" in the
    // nested document replaces it.
    sub.name = std::filesystem::path(res).filename().string();
    // Bases start empty, because inside the nested file paths count from its own root. RebaseRefs
    // adds the outer part afterwards.
    inner.ReadNode(doc, sub, "", "", depth + 1);
    // One summary error stands for all those in the nested file, and whatever could be read is
    // still used.
    if (!nestedErrors.empty()) Error(path, "template \"" + res + "\" has errors");
    n = std::move(sub);
  }
};

// Adds the slash only when both sides have text, so an empty base or an empty reference leaves no
// stray separator.
std::string JoinPath(const std::string& base, std::string_view rel) {
  if (base.empty()) return std::string(rel);
  if (rel.empty()) return base;
  std::string out;
  out.reserve(base.size() + 1 + rel.size());
  out.append(base).append("/").append(rel);
  return out;
}

// Fills bound in step with fields, one entry per field in the same order. BuildNode walks the two
// together, so changing fields afterwards means binding again.
void BindFields(TemplateNode& n) {
  for (auto& c : n.components) {
    c.bound.clear();
    c.bound.reserve(c.fields.size());
    for (auto it = c.fields.begin(); it != c.fields.end(); ++it)
      c.bound.push_back({c.type->FindField(it.key()), JsonPathJoin(c.jsonPath, it.key())});
  }
  for (auto& ch : n.children) BindFields(ch);
}

// SendMessage calls a method on each component of the object that registered
// it; a call that none of them has does nothing.
std::string UnknownMethodReason(const TemplateNode& n, std::string_view method, const std::string& who) {
  // Lists the component types by name, so the message shows what the object does have.
  std::string types;
  for (auto& c : n.components)
    if (c.type) types += (types.empty() ? "" : ", ") + c.type->name;
  return "unknown method \"" + std::string(method) + "\" on \"" + who + "\": none of its components (" +
         (types.empty() ? "none" : types) + ") has it";
}

// Returns how many references the tree holds.
std::size_t CheckRefs(const TemplateNode& root, const TemplateNode& n, Resources* res, std::vector<ContentError>* errors) {
  // Reads the stored fields once more, this time to collect references. No error list is given to
  // the field context, since field errors were already reported while compiling.
  std::size_t count = 0;
  for (auto& c : n.components) {
    std::vector<FieldContext::PendingRef> refs;
    for (auto it = c.fields.begin(); it != c.fields.end(); ++it) {
      const FieldInfo* f = c.type->FindField(it.key());
      if (!f) continue;
      FieldContext fc;
      fc.resources = res;
      fc.layers = res ? res->layers() : nullptr;
      fc.file = c.file;
      fc.path = JsonPathJoin(c.jsonPath, it.key());
      fc.refs = &refs;
      f->read(it.value(), nullptr, fc);
    }
    // Dangling references count too: the number sizes the builder's buffers, not the set of valid
    // links.
    count += refs.size();
    for (auto& r : refs) {
      // The lookup starts at the root of the whole tree, with the component's own base in front:
      // base "Body" and reference "Arm" look for "Body/Arm".
      const TemplateNode* target = root.FindPath(JoinPath(c.refBase, r.objectPath));
      if (!target) {
        if (errors)
          errors->push_back({c.file, r.jsonPath(), "dangling reference \"#" + std::string(r.objectPath) + "\": no such object"});
      } else if (!r.check(*target)) {
        if (errors)
          errors->push_back({c.file, r.jsonPath(),
                             "reference \"#" + std::string(r.objectPath) + "\": the object lacks the referenced component"});
      } else if (!r.method.empty() && errors && !TemplateNodeHasMethod(*target, r.method)) {
        std::string path = r.jsonPath();
        // Points the error at the method instead of the target by swapping the last path part:
        // "/a/0/target" becomes "/a/0/method".
        path = path.substr(0, path.rfind('/') + 1) + "method";
        errors->push_back({c.file, path, UnknownMethodReason(*target, r.method, "#" + std::string(r.objectPath))});
      }
    }
  }
  // The root stays the same while n descends, since references are looked up from the top.
  for (auto& ch : n.children) count += CheckRefs(root, ch, res, errors);
  return count;
}

// Counts the node itself, so a tree without children gives 1.
std::size_t CountNodes(const TemplateNode& n) {
  std::size_t count = 1;
  for (auto& c : n.children) count += CountNodes(c);
  return count;
}

}  // namespace

bool TemplateNodeHasMethod(const TemplateNode& n, std::string_view method) {
  std::string m(method);
  for (auto& c : n.components)
    if (c.type && c.type->methods.count(m)) return true;
  return false;
}

std::string TemplateUnknownMethod(const TemplateNode& n, std::string_view method, const std::string& who) {
  return UnknownMethodReason(n, method, who);
}

// Goes down one name at a time. Empty parts are skipped, so "A//B" equals "A/B" and "" returns
// this node. Among children with equal names the first one is taken.
const TemplateNode* TemplateNode::FindPath(std::string_view path) const {
  const TemplateNode* cur = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    auto it = std::find_if(cur->children.begin(), cur->children.end(), [&](auto& c) { return c.name == part; });
    if (it == cur->children.end()) return nullptr;
    cur = &*it;
  }
  return cur;
}

TemplateNode* TemplateNode::FindPath(std::string_view path) {
  // The const overload does the search; const can be dropped because the search began from a
  // non-const node.
  return const_cast<TemplateNode*>(static_cast<const TemplateNode*>(this)->FindPath(path));
}

Template CompileTemplate(const json& doc, const std::string& file, const std::string& resourcePath,
                         TemplateCompileContext& ctx) {
  Template t;
  t.resourcePath = resourcePath;
  t.file = file;
  t.root.name = std::filesystem::path(resourcePath).filename().string();
  // The template's own path goes on the stack, so a nested template that includes it again is
  // caught. It is popped after reading, leaving the caller's context as it was.
  ctx.stack.push_back(resourcePath);
  Compiler c{ctx, file};
  c.ReadNode(doc, t.root, "", "", 0);
  ctx.stack.pop_back();
  // Fields are bound only after overrides have had their say.
  BindFields(t.root);
  // Checked last, because a reference may point to an object that comes later in the document.
  t.refCount = CheckRefs(t.root, t.root, ctx.resources, ctx.errors);
  t.objectCount = CountNodes(t.root);
  return t;
}

// ------------------------------------------------------------- instantiate

namespace {

// JsonPathJoin(base, key) into `out`, keeping its buffer.
void SetJsonPath(std::string& out, const std::string& base, std::string_view key) {
  // Escapes as JSON Pointer does: '~' becomes "~0" and '/' becomes "~1", so key "a/b" under base
  // "/x" gives "/x/a~1b".
  out.assign(base);
  out += '/';
  for (char ch : key) {
    if (ch == '~') out += "~0";
    else if (ch == '/') out += "~1";
    else out += ch;
  }
}

// Created by listing its members in order, so a member added or moved here also means changing
// both places that create one.
struct Builder {
  App& app;
  const ComponentRegistry* reg;
  Resources* res;
  std::vector<std::unique_ptr<GameObject>> objects;
  // The references of the whole tree, each with the reference base of the
  // component that wrote it (strings of the template).
  std::vector<FieldContext::PendingRef> refs;
  // Runs in step with refs, one base per reference. The pointers lead into the template, which
  // must stay alive until ResolveDetached has run.
  std::vector<const std::string*> refBases;
  std::vector<ContentError> errors;
  // Reused from object to object and field to field: a copy made from a
  // template allocates for its objects, not for reading its fields.
  FieldContext fc;
  std::vector<Component*> made;

  void Reserve(const Template& t) {
    objects.reserve(t.objectCount);
    refs.reserve(t.refCount);
    refBases.reserve(t.refCount);
  }

  // One object of the tree, without its children.
  GameObject* BuildNode(const TemplateNode& n, GameObject* parent) {
    // The list owns the object until the App adopts it. The raw pointer stays valid as the list
    // grows, since only the unique_ptr moves.
    objects.push_back(app.NewDetached(n.name));
    GameObject* go = objects.back().get();
    go->SetTag(n.tag);
    go->SetLayer(n.layer);
    go->SetActive(n.active);
    Transform* t = go->transform();
    if (parent) t->SetParent(parent->transform(), false);
    // Components first: a RectTransform replaces the Transform before the pose
    // is set, and the pose comes before the fields, so a RectTransform's
    // anchoredPosition places the object rather than the plain position.
    made.clear();
    for (auto& c : n.components) {
      auto comp = reg->Create(*c.type);
      Component* raw = comp.get();
      raw->SetEnabled(c.enabled);
      go->Attach(std::move(comp), false);
      // Kept in the same order as n.components, so the field pass below can match them by index.
      made.push_back(raw);
    }
    // Fetched again because attaching a RectTransform may have replaced the Transform held in t.
    t = go->transform();
    t->SetLocalPosition(n.position);
    t->SetLocalEulerAngles(n.rotation);
    t->SetLocalScale(n.scale);
    for (std::size_t ci = 0; ci < n.components.size(); ++ci) {
      const TemplateComponent& c = n.components[ci];
      Component* raw = made[ci];
      // The context is shared by all objects, so what belongs to this component is set anew here.
      fc.resources = res;
      fc.layers = &app.layers();
      fc.file = c.file;
      fc.errors = &errors;
      fc.refs = &refs;
      // Uses the bound entries only when there is one per field; otherwise each field is looked up
      // by name below.
      if (c.bound.size() == c.fields.size()) {
        // The fields were found when the template was compiled.
        std::size_t i = 0;
        for (auto it = c.fields.begin(); it != c.fields.end(); ++it, ++i) {
          const TemplateComponent::BoundField& f = c.bound[i];
          if (!f.info) continue;
          fc.path.assign(f.jsonPath);
          // fc.path is overwritten by the next field, while this string lives as long as the
          // template.
          fc.stablePath = &f.jsonPath;
          f.info->read(it.value(), raw, fc);
        }
      } else {
        for (auto it = c.fields.begin(); it != c.fields.end(); ++it) {
          const FieldInfo* f = c.type->FindField(it.key());
          if (!f) continue;
          SetJsonPath(fc.path, c.jsonPath, it.key());
          f->read(it.value(), raw, fc);
        }
      }
      // Cleared so that a component whose fields are looked up by name does not carry the path of
      // an earlier field.
      fc.stablePath = nullptr;
      // Only the new entries get this base: if refs grew from 3 to 5, entries 3 and 4 point to
      // c.refBase and the earlier ones keep theirs.
      refBases.resize(refs.size(), &c.refBase);
    }
    return go;
  }

  // Builds a parent before its children and finishes each child's subtree before the next child.
  GameObject* Build(const TemplateNode& n, GameObject* parent) {
    GameObject* go = BuildNode(n, parent);
    for (auto& ch : n.children) Build(ch, go);
    return go;
  }
};

}  // namespace

// Takes a pose in world terms and turns it into a local one, since the root is not yet under its
// parent.
void PlaceDetachedRoot(GameObject* root, Transform* parent, const Pose& pose) {
  Transform* t = root->transform();
  if (parent) {
    // The parent's matrix handles x and y, while z and rotation are plain differences: pose z 5
    // and rotation 90 under a parent at z 2 and rotation 30 give 3 and 60. The root's scale is not
    // touched.
    Vec2 local = parent->worldToLocalMatrix().Apply(pose.position.xy());
    t->SetLocalPosition({local, pose.position.z - parent->position().z});
    t->SetLocalRotationZ(pose.rotationZ - parent->rotationZ());
  } else {
    t->SetLocalPosition(pose.position);
    t->SetLocalRotationZ(pose.rotationZ);
  }
}

namespace {

// Resolves the references of a tree built detached from `root`, logs the field errors.
void ResolveDetached(App& app, const Template& t, Builder& b, GameObject* root) {
  // Needs the whole tree still hanging from root, because paths are followed through the children.
  // An entry that fails is logged and the others go on.
  for (std::size_t i = 0; i < b.refs.size(); ++i) {
    const FieldContext::PendingRef& r = b.refs[i];
    const std::string& base = *b.refBases[i];
    Transform* target =
        base.empty() ? root->transform()->Find(r.objectPath) : root->transform()->Find(JoinPath(base, r.objectPath));
    if (!target || !r.assign(r.slot, target->gameObject()))
      app.log().Error("{}: {}: reference \"#{}\" not resolved", t.file, r.jsonPath(), r.objectPath);
  }
  for (auto& e : b.errors) app.log().Error("{}", e.ToString());
}

// Builds the whole tree of `t` detached, with its references resolved from its root.
GameObject* BuildDetached(App& app, const Template& t, Builder& b) {
  GameObject* root = b.Build(t.root, nullptr);
  ResolveDetached(app, t, b, root);
  return root;
}

// Gathers go itself and everything below it.
void CollectDetached(GameObject* go, std::unordered_set<const GameObject*>& out) {
  out.insert(go);
  for (Transform* c : go->transform()->children()) CollectDetached(c->gameObject(), out);
}

}  // namespace

GameObject* InstantiateTemplate(App& app, const Template& t, Transform* parent, const Pose* pose) {
  auto* reg = app.TryService<ComponentRegistry>();
  if (!reg) {
    app.log().Error("cannot instantiate '{}': no component registry", t.resourcePath);
    return nullptr;
  }
  Builder b{app, reg, app.TryService<Resources>(), {}, {}, {}, {}, {}, {}};
  b.Reserve(t);
  GameObject* root = BuildDetached(app, t, b);
  // Without a pose the root keeps the local position, rotation and scale from the template. The
  // parent is used here for the conversion only; the App gets it in AdoptTree.
  if (pose) PlaceDetachedRoot(root, parent, *pose);
  // Ownership of all the objects passes to the App, after their references have been resolved.
  return app.AdoptTree(std::move(b.objects), root, parent);
}

// ------------------------------------------------------------- scenes in slices

struct TemplateSceneBuild::State {
  Builder builder;
  struct Next {
    const TemplateNode* node;
    GameObject* parent;
  };
  std::vector<Next> stack;  // what is left, the next object last (the order of Builder::Build)
  // The first object built, which is the scene's root.
  GameObject* container = nullptr;
};


// scene_ and the stack refer into the template without owning it. Passing keep holds it alive;
// without it the caller must do so until the build is done.
TemplateSceneBuild::TemplateSceneBuild(App& app, const Template& scene, std::shared_ptr<const Template> keep)
    : app_(app), scene_(scene), keep_(std::move(keep)) {
  auto* reg = app.TryService<ComponentRegistry>();
  if (!reg) {
    app.log().Error("cannot build scene '{}': no component registry", scene.resourcePath);
    // state_ stays null, which makes BuildOne and Activate return false.
    return;
  }
  state_ = std::make_unique<State>(State{Builder{app, reg, app.TryService<Resources>(), {}, {}, {}, {}, {}, {}}, {}, nullptr});
  state_->stack.push_back({&scene.root, nullptr});
  state_->builder.Reserve(scene);
  total_ = CountNodes(scene.root);
}

// Defined here because destroying the unique_ptr needs the full definition of State.
TemplateSceneBuild::~TemplateSceneBuild() = default;

bool TemplateSceneBuild::BuildOne() {
  if (!state_ || state_->stack.empty()) return false;
  State::Next next = state_->stack.back();
  state_->stack.pop_back();
  GameObject* go = state_->builder.BuildNode(*next.node, next.parent);
  if (!state_->container) state_->container = go;
  const auto& children = next.node->children;
  // Pushed in reverse so that the first child ends on top: for children A and B, A and all below
  // it are built before B.
  for (auto it = children.rbegin(); it != children.rend(); ++it) state_->stack.push_back({&*it, go});
  ++built_;
  return true;
}

// Asks more() before each object, so a caller can stop between any two. The result is the share
// built so far: 3 of 12 objects gives 0.25.
float TemplateSceneBuild::Step(const std::function<bool()>& more) {
  while (built_ < total_ && more()) BuildOne();
  return total_ == 0 ? 1.0f : static_cast<float>(built_) / static_cast<float>(total_);
}

bool TemplateSceneBuild::Activate() {
  if (!state_ || adopted_) return false;
  // Set before any work, so a second call returns false and adopts nothing twice.
  adopted_ = true;
  // Finishes whatever Step left, so Activate also works without a single Step.
  while (BuildOne()) {
  }
  Builder& b = state_->builder;
  // References are resolved over the whole scene first, so one root object
  // may refer to another; then each child of the scene's root goes in as a root.
  GameObject* container = state_->container;
  ResolveDetached(app_, scene_, b, container);
  std::vector<GameObject*> roots;
  // The roots are copied out first, because unparenting them changes the child list being walked.
  for (Transform* c : container->transform()->children()) roots.push_back(c->gameObject());
  for (GameObject* r : roots) r->transform()->SetParent(nullptr, false);
  std::vector<std::unique_ptr<GameObject>> all = std::move(b.objects);
  // Moves the owners of one root's tree out of `all`, in build order. Slots already emptied by an
  // earlier call are null and skipped.
  auto take = [&](GameObject* root) {
    std::unordered_set<const GameObject*> members;
    CollectDetached(root, members);
    std::vector<std::unique_ptr<GameObject>> mine;
    for (auto& o : all)
      if (o && members.count(o.get())) mine.push_back(std::move(o));
    return mine;
  };
  // The scene's own components make one more root object of the scene's name.
  if (!scene_.root.components.empty()) app_.AdoptTree(take(container), container, nullptr);
  for (GameObject* r : roots) app_.AdoptTree(take(r), r, nullptr);
  // What is left in `all` (the container without components) is freed here.
  return true;
}

void InstantiateSceneRoots(App& app, const Template& scene) {
  // No keep is passed: the build ends within this call, while the caller's template is still
  // alive.
  TemplateSceneBuild build(app, scene);
  build.Activate();
}

std::unique_ptr<SceneBuild> StartSceneBuild(App& app, const SceneInfo& s) {
  auto* res = app.TryService<Resources>();
  std::shared_ptr<const Template> t = res ? res->LoadTemplate(s.templatePath) : nullptr;
  if (!t) return nullptr;
  // The build receives its own share of the template, so clearing the resource cache halfway does
  // not free the nodes it is still reading.
  return std::make_unique<TemplateSceneBuild>(app, *t, t);
}

}  // namespace pt
