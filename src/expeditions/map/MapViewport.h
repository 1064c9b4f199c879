#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

class IUIManager;

// Where a UI world point lies on the screen, as fractions from the lower left, through the
// UI camera; without one the canvas is a screen overlay whose world units are pixels.
engine::Vector2 MapViewportPoint(const IUIManager* uiManager, const engine::Vector3& world);

// Strictly inside the screen, and above the bottom band the map keeps free.
bool IsOnMapScreen(const engine::Vector2& viewport, float bottomOffset);

}  // namespace game
