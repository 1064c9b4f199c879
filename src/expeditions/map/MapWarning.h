#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace game {

class IUIManager;

// A short floating message of the scene's informational dialog at a world position; a scene
// without that dialog logs the message instead of losing it.
void ShowMapWarning(IUIManager* uiManager, const engine::Vector3& position, const std::string& key,
                    float lifetime);

}  // namespace game
