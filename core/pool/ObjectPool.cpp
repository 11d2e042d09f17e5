/*
 * Reads startup-pool entries from JSON and registers both pool components with the fields a
 * template may set.
 */
#include "core/pool/ObjectPool.h"

namespace pt {

bool FieldCodec<StartupPool>::Read(const json& j, StartupPool& out, FieldContext& ctx) {
  if (!j.is_object()) return ctx.Fail("expected {\"size\": n, \"template\": \"@Path\"}, got " + std::string(j.type_name()));
  bool ok = true;
  std::string base = ctx.path;
  // A failed key does not end the loop, and each Read stands left of `&& ok`, so later keys are
  // still read and an earlier failure is kept.
  for (auto it = j.begin(); it != j.end(); ++it) {
    ctx.path = JsonPathJoin(base, it.key());
    if (it.key() == "size") {
      ok = FieldCodec<int>::Read(*it, out.size, ctx) && ok;
      // Zero passes: given a template that loads, CreatePool then makes a pool with no waiting
      // copies.
      if (ok && out.size < 0) ok = ctx.Fail("size must not be negative");
    } else if (it.key() == "template") {
      ok = FieldCodec<TemplateRef>::Read(*it, out.templateRef, ctx) && ok;
    } else {
      ok = ctx.Fail("unknown key (expected \"size\" or \"template\")");
    }
  }
  ctx.path = base;
  return ok;
}

namespace {
template <class Pool> void RegisterPool(ComponentRegistry& reg, const char* name) {
  reg.Register<Pool>(name)
      .Field("startupPoolMode", &Pool::startupPoolMode)
      .Field("startupPools", &Pool::startupPools);
}
}  // namespace

void RegisterObjectPools(App& app) {
  auto& reg = app.GetService<ComponentRegistry>();
  RegisterPool<ObjectPool>(reg, "ObjectPool");
  RegisterPool<ObjectPool2>(reg, "ObjectPool2");
}

}  // namespace pt
