#pragma once
// The generator: a recipe in, 16-bit mono samples at 44.1 kHz out. It uses no
// clock, no global state and no unseeded randomness, so the same recipe gives
// the same samples, bit for bit, on every run.
#include <cstdint>
#include <vector>

#include "engine/audio/synth/Recipe.h"

namespace pt::synth {

std::vector<std::int16_t> Render(const Recipe& recipe);

// Length in samples that Render will produce, without rendering.
std::size_t RenderedLength(const Recipe& recipe);

}  // namespace pt::synth
