#pragma once

#include "engine/schema/Schema.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/player/IPlayerCombatState.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "player/behaviour/IPlayerCombatPlugin.h"
#include "player/behaviour/IPlayerPlugin.h"
#include "player/core/IPlayerRigAssetProvider.h"
#include "player/core/IPlayerRigService.h"
#include "player/core/IPlayerSkinService.h"

// The player character services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// The avatar is not dressed yet: the rig hands out a strategy that shows nothing.
struct PlayerRigService final : Placeholder<PlayerRigService, Serves<IPlayerRigService>>,
                                IPlayerRigStrategy {
    IPlayerRigStrategy* GetStrategy() override { return this; }
    void SetRigPart(ItemType) override {}
};
struct PlayerSkinService final : Placeholder<PlayerSkinService, Serves<IPlayerSkinService>> {
    void Initialize() override {}
};
struct PlayerRigStrategyFactory final : Placeholder<PlayerRigStrategyFactory> {};
struct PlayerRigAssetProvider final
    : Placeholder<PlayerRigAssetProvider, Serves<IPlayerRigAssetProvider>> {
    engine::Task<void> Initialize() override { return engine::CompletedTask(); }
};
struct SkinsFacade final : Placeholder<SkinsFacade> {};
struct SkinsUnlockService final : Placeholder<SkinsUnlockService> {};
struct SkinsOfferService final : Placeholder<SkinsOfferService> {};
using SkinsInstaller = FeatureInstaller<SkinsFacade, SkinsUnlockService, SkinsOfferService>;
// Revives follow later: setting the strategy keeps nothing.
struct PlayerReviveService final : Placeholder<PlayerReviveService, Serves<IPlayerReviveService>> {
    void SetStrategy(ReviveStrategy) override {}
};

// Player plugins, placed on the player's template under their own names.
// Holds the combat switch only: never in combat, never shoots, no enemy in range, no
// ultimate, no combat locomotion.
class PlayerCombat final : public ComponentPlaceholder<PlayerCombat>,
                           public IPlayerPlugin,
                           public IPlayerCombatPlugin,
                           public IPlayerCombatState {
public:
    static void Describe(engine::Schema<PlayerCombat>&) {}

    void Init(PlayerBehaviour&) override { SceneInstance<IPlayerCombatState>::Set(this); }
    bool CombatEnabled() const override { return combatEnabled_; }
    void SetCombatEnabled(bool value) override { combatEnabled_ = value; }
    void ToggleCombat(bool value) override { combatEnabled_ = value; }
    bool UltimateWeaponEngaged() const override { return false; }
    bool IsInFullCombat() const override { return false; }
    const engine::LinearMixerTransition* CombatLocomotion() const override { return nullptr; }
    engine::Event<>& OnCombatStart() override { return combatStart_; }
    engine::Event<>& OnCombatEnd() override { return combatEnd_; }
    engine::Event<>& TakeShot() override { return takeShot_; }
    int EnemiesInCombatRange() const override { return 0; }
    bool InCombat() const override { return false; }

protected:
    void OnDestroy() override { SceneInstance<IPlayerCombatState>::Clear(this); }

private:
    bool combatEnabled_ = true;
    engine::Event<> combatStart_;
    engine::Event<> combatEnd_;
    engine::Event<> takeShot_;
};
// The harvest tool's model is not built yet: it only knows whether it is in the hand.
class WeaponView final : public ComponentPlaceholder<WeaponView> {
public:
    static void Describe(engine::Schema<WeaponView>&) {}

    void ToggleWeaponVisual(bool inHand) { inHand_ = inHand; }
    void ResetToPlayer() { inHand_ = false; }
    bool InHand() const { return inHand_; }

private:
    bool inHand_ = false;
};

// Scene services.
struct PlayerTeleport final : Placeholder<PlayerTeleport> {};

}  // namespace game::pending
