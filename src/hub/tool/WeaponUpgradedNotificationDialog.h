#pragma once

#include <optional>
#include <string>

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace engine {
class AnimationPlayer;
class Text;
}  // namespace engine

namespace game {

class BreakableObjectFilter;
class IHarvestToolUpgrade;
class ILocalizationService;
class WeaponUpgradeAnimEvents;

// The celebration of a tool level rise: it opens on the old level and its damage, switches to
// the new ones when the upgrade clip reaches its marker, and closes itself a while later.
class WeaponUpgradedNotificationDialog : public Dialog {
public:
    engine::Ref<engine::Text> titleLevel;
    engine::Ref<engine::Text> oldDamage;
    engine::Ref<engine::Text> newDamage;
    engine::Ref<WeaponUpgradeAnimEvents> weaponUpgradeEvents;
    engine::Ref<BreakableObjectFilter> newObjectFilter;  // what the new level breaks
    // Our animation player has no clip of its own to start with, so the dialog plays it.
    engine::Ref<engine::AnimationPlayer> upgradeAnimation;
    engine::ClipTransition upgradeClip;
    float delayBeforeClosing = 3.5F;  // seconds of game time after the switch

    static void Describe(engine::Schema<WeaponUpgradedNotificationDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructUpgraded(ILocalizationService& localizationService,
                           IHarvestToolUpgrade& harvestToolUpgrade);

    void Setup(int oldLevel, int newLevel);
    int OldLevel() const { return oldLevel_; }
    int NewLevel() const { return newLevel_; }
    bool Switched() const { return switched_; }

    void Process(float deltaTime) override;

protected:
    void OnInit() override;
    void OnDestruct() override;
    void BeforeOpen() override;
    void OpenOver() override;

private:
    void ShowLevel(int level, engine::Text* damageText);
    void SwitchToNewLevel();
    // A level that breaks nothing hides the list.
    void ShowNewObjects(int level);
    static constexpr int kNoLevel = -1;

    ILocalizationService* localizationService_ = nullptr;
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    int oldLevel_ = 0;
    int newLevel_ = 0;
    bool switched_ = false;
    std::optional<float> closeIn_;
    engine::ScopedSubscription upgraded_;
};

}  // namespace game
