/*
 * Holds the darkness flag, tells listeners when it flips, and keeps the cutouts it hands out
 * moving. A light asks through TryAddLight, which draws a cutout from the open darkness dialog and
 * remembers it for Tick. The flag can be set directly or worked out by ShouldBeActive from the
 * camera's position and the registered areas.
 */
#include "world/lights/LightService.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "world/lights/LightCutout.h"
#include "world/lights/LightDialog.h"

namespace game {

LightService::LightService(UIManagerProvider& uiManagerProvider, ISceneService& sceneService)
    : uiManagerProvider_(uiManagerProvider),
      sceneChangeStarted_(sceneService.OnSceneChangeStarted(),
                          [this] { HandleSceneChangeStarted(); }) {}

void LightService::TurnOn(bool value) {
    if (value == isActive_) {
        return;
    }
    // The flag changes before the event is raised, because a listener may call TryAddLight from
    // its handler, as a LightSource with autoEnable does, and would be refused while the flag
    // still read false.
    isActive_ = value;
    onToggle_.Raise(value);
}

bool LightService::TryAddLight(ILightCutout*& lightCutout) {
    // Cleared first, so a refusal leaves the caller with null and not an old pointer.
    lightCutout = nullptr;
    if (!isActive_) {
        return false;
    }
    IUIManager* ui = uiManagerProvider_.UIManager;
    auto* dialog = ui != nullptr ? ui->GetDialog<LightDialog>() : nullptr;
    LightCutout* cutout = dialog != nullptr ? dialog->Take() : nullptr;
    if (cutout == nullptr) {
        return false;
    }
    // A pooled cutout comes back again and again; it is moved once a frame all the same.
    const engine::Ref<LightCutout> handedOut = cutout;
    if (std::find(cutouts_.begin(), cutouts_.end(), handedOut) == cutouts_.end()) {
        cutouts_.push_back(handedOut);
    }
    lightCutout = cutout;
    return true;
}

void LightService::RegisterArea(const engine::Bounds& bounds) {
    if (std::find(areas_.begin(), areas_.end(), bounds) == areas_.end()) {
        areas_.push_back(bounds);
    }
}

// Equal bounds share one entry, so a single removal ends the area however often it was registered.
void LightService::RemoveArea(const engine::Bounds& bounds) {
    std::erase(areas_, bounds);
}

// One area around the camera is enough, and with no areas the darkness goes off. Repeated calls
// are cheap for listeners, since TurnOn ignores an unchanged value.
void LightService::ShouldBeActive() {
    ICameraBehaviour* rig = ICameraBehaviour::Instance();
    engine::Camera* camera = rig != nullptr ? rig->Camera() : nullptr;
    // Without a game camera no area can hold it.
    const bool inside =
        camera != nullptr &&
        std::any_of(areas_.begin(), areas_.end(),
                    [position = camera->transform()->Position()](const engine::Bounds& area) {
                        return area.Contains(position);
                    });
    TurnOn(inside);
}

void LightService::Tick() {
    const float deltaTime = engine::Time::DeltaTime();
    // Entries whose cutout is gone or switched off are skipped but stay listed, so a pooled cutout
    // moves again once it is reused.
    for (const engine::Ref<LightCutout>& entry : cutouts_) {
        LightCutout* cutout = entry.Get();
        if (cutout != nullptr && cutout->gameObject()->ActiveSelf()) {
            cutout->Process(deltaTime);
        }
    }
}

void LightService::HandleSceneChangeStarted() {
    TurnOn(false);
    cutouts_.clear();
    areas_.clear();
}

}  // namespace game
