/*
 * Converts UI world points to screen fractions and tests whether such a fraction counts as visible
 * on the map.
 */
#include "expeditions/map/MapViewport.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game {

engine::Vector2 MapViewportPoint(const IUIManager* uiManager, const engine::Vector3& world) {
    const engine::Camera* camera = uiManager != nullptr ? uiManager->UICamera() : nullptr;
    if (camera != nullptr) {
        const engine::Vector3 viewport = camera->WorldToViewportPoint(world);
        return {viewport.x, viewport.y};
    }
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    // On a 1000 pixel wide screen, x = 250 becomes 0.25. A screen without size yields 0 instead of
    // dividing by zero, and IsOnMapScreen rejects an x of 0.
    return {width > 0.0F ? world.x / width : 0.0F, height > 0.0F ? world.y / height : 0.0F};
}

bool IsOnMapScreen(const engine::Vector2& viewport, float bottomOffset) {
    return viewport.x > 0.0F && viewport.x < 1.0F && viewport.y > bottomOffset && viewport.y < 1.0F;
}

}  // namespace game
