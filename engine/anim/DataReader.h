#pragma once
// Reading a data file's JSON with errors that name the file, the JSON path
// and the reason. Each Get* reports its own fault and returns false.
#include <string>
#include <vector>

#include "engine/content/Fields.h"

namespace pt {

class DataReader {
 public:
  DataReader(std::string file, std::vector<ContentError>& errors) { ctx_.file = std::move(file); ctx_.errors = &errors; }

  // Enters a member or element for the lifetime of the returned guard.
  class Scope {
   public:
    Scope(DataReader& r, const std::string& step) : r_(r), saved_(r.ctx_.path) { r.ctx_.path = JsonPathJoin(saved_, step); }
    Scope(DataReader& r, std::size_t index) : r_(r), saved_(r.ctx_.path) { r.ctx_.path = JsonPathJoin(saved_, index); }
    ~Scope() { r_.ctx_.path = saved_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    DataReader& r_;
    std::string saved_;
  };

  bool Fail(std::string reason) { return ctx_.Fail(std::move(reason)); }
  bool FailAt(const std::string& step, std::string reason) {
    Scope s(*this, step);
    return Fail(std::move(reason));
  }
  FieldContext& context() { return ctx_; }
  const std::string& file() const { return ctx_.file; }
  std::size_t errorCount() const { return ctx_.errors->size(); }

  // Optional members keep `out` when absent.
  template <class V> bool Get(const json& obj, const char* key, V& out, bool required = false) {
    auto it = obj.find(key);
    if (it == obj.end()) return required ? Fail(std::string("missing \"") + key + "\"") : true;
    Scope s(*this, key);
    return FieldCodec<V>::Read(*it, out, ctx_);
  }
  bool RequireObject(const json& j, const char* what) {
    return j.is_object() || Fail(std::string("expected ") + what + " (an object), got " + j.type_name());
  }
  bool RequireArray(const json& j, const char* what) {
    return j.is_array() || Fail(std::string("expected ") + what + " (a list), got " + j.type_name());
  }
  // Reports members of `obj` not in `known` (a typo would otherwise be ignored).
  void CheckKnown(const json& obj, std::initializer_list<const char*> known) {
    if (!obj.is_object()) return;
    for (auto& [k, v] : obj.items()) {
      bool ok = false;
      for (const char* n : known) ok = ok || k == n;
      if (!ok) FailAt(k, "unknown field \"" + k + "\"");
    }
  }

 private:
  FieldContext ctx_;
};

}  // namespace pt
