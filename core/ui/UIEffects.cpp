/*
 * Animates the children of an effect's object, keeping one Piece record per child at the same
 * index. Play sizes the records to the children, switches them on and resets the clock; Update
 * then moves them each frame until it clears playing_. Confetti is dropped again from the top
 * while time remains, whereas sparkles follow one curve outwards and go off together.
 */
#include "core/ui/UIEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace pt {

namespace {

// Without a RectTransform the area is 1080 by 1920, centred on the origin.
Rect AreaOf(Transform* t) {
  if (auto* rt = dynamic_cast<RectTransform*>(t)) return rt->rect();
  return Rect{-540, -960, 1080, 1920};
}
void SetPieceAlpha(Transform* t, float a) {
  for (auto* g : t->gameObject()->GetComponents<Graphic>()) g->SetAlpha(a);
}
}  // namespace

// --- ConfettiRain ---

void ConfettiRain::Play() {
  playing_ = true;
  elapsed_ = 0;
  auto& children = transform()->children();
  pieces_.assign(children.size(), Piece{});
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    children[i]->gameObject()->SetActive(true);
    Drop(i, false);
  }
}

void ConfettiRain::Drop(std::size_t i, bool fromTop) {
  Random& r = app().random();
  Rect area = AreaOf(transform());
  // With a 1920-high area centred on 0 the top is 960: a first drop lands between 288 and 1824, a
  // later one between 980 and 1120.
  float top = area.y + area.height;
  Piece& p = pieces_[i];
  p.x = r.Range(area.x, area.x + area.width);
  // The first bits are spread over the upper part of the panel and above
  // it, so the rain starts at once and keeps coming.
  p.y = fromTop ? top + r.Range(20.0f, 160.0f) : r.Range(top - area.height * 0.35f, top + area.height * 0.45f);
  p.speed = r.Range(minSpeed, maxSpeed);
  p.phase = r.Range(0.0f, 2 * kPi);
  p.swayRate = r.Range(1.5f, 3.5f);
  p.spin = r.Range(-spin, spin);
  p.flipRate = r.Range(3.0f, 8.0f);
  p.angle = r.Range(0.0f, 360.0f);
}

void ConfettiRain::Update() {
  if (!playing_) return;
  float dt = app().time().deltaTime();
  elapsed_ += dt;
  auto& children = transform()->children();
  Rect area = AreaOf(transform());
  bool anyFalling = false;
  // The number of children may change while the effect runs, so the loop ends with the shorter
  // list.
  for (std::size_t i = 0; i < pieces_.size() && i < children.size(); ++i) {
    Piece& p = pieces_[i];
    Transform* t = children[i];
    if (!t->gameObject()->activeSelf()) continue;
    p.y -= p.speed * dt;
    p.angle += p.spin * dt;
    // A bit is reused only once it is 60 units below the bottom edge. After `seconds` it is
    // switched off instead, and the rain ends when none is left falling.
    if (p.y < area.y - 60) {
      if (elapsed_ < seconds) {
        Drop(i, true);
      } else {
        t->gameObject()->SetActive(false);
        continue;
      }
    }
    anyFalling = true;
    // The sway goes into the drawn x only; p.x stays the centre line, so the swing does not add up
    // to a drift.
    float x = p.x + std::sin(p.phase + elapsed_ * p.swayRate) * sway;
    t->SetLocalPosition({x, p.y, 0});
    t->SetLocalRotationZ(p.angle);
    // A paper bit turning over shows its edge now and then.
    float flip = std::cos(p.phase + elapsed_ * p.flipRate);
    t->SetLocalScale({std::max(0.15f, std::fabs(flip)), 1, 1});
  }
  if (!anyFalling) playing_ = false;
}

// --- SparkleBurst ---

void SparkleBurst::Play() {
  playing_ = true;
  elapsed_ = 0;
  Random& r = app().random();
  auto& children = transform()->children();
  pieces_.assign(children.size(), Piece{});
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    // Directions are evenly spaced and shifted by up to 0.3 of a step: with 8 pieces a step is 45
    // degrees and the shift at most 13.5.
    float a = 2 * kPi * (static_cast<float>(i) + r.Range(-0.3f, 0.3f)) / static_cast<float>(pieces_.size());
    float reach = distance * r.Range(0.6f, 1.0f);
    pieces_[i] = Piece{std::cos(a) * reach, std::sin(a) * reach, r.Range(-360.0f, 360.0f)};
    Transform* t = children[i];
    t->gameObject()->SetActive(true);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    SetPieceAlpha(t, 1);
  }
}

void SparkleBurst::Update() {
  if (!playing_) return;
  elapsed_ += app().time().deltaTime();
  // A duration of 0 gives u = 1 on the first update, which ends the burst and avoids dividing by
  // zero.
  float u = std::min(1.0f, seconds > 0 ? elapsed_ / seconds : 1.0f);
  // Fast at first, then slowing: at u = 0.5 a sparkle has covered 1 - 0.25 = 0.75 of its way.
  float out = 1 - (1 - u) * (1 - u);
  auto& children = transform()->children();
  for (std::size_t i = 0; i < pieces_.size() && i < children.size(); ++i) {
    Transform* t = children[i];
    t->SetLocalPosition({pieces_[i].dx * out, pieces_[i].dy * out, 0});
    t->SetLocalRotationZ(pieces_[i].spin * u);
    float s = 1 - u * 0.7f;
    t->SetLocalScale({s, s, 1});
    SetPieceAlpha(t, 1 - u);
    if (u >= 1) t->gameObject()->SetActive(false);
  }
  if (u >= 1) playing_ = false;
}

void PlayEffect(GameObject* effect) {
  if (!effect) return;
  // Read before SetActive, because switching the object on may already start its effects through
  // OnEnable.
  bool wasActive = effect->activeSelf();
  effect->SetActive(true);
  for (auto* ps : effect->GetComponentsInChildren<ParticleSystem>(true)) ps->Play();
  for (auto* fx : effect->GetComponentsInChildren<UIEffect>(true))
    // One that started as it was switched on is not started twice.
    if (wasActive || !fx->playOnEnable) fx->Play();
}

}  // namespace pt
