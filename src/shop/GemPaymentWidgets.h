#pragma once

#include "ui/core/Button.h"

namespace game {

// Buttons that pay gems for missing resources or for skipping a running timer; the UI factory
// creates them under a parent and places them by their own rectangle.
class GetResourcesForGemsWidget final : public Button {};
class SkipProgressForGemsWidget final : public Button {};

}  // namespace game
