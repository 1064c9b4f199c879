/*
 * Waits for a combat start, then points the finger at the ultimate weapon's button until it is
 * tapped. OnInit subscribes to the player's combat, StartGuidance checks that the lesson can be
 * shown, and OnButtonClicked ends it and releases both subscriptions.
 */
#include "objectives/tutorial/UltimateWeaponGuidance.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "objectives/tutorial/GuidanceDialog.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEquipment.h"
#include "player/combat/PlayerCombat.h"
#include "player/combat/UltimateWeaponButton.h"
#include "ui/core/Button.h"
#include "ui/hud/GameplayDialog.h"

namespace game {

void UltimateWeaponGuidance::OnInit() {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    PlayerCombat* combat = player != nullptr ? player->GetPlugin<PlayerCombat>() : nullptr;
    if (combat == nullptr) {
        engine::log::Error("[Guidance] " + GetIdentifier() +
                           ": the scene has no player in combat; the lesson stays unarmed");
        return;
    }
    // Stays subscribed after a start that cannot show the lesson, so the next combat tries again.
    combatStart_ = engine::ScopedSubscription(combat->OnCombatStart(), [this] { StartGuidance(); });
}

void UltimateWeaponGuidance::StartGuidance() {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    PlayerEquipment* equipment = player != nullptr ? player->GetPlugin<PlayerEquipment>() : nullptr;
    // This and the button check precede the base call, so a combat without an equipped weapon or a
    // button does not start a lesson that nobody could finish.
    if (IsCompleted() || equipment == nullptr || equipment->GetCurrentUltimateWeapon() == nullptr) {
        return;
    }
    auto* hud = UIManager()->GetDialog<GameplayDialog>();
    auto* ultimate = hud != nullptr ? hud->GetWidget<UltimateWeaponButton>() : nullptr;
    Button* button = ultimate != nullptr ? ultimate->ActivationButton() : nullptr;
    if (button == nullptr) {
        return;
    }
    Guidance::StartGuidance();
    buttonClick_ = engine::ScopedSubscription(button->OnClick, [this] { OnButtonClicked(); });
    Owner()->ShowFinger(button->GetComponent<engine::RectTransform>());
    Owner()->StartFade();
}

void UltimateWeaponGuidance::OnButtonClicked() {
    buttonClick_.Reset();
    EndGuidance();
    // Without this, a later combat would call StartGuidance again.
    combatStart_.Reset();
}

void UltimateWeaponGuidance::OnDestroy() {
    // Both handlers capture this object, so they are released before the base class tears down.
    combatStart_.Reset();
    buttonClick_.Reset();
    Guidance::OnDestroy();
}

}  // namespace game
