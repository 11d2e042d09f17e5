/*
 * Connects the physics engine to the app and to its JSON data. InstallPhysics adds the Physics2D
 * service, then the interpolation service that is built on it, and registers the component types.
 * RegisterTypes binds names to members: Property goes through a getter and a setter, Field
 * straight to a data member. The FieldCodec readers turn JSON into the small physics value types;
 * they return false after reporting through the FieldContext, whose path tells where in the data
 * the bad value lies.
 */
#include <box2d/box2d.h>

#include "engine/content/Content.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/Codecs.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Internal.h"
#include "engine/physics/Interpolation.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/physics/WheelJoint2D.h"

namespace pt {

using namespace physics_detail;

// ---------------------------------------------------------------- codecs

namespace {

// Reads the numbers of a small JSON object by key; unknown keys are errors.
bool ReadNumbers(const json& j, std::initializer_list<std::pair<const char*, float*>> keys, FieldContext& ctx) {
  // Keys missing from the object leave their targets as they were, so the caller's defaults
  // survive.
  if (!j.is_object()) return ctx.Fail("expected an object, got " + std::string(j.type_name()));
  bool ok = true;
  std::string base = ctx.path;
  for (auto& [k, v] : j.items()) {
    // The path grows by the key so that an error can name the exact value; base restores it after
    // the loop.
    ctx.path = JsonPathJoin(base, k);
    float* target = nullptr;
    std::string names;
    for (auto& [name, ptr] : keys) {
      if (k == name) target = ptr;
      // Gathered for the error text only: for {"friction": 0.4, "bouncy": 1} the first key is read
      // and the second fails with the list "friction, bounciness".
      names += (names.empty() ? "" : ", ") + std::string(name);
    }
    // The call stands left of && ok so that it runs even after an earlier failure, and one read
    // reports every bad key.
    if (!target) ok = ctx.Fail("unknown key \"" + k + "\" (one of: " + names + ")") && ok;
    else ok = FieldCodec<float>::Read(v, *target, ctx) && ok;
  }
  ctx.path = base;
  return ok;
}

}  // namespace

bool FieldCodec<RigidbodyConstraints2D>::Read(const json& j, RigidbodyConstraints2D& out, FieldContext& ctx) {
  // Adds one item to flags: either an integer bit mask or a name looked up in EnumNames.
  auto one = [&](const json& item, int& flags) {
    if (item.is_number_integer()) {
      int v = item.get<int>();
      if (v < 0 || v > 7) return ctx.Fail("constraint flags must be 0..7, got " + std::to_string(v));
      flags |= v;
      return true;
    }
    if (!item.is_string()) return ctx.Fail("expected a constraint name, got " + std::string(item.type_name()));
    for (auto& [n, v] : EnumNames<RigidbodyConstraints2D>::values)
      if (item.get<std::string>() == n) {
        // Or-ing lets items combine and repeat: the array [1, 4, 4] gives 5, and an empty array
        // gives 0.
        flags |= v;
        return true;
      }
    std::string names;
    for (auto& [n, v] : EnumNames<RigidbodyConstraints2D>::values) names += (names.empty() ? "" : ", ") + std::string(n);
    return ctx.Fail("unknown constraint \"" + item.get<std::string>() + "\" (one of: " + names + ")");
  };
  int flags = 0;
  if (j.is_array()) {
    std::string base = ctx.path;
    bool ok = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
      ctx.path = JsonPathJoin(base, i);
      ok = one(j[i], flags) && ok;
    }
    ctx.path = base;
    if (!ok) return false;
  } else if (!one(j, flags)) {
    return false;
  }
  // Reached only when each item was valid; on a failure out keeps its former value.
  out = static_cast<RigidbodyConstraints2D>(flags);
  return true;
}

bool FieldCodec<std::optional<PhysicsMaterial2D>>::Read(const json& j, std::optional<PhysicsMaterial2D>& out,
                                                        FieldContext& ctx) {
  // Null is a valid value meaning no own material; for a collider, effectiveMaterial then falls
  // back to the body's material or the default.
  if (j.is_null()) {
    out.reset();
    return true;
  }
  // Read into a local, so out changes only after all checks pass. A key left out keeps the default
  // of PhysicsMaterial2D.
  PhysicsMaterial2D m;
  if (!ReadNumbers(j, {{"friction", &m.friction}, {"bounciness", &m.bounciness}}, ctx)) return false;
  if (m.friction < 0 || m.bounciness < 0) return ctx.Fail("friction and bounciness must not be negative");
  out = m;
  return true;
}

bool FieldCodec<JointAngleLimits2D>::Read(const json& j, JointAngleLimits2D& out, FieldContext& ctx) {
  // Writes straight into out: {"max": 45} changes max and leaves min alone.
  return ReadNumbers(j, {{"min", &out.min}, {"max", &out.max}}, ctx);
}

bool FieldCodec<JointTranslationLimits2D>::Read(const json& j, JointTranslationLimits2D& out, FieldContext& ctx) {
  return ReadNumbers(j, {{"min", &out.min}, {"max", &out.max}}, ctx);
}

bool FieldCodec<JointSuspension2D>::Read(const json& j, JointSuspension2D& out, FieldContext& ctx) {
  if (!ReadNumbers(j, {{"dampingRatio", &out.dampingRatio}, {"frequency", &out.frequency}, {"angle", &out.angle}},
                   ctx))
    return false;
  // Only these two are limited; a negative angle is accepted.
  if (out.dampingRatio < 0 || out.frequency < 0) return ctx.Fail("dampingRatio and frequency must not be negative");
  return true;
}

bool FieldCodec<JointMotor2D>::Read(const json& j, JointMotor2D& out, FieldContext& ctx) {
  return ReadNumbers(j, {{"motorSpeed", &out.motorSpeed}, {"maxMotorTorque", &out.maxMotorTorque}}, ctx);
}

// ---------------------------------------------------------------- registration

namespace {

// Adds what the collider types share. It is a template because each builder is typed for its own
// component, while the members come from the base class. The builder is taken by value and callers
// go on adding to their own copy, so both must refer to the same registration. Through the
// setters, a new value also reaches a collider that is already in the world.
template <class T> void ColliderFields(TypeBuilder<T> b) {
  b.Property("isTrigger", &Collider2D::isTrigger, &Collider2D::SetIsTrigger)
      .Property("offset", &Collider2D::offset, &Collider2D::SetOffset)
      .Property("density", &Collider2D::density, &Collider2D::SetDensity)
      .Property("sharedMaterial", &Collider2D::sharedMaterial, &Collider2D::SetSharedMaterial);
}

// Adds the fields common to the joints. They are plain data members, so writing one runs no
// setter, unlike limits and motor on the hinge, slider and wheel.
template <class T> void JointFields(TypeBuilder<T> b) {
  b.Field("connectedBody", &Joint2D::connectedBody)
      .Field("anchor", &Joint2D::anchor)
      .Field("connectedAnchor", &Joint2D::connectedAnchor)
      .Field("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor)
      .Field("enableCollision", &Joint2D::enableCollision)
      .Field("breakForce", &Joint2D::breakForce)
      .Field("breakTorque", &Joint2D::breakTorque);
}

void RegisterTypes(ComponentRegistry& reg) {
  // WakeUp and Sleep are actions without a value to read back, so they are registered as methods
  // beside the properties.
  reg.Register<Rigidbody2D>("Rigidbody2D")
      .Property("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::SetBodyType)
      .Property("simulated", &Rigidbody2D::simulated, &Rigidbody2D::SetSimulated)
      .Property("mass", &Rigidbody2D::mass, &Rigidbody2D::SetMass)
      .Property("useAutoMass", &Rigidbody2D::useAutoMass, &Rigidbody2D::SetUseAutoMass)
      .Property("centerOfMass", &Rigidbody2D::centerOfMass, &Rigidbody2D::SetCenterOfMass)
      .Property("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale)
      .Property("drag", &Rigidbody2D::drag, &Rigidbody2D::SetDrag)
      .Property("angularDrag", &Rigidbody2D::angularDrag, &Rigidbody2D::SetAngularDrag)
      .Property("constraints", &Rigidbody2D::constraints, &Rigidbody2D::SetConstraints)
      .Property("collisionDetectionMode", &Rigidbody2D::collisionDetectionMode,
                &Rigidbody2D::SetCollisionDetectionMode)
      .Property("sleepMode", &Rigidbody2D::sleepMode, &Rigidbody2D::SetSleepMode)
      .Property("neverSleep", &Rigidbody2D::neverSleep, &Rigidbody2D::SetNeverSleep)
      .Property("sharedMaterial", &Rigidbody2D::sharedMaterial, &Rigidbody2D::SetSharedMaterial)
      .Property("velocity", &Rigidbody2D::velocity, &Rigidbody2D::SetVelocity)
      .Property("angularVelocity", &Rigidbody2D::angularVelocity, &Rigidbody2D::SetAngularVelocity)
      .Property("interpolation", &Rigidbody2D::interpolation, &Rigidbody2D::SetInterpolation)
      .Method("WakeUp", &Rigidbody2D::WakeUp)
      .Method("Sleep", &Rigidbody2D::Sleep);

  auto box = reg.Register<BoxCollider2D>("BoxCollider2D");
  ColliderFields(box);
  // Each setter rebuilds the fixtures when the collider is in the world; before that it only
  // stores the value, so the order of these properties does not matter to the shape.
  box.Property("size", &BoxCollider2D::size, &BoxCollider2D::SetSize)
      .Property("edgeRadius", &BoxCollider2D::edgeRadius, &BoxCollider2D::SetEdgeRadius);

  auto circle = reg.Register<CircleCollider2D>("CircleCollider2D");
  ColliderFields(circle);
  circle.Property("radius", &CircleCollider2D::radius, &CircleCollider2D::SetRadius);

  auto capsule = reg.Register<CapsuleCollider2D>("CapsuleCollider2D");
  ColliderFields(capsule);
  // direction decides which size component is the length: size (0.5, 1) is a capsule 1 long when
  // vertical, but a circle of radius 0.5 when horizontal.
  capsule.Property("size", &CapsuleCollider2D::size, &CapsuleCollider2D::SetSize)
      .Property("direction", &CapsuleCollider2D::direction, &CapsuleCollider2D::SetDirection);

  auto polygon = reg.Register<PolygonCollider2D>("PolygonCollider2D");
  ColliderFields(polygon);
  // The points may have either winding and need not be convex; they are cut into convex pieces at
  // each build.
  polygon.Property("points", &PolygonCollider2D::points, &PolygonCollider2D::SetPoints);

  auto edge = reg.Register<EdgeCollider2D>("EdgeCollider2D");
  ColliderFields(edge);
  edge.Property("points", &EdgeCollider2D::points, &EdgeCollider2D::SetPoints)
      .Property("edgeRadius", &EdgeCollider2D::edgeRadius, &EdgeCollider2D::SetEdgeRadius);

  auto hinge = reg.Register<HingeJoint2D>("HingeJoint2D");
  JointFields(hinge);
  hinge.Property("useLimits", &HingeJoint2D::useLimits, &HingeJoint2D::SetUseLimits)
      .Property("limits", &HingeJoint2D::limits, &HingeJoint2D::SetLimits)
      .Property("useMotor", &HingeJoint2D::useMotor, &HingeJoint2D::SetUseMotor)
      .Property("motor", &HingeJoint2D::motor, &HingeJoint2D::SetMotor);

  auto distance = reg.Register<DistanceJoint2D>("DistanceJoint2D");
  JointFields(distance);
  distance.Field("distance", &DistanceJoint2D::distance)
      .Field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance)
      .Field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly);

  auto spring = reg.Register<SpringJoint2D>("SpringJoint2D");
  JointFields(spring);
  spring.Field("distance", &SpringJoint2D::distance)
      .Field("autoConfigureDistance", &SpringJoint2D::autoConfigureDistance)
      .Field("frequency", &SpringJoint2D::frequency)
      .Field("dampingRatio", &SpringJoint2D::dampingRatio);

  auto slider = reg.Register<SliderJoint2D>("SliderJoint2D");
  JointFields(slider);
  slider.Property("angle", &SliderJoint2D::angle, &SliderJoint2D::SetAngle)
      .Property("useLimits", &SliderJoint2D::useLimits, &SliderJoint2D::SetUseLimits)
      .Property("limits", &SliderJoint2D::limits, &SliderJoint2D::SetLimits)
      .Property("useMotor", &SliderJoint2D::useMotor, &SliderJoint2D::SetUseMotor)
      .Property("motor", &SliderJoint2D::motor, &SliderJoint2D::SetMotor);

  auto wheel = reg.Register<WheelJoint2D>("WheelJoint2D");
  JointFields(wheel);
  wheel.Property("suspension", &WheelJoint2D::suspension, &WheelJoint2D::SetSuspension)
      .Property("useMotor", &WheelJoint2D::useMotor, &WheelJoint2D::SetUseMotor)
      .Property("motor", &WheelJoint2D::motor, &WheelJoint2D::SetMotor)
      .Property("useLimits", &WheelJoint2D::useLimits, &WheelJoint2D::SetUseLimits)
      .Property("limits", &WheelJoint2D::limits, &WheelJoint2D::SetLimits);

  // Uses neither shared helper: each field is named here and bound directly.
  reg.Register<AreaEffector2D>("AreaEffector2D")
      .Field("forceAngle", &AreaEffector2D::forceAngle)
      .Field("useGlobalAngle", &AreaEffector2D::useGlobalAngle)
      .Field("forceMagnitude", &AreaEffector2D::forceMagnitude)
      .Field("forceVariation", &AreaEffector2D::forceVariation)
      .Field("drag", &AreaEffector2D::drag)
      .Field("angularDrag", &AreaEffector2D::angularDrag)
      .Field("useColliderMask", &AreaEffector2D::useColliderMask)
      .Field("colliderMask", &AreaEffector2D::colliderMask)
      .Field("forceTarget", &AreaEffector2D::forceTarget);

  auto fixed = reg.Register<FixedJoint2D>("FixedJoint2D");
  JointFields(fixed);
  fixed.Field("frequency", &FixedJoint2D::frequency).Field("dampingRatio", &FixedJoint2D::dampingRatio);
}

}  // namespace

void InstallPhysics(App& app) {
  // Must exist before any collider wakes, since Collider2D::Awake fetches it from the app.
  auto& physics = app.AddService<Physics2D>(app);
  app.AddService<PhysicsInterpolation>(physics);
  // The ComponentRegistry must already be a service of the app; it is fetched here, not created.
  RegisterTypes(app.GetService<ComponentRegistry>());
}

}  // namespace pt
