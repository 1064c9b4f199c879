/*
 * Small helpers that let the tutorial lessons show, hide and fade parts of the gameplay HUD. They
 * keep no state of their own, and a null object at any step of the way to the target ends the call
 * quietly, so a lesson can pass the result of a dialog lookup unchecked.
 */
#include "objectives/tutorial/GuidanceScene.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "ui/core/Button.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/ResourcesHeader.h"

namespace game::guidance_scene {

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void FadeGroup(engine::CanvasGroup* group, float alpha, float seconds, engine::Ease ease) {
    if (group == nullptr) {
        return;
    }
    // An older fade left running would keep writing the same alpha and fight the new one.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(group));
    engine::DoFade(*group, alpha, seconds).SetEase(ease);
}

void SetInventoryButtonShown(GameplayDialog* hud, bool shown) {
    if (hud != nullptr && hud->inventoryButton.Get() != nullptr) {
        SetShown(hud->inventoryButton->gameObject(), shown);
    }
}

void SetMapButtonShown(GameplayDialog* hud, bool shown) {
    if (hud != nullptr) {
        SetShown(hud->expeditionMapButton.Get(), shown);
    }
}

void ShowResourceInfo(GameplayDialog* hud, float seconds) {
    ResourcesHeader* header = hud != nullptr ? hud->GetResourcesHeader() : nullptr;
    if (header != nullptr) {
        FadeGroup(header->ResourceInfoWidget(), 1.0F, seconds);
    }
}

}  // namespace game::guidance_scene
