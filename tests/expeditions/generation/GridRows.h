#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "expeditions/generation/ExpeditionsGrid.h"

namespace generation_test {

// The grid's rows from the top (z = size - 1) down, each cell named by its chunk ("." empty):
// "A, F, X / P2, P2, S2 / P2, P2, S3".
std::string Rows(const game::ExpeditionsGrid& grid);

}  // namespace generation_test
