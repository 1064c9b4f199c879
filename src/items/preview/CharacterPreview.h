#pragma once

#include <optional>
#include <vector>

#include "config/records/ItemType.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/EventHandlers.h"
#include "ui/core/Widget.h"

namespace engine {
class AnimationPlayer;
class Transform;
}  // namespace engine

namespace game {

class CombatWeaponConfig;
class CombatWeaponView;
class IHarvestToolView;
class IPlayerCoreFacade;

// The player's figure on the inventory screen: turned by dragging, idling with a random idle
// clip, dressing on each body piece put on and drawing the weapon when one is equipped.
class CharacterPreview : public Widget,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler {
public:
    // The figure goes back to idle before a dressing clip ends, so the idle blends in.
    static constexpr float kDressingShare = 0.87F;
    static constexpr float kWeaponIdleDelay = 2.0F;
    static constexpr float kWeaponTurnSeconds = 0.1F;
    static constexpr float kWeaponTurnAngle = 150.0F;
    static constexpr float kFacingAngle = 180.0F;
    static constexpr double kNoIdlePending = -1.0;

    engine::Ref<engine::Transform> rotationTarget;
    engine::Ref<IHarvestToolView> crondelToolView;
    engine::Ref<CombatWeaponView> combatWeaponView;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    std::vector<engine::ClipTransition> idleClips;
    engine::ClipTransition shirtEquipAnimation;
    engine::ClipTransition pantsEquipAnimation;
    engine::ClipTransition gloveEquipAnimation;
    engine::ClipTransition bootsEquipAnimation;
    float swipeSensitivity = 500.0F;

    static void Describe(engine::Schema<CharacterPreview>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IPlayerCoreFacade& playerCore);

    // The weapon model shows the player's weapon and a random idle clip is chosen.
    void Setup();
    // The clip becomes the idle clip and plays.
    void PlayAnimation(const engine::ClipTransition& clip);
    void PlayIdleAnimation();
    void PlayCurrentWeaponAnimation();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    virtual void OnEquip(ItemType type);
    virtual void OnUnEquip(ItemType type);
    virtual void OnProcess();
    void OnDialogOpen() override;
    void Process() override { OnProcess(); }

    const engine::ClipTransition* IdleClip() const { return idleClip_ ? &*idleClip_ : nullptr; }
    // Unscaled seconds at which the figure goes back to idle; kNoIdlePending for none.
    double NextIdleTime() const { return nextIdleTime_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    IPlayerCoreFacade* PlayerCore() const { return playerCore_; }
    void WeaponOnBack();

private:
    void Subscribe();
    // A dressing clip plays and the figure idles again after most of it.
    void PlayDressing(const engine::ClipTransition& clip);
    void OnSkinEquipped();
    void ReloadWeapon(const CombatWeaponConfig& config);
    void HoldWeapon(const CombatWeaponConfig& config);

    IPlayerCoreFacade* playerCore_ = nullptr;
    std::optional<engine::ClipTransition> idleClip_;
    engine::Vector2 lastDragPosition_;
    double nextIdleTime_ = 0.0;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
