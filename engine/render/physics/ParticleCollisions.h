#pragma once
// Lets ParticleSystems with collisionEnabled bounce off physics colliders
// (triggers excepted) by answering their collision query with circle casts
// through Physics2D. Needs InstallRender and InstallPhysics first.
namespace pt {
class App;
void InstallParticleCollisions(App& app);
}  // namespace pt
