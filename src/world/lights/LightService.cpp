#include "world/lights/LightService.h"

#include <algorithm>

#include "foundation/scenes/ISceneService.h"

namespace game {

LightService::LightService(ISceneService& sceneService)
    : sceneChangeStarted_(sceneService.OnSceneChangeStarted(),
                          [this] { HandleSceneChangeStarted(); }) {}

void LightService::TurnOn(bool value) {
    if (value == isActive_) {
        return;
    }
    isActive_ = value;
    onToggle_.Raise(value);
}

void LightService::RegisterArea(const engine::Bounds& bounds) {
    if (std::find(areas_.begin(), areas_.end(), bounds) == areas_.end()) {
        areas_.push_back(bounds);
    }
}

void LightService::RemoveArea(const engine::Bounds& bounds) {
    std::erase(areas_, bounds);
}

void LightService::HandleSceneChangeStarted() {
    TurnOn(false);
    areas_.clear();
}

}  // namespace game
