#pragma once

#include "engine/tween/Ease.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

class GameplayDialog;

// What the lessons do to the HUD around them; each accepts a missing object.
namespace guidance_scene {

void SetShown(engine::GameObject* object, bool shown);
// Kills the group's running fades, then fades it to the opacity.
void FadeGroup(engine::CanvasGroup* group, float alpha, float seconds,
               engine::Ease ease = engine::Ease::Unset);
// Hides or shows the HUD's inventory and expedition-map buttons.
void SetInventoryButtonShown(GameplayDialog* hud, bool shown);
void SetMapButtonShown(GameplayDialog* hud, bool shown);
// Fades the resource header's info group of the HUD to full opacity.
void ShowResourceInfo(GameplayDialog* hud, float seconds);

}  // namespace guidance_scene
}  // namespace game
