#pragma once
// UIEvent: what a button click or a toggle change calls. Code adds listeners;
// templates list calls of registered methods on objects of the same tree:
//   "onClick": [{"target": "#Dialog", "method": "Close"}]
#include <functional>
#include <string>
#include <vector>

#include "engine/content/Fields.h"

namespace pt {

struct UICall {
  Ref<GameObject> target;
  std::string method;
};

template <class... Args> class UIEventOf {
 public:
  using Listener = std::function<void(Args...)>;
  // Returns an id for RemoveListener.
  int AddListener(Listener f) {
    listeners_.push_back({nextId_, std::move(f)});
    // Ids only count up from 1, so the id of a removed listener does not come to mean a later one.
    return nextId_++;
  }
  void RemoveListener(int id) { std::erase_if(listeners_, [id](auto& l) { return l.id == id; }); }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size() + calls.size()); }

  void Invoke(Args... args) {
    // Listeners may add or remove listeners: call a copy.
    auto copy = listeners_;
    // Because of the copy, a listener removed during the call still runs this time, and one added
    // waits for the next Invoke.
    for (auto& l : copy) l.fn(args...);
    for (auto& c : calls)
      if (auto* g = c.target.get()) g->SendMessage(c.method);
  }

  std::vector<UICall> calls;  // from templates

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

using UIEvent = UIEventOf<>;

template <> struct FieldCodec<UICall> {
  static constexpr const char* kind = "method call";
  static bool Read(const json& j, UICall& out, FieldContext& ctx) {
    if (!j.is_object() || !j.contains("target") || !j.contains("method"))
      return ctx.Fail("expected {\"target\": \"#Path\", \"method\": \"Name\"}");
    std::string base = ctx.path;
    ctx.path = JsonPathJoin(base, "target");
    std::size_t before = ctx.refs ? ctx.refs->size() : 0;
    bool ok = FieldCodec<Ref<GameObject>>::Read(j["target"], out.target, ctx);
    ctx.path = JsonPathJoin(base, "method");
    ok = FieldCodec<std::string>::Read(j["method"], out.method, ctx) && ok;
    ctx.path = base;
    // The call is sent to the target's components at run time: the check of
    // the reference also wants one of them to have registered the method.
    if (ok && ctx.refs && ctx.refs->size() == before + 1)
      ctx.refs->back().method = j["method"].get_ref<const std::string&>();
    return ok;
  }
};

template <class... A> struct FieldCodec<UIEventOf<A...>> {
  static constexpr const char* kind = "list of method calls";
  static bool Read(const json& j, UIEventOf<A...>& out, FieldContext& ctx) {
    if (!j.is_array()) return ctx.Fail("expected a list of {\"target\", \"method\"}");
    // Replaces the old list, so reading twice does not add up calls.
    out.calls.assign(j.size(), UICall{});
    bool ok = true;
    std::string base = ctx.path;
    for (std::size_t i = 0; i < j.size(); ++i) {
      ctx.path = JsonPathJoin(base, i);
      ok = FieldCodec<UICall>::Read(j[i], out.calls[i], ctx) && ok;
    }
    ctx.path = base;
    return ok;
  }
};

template <class... A> struct FieldCopier<UIEventOf<A...>> {
  static void Copy(const UIEventOf<A...>& src, UIEventOf<A...>& dst, const CloneMap& map) {
    dst.calls.assign(src.calls.size(), UICall{});
    for (std::size_t i = 0; i < src.calls.size(); ++i) {
      dst.calls[i].method = src.calls[i].method;
      FieldCopier<Ref<GameObject>>::Copy(src.calls[i].target, dst.calls[i].target, map);
    }
  }
};

}  // namespace pt
