#pragma once
// The component registry: every component type that templates may name, with
// its fields (typed, checked when a file is loaded) and its callable methods
// (animation events, SendMessage). Each module registers its types once:
//
//   reg.Register<SpriteRenderer>("SpriteRenderer")
//       .Field("color", &SpriteRenderer::color)
//       .Property("size", &BoxCollider2D::size, &BoxCollider2D::SetSize)
//       .Method("EndFadeIn", &FadeMenu::EndFadeIn);
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/object/Service.h"

namespace pt {

struct FieldInfo {
  std::string name;
  std::string kind;
  // Decodes `value` into `target`'s field; with a null target it only checks.
  std::function<bool(const json& value, Component* target, FieldContext& ctx)> read;
  std::function<void(const Component& src, Component& dst, const CloneMap& map)> copy;
};

struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::unordered_map<std::string, std::function<void(Component&)>> methods;
  std::vector<std::string> bases;  // registered names this type extends

  const FieldInfo* FindField(std::string_view n) const {
    for (auto& f : fields)
      if (f.name == n) return &f;
    return nullptr;
  }
  // One throwaway instance, used to answer "is this a T?" while checking.
  const Component* prototype() const {
    if (!prototype_) prototype_ = create();
    return prototype_.get();
  }

 private:
  mutable std::unique_ptr<Component> prototype_;
};

template <class T> class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& t) : type_(t) {}

  template <class C, class V> TypeBuilder& Field(std::string name, V C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldCodec<V>::kind;
    f.read = [member](const json& j, Component* target, FieldContext& ctx) {
      if (!target) {
        V scratch{};
        auto* saved = ctx.refs;
        ctx.refs = nullptr;  // a check keeps no pointers into the scratch value
        bool ok = FieldCodec<V>::Read(j, scratch, ctx);
        ctx.refs = saved;
        if (ok && saved) FieldCodec<V>::Read(j, scratch, ctx);
        return ok;
      }
      return FieldCodec<V>::Read(j, static_cast<T*>(target)->*member, ctx);
    };
    f.copy = [member](const Component& src, Component& dst, const CloneMap& map) {
      FieldCopier<V>::Copy(static_cast<const T&>(src).*member, static_cast<T&>(dst).*member, map);
    };
    type_.fields.push_back(std::move(f));
    return *this;
  }

  // A field read through a getter and written through a setter (for values
  // whose change must rebuild something).
  template <class C, class V, class R>
  TypeBuilder& Property(std::string name, R (C::*getter)() const, void (C::*setter)(V)) {
    using Value = std::remove_cvref_t<V>;
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldCodec<Value>::kind;
    f.read = [setter](const json& j, Component* target, FieldContext& ctx) {
      Value v{};
      auto* saved = ctx.refs;
      ctx.refs = nullptr;
      bool ok = FieldCodec<Value>::Read(j, v, ctx);
      ctx.refs = saved;
      if (ok && target) (static_cast<T*>(target)->*setter)(v);
      return ok;
    };
    f.copy = [getter, setter](const Component& src, Component& dst, const CloneMap&) {
      (static_cast<T&>(dst).*setter)((static_cast<const T&>(src).*getter)());
    };
    type_.fields.push_back(std::move(f));
    return *this;
  }

  template <class C> TypeBuilder& Method(std::string name, void (C::*m)()) {
    type_.methods[std::move(name)] = [m](Component& c) { (static_cast<T&>(c).*m)(); };
    return *this;
  }

  // Takes the fields and methods of an already registered base type.
  TypeBuilder& Extends(const ComponentType& base) {
    for (auto& f : base.fields) type_.fields.push_back(f);
    for (auto& [n, m] : base.methods) type_.methods.emplace(n, m);
    type_.bases.push_back(base.name);
    return *this;
  }

 private:
  ComponentType& type_;
};

class ComponentRegistry : public Service {
 public:
  template <class T> TypeBuilder<T> Register(std::string name) {
    auto t = std::make_unique<ComponentType>();
    t->name = name;
    t->create = [] { return std::make_unique<T>(); };
    ComponentType& ref = *t;
    types_[name] = std::move(t);
    byType_[typeid(T).name()] = &ref;
    return TypeBuilder<T>(ref);
  }
  const ComponentType* Find(std::string_view name) const {
    auto it = types_.find(std::string(name));
    return it == types_.end() ? nullptr : it->second.get();
  }
  template <class T> const ComponentType* FindFor() const {
    auto it = byType_.find(typeid(T).name());
    return it == byType_.end() ? nullptr : it->second;
  }
  // The registered type of a live component (by its dynamic type).
  const ComponentType* TypeOf(const Component& c) const;
  std::unique_ptr<Component> Create(const ComponentType& t) const;
  std::vector<std::string> names() const;

 private:
  std::unordered_map<std::string, std::unique_ptr<ComponentType>> types_;
  std::unordered_map<std::string, const ComponentType*> byType_;
};

}  // namespace pt
