#pragma once
// The solution files of the dog game's numbered levels
// (Solutions/Dog/Level<N>.json): the stroke that wins the level with the
// stars it must earn, and a stroke that must lose it. `puzzletrio
// --validate-levels Dog` plays both through the real input path.
#include <string>
#include <vector>

#include "engine/object/Math.h"

namespace pt::dog {

// One finger stroke, in world units, dragged over `frames` frames.
struct DogStroke {
  std::vector<Vec2> points;
  int frames = 40;
};

struct DogSolution {
  DogStroke win;
  int stars = 3;  // what the winning stroke earns
  DogStroke lose;
};

// Parses a solution; on failure returns false with "file: field: reason".
bool ParseDogSolution(const std::string& text, const std::string& file, DogSolution& out, std::string& error);

}  // namespace pt::dog
