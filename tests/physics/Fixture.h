/*
 * Gives each physics test a world of its own and a record of the contact messages that come out of
 * it. A test places bodies with the builders, attaches a MessageLog through Listen, advances time
 * with Steps, then reads the bodies or counts journal lines. The journal belongs to the test, and
 * several logs can share it by pointer, so their messages are kept in order of arrival and labels
 * tell the receivers apart.
 */
#pragma once
// A fresh headless App with physics, one fixed step (0.02 s) per frame, and
// small builders for the bodies the tests drop, stack and hang.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace pt::test {

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : app(Config()) {
    InstallContent(app);
    InstallPhysics(app);
  }
  // Static, because the constructor calls it before app exists; tests that build further Apps use
  // it too.
  static AppConfig Config() {
    AppConfig c;
    // Matches the fixed step, so frames and physics steps correspond: Steps(25) is half a second.
    c.headlessFrameTime = 0.02;
    c.logToStderr = false;
    return c;
  }
  Physics2D& physics() { return app.GetService<Physics2D>(); }
  void Steps(int n) { app.RunFrames(n); }

  // A static floor whose top is at `top`.
  GameObject* Ground(float top = 0, float width = 40, std::string name = "Ground") {
    auto* go = app.CreateGameObject(std::move(name));
    // The box is 1 high and placed by its centre, so the centre sits half a unit below the wanted
    // top: top 0 gives y = -0.5.
    go->transform()->SetPosition({0, top - 0.5f});
    // With no Rigidbody2D on the object, the collider is static.
    go->AddComponent<BoxCollider2D>()->SetSize({width, 1});
    return go;
  }
  GameObject* Box(std::string name, Vec2 at, Vec2 size = {1, 1},
                  RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    auto* go = app.CreateGameObject(std::move(name));
    go->transform()->SetPosition(at);
    go->AddComponent<Rigidbody2D>()->SetBodyType(type);
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    return go;
  }
  GameObject* Ball(std::string name, Vec2 at, float radius = 0.5f) {
    auto* go = app.CreateGameObject(std::move(name));
    go->transform()->SetPosition(at);
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return go;
  }

  App app;
};

// Writes every physics message into a journal as "Kind:Other" (the other
// object's name), keeping the last collision's data.
class MessageLog : public Component {
 public:
  // May stay null; lines are then dropped, but onMessage still runs for collisions and triggers.
  std::vector<std::string>* journal = nullptr;
  std::string label;  // prefixed to each line when set
  std::vector<ContactPoint2D> lastContacts;
  Collision2D lastCollision;
  std::function<void(MessageLog&, const std::string& kind, GameObject* other)> onMessage;

  void Note(const std::string& kind, Collider2D* other) {
    GameObject* go = other ? other->gameObject() : nullptr;
    // With the label "L" a line reads "L.CollisionEnter:Ground", without one
    // "CollisionEnter:Ground". A missing other collider shows as "?".
    if (journal) journal->push_back((label.empty() ? "" : label + ".") + kind + ":" + (go ? go->name() : "?"));
    if (onMessage) onMessage(*this, kind, go);
  }
  // Copies the contact points into lastContacts and empties the range in lastCollision, so read
  // the points from lastContacts.
  void Keep(const Collision2D& c) {
    lastCollision = c;
    lastContacts.assign(c.contacts.begin(), c.contacts.end());
    lastCollision.contacts = {};
  }
  // Keep comes first, so that an onMessage handler called from Note already sees this collision's
  // data.
  void OnCollisionEnter2D(const Collision2D& c) override { Keep(c); Note("CollisionEnter", c.collider); }
  void OnCollisionStay2D(const Collision2D& c) override { Keep(c); Note("CollisionStay", c.collider); }
  void OnCollisionExit2D(const Collision2D& c) override { Keep(c); Note("CollisionExit", c.collider); }
  // Triggers bring no contact data, so lastCollision still holds the latest real collision.
  void OnTriggerEnter2D(Collider2D* c) override { Note("TriggerEnter", c); }
  void OnTriggerStay2D(Collider2D* c) override { Note("TriggerStay", c); }
  void OnTriggerExit2D(Collider2D* c) override { Note("TriggerExit", c); }
  // Writes the joint's own name, and does not call onMessage.
  void OnJointBreak2D(Joint2D* j) override {
    if (journal) journal->push_back((label.empty() ? "" : label + ".") + "JointBreak:" + j->name());
  }
};

// The log stores the journal's address, so the vector must live as long as messages can arrive.
inline MessageLog* Listen(GameObject* go, std::vector<std::string>& journal, std::string label = "") {
  auto* log = go->AddComponent<MessageLog>();
  log->journal = &journal;
  log->label = std::move(label);
  return log;
}

// How many journal lines equal `line`.
inline int Count(const std::vector<std::string>& journal, const std::string& line) {
  // Compares whole lines, so a labelled log's lines must be asked for with their label.
  return static_cast<int>(std::count(journal.begin(), journal.end(), line));
}

}  // namespace pt::test
