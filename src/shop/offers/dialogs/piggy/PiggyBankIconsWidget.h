#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "persistence/records/ZombieNestsData.h"
#include "ui/core/Widget.h"

namespace engine {
class AnimationPlayer;
class GameObject;
}  // namespace engine

namespace game {

class IZombieNestsCoreFacade;

// The offer's big pig: thin while the shown bank fills, full once it is; each change plays its
// open clip, then its idle clip (on unscaled time, as the dialog pauses the game).
class PiggyBankIconsWidget final : public Widget {
public:
    engine::Ref<engine::AnimationPlayer> animationPlayer;  // set in the template
    engine::ClipTransition fullOpenAnimation;
    engine::ClipTransition fullIdleAnimation;
    engine::ClipTransition defaultOpenAnimation;
    engine::ClipTransition defaultIdleAnimation;
    engine::Ref<engine::GameObject> defaultPiggyBank;
    engine::Ref<engine::GameObject> fullyPiggyBank;

    static void Describe(engine::Schema<PiggyBankIconsWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructNests(IZombieNestsCoreFacade& core);

    void SetupSkinnyPig();
    void SetSkinnyIcon();
    void SetFullIcon();
    // Both are this widget's clip fields.
    void PlayIconAnimations(const engine::ClipTransition& open, const engine::ClipTransition& idle);
    void CheckPiggyToUpdate(const ZombieNestsPiggyBankData& piggyBank);
    bool IsPiggyBankFilled(const ZombieNestsPiggyBankData& piggyBank);
    // The idle clip the pig settles into; none before the first play.
    const engine::ClipTransition* CurrentIdleAnimation() const { return currentIdle_; }

    void Process() override;

private:
    void ShowIcon(bool full);

    IZombieNestsCoreFacade* core_ = nullptr;
    // One of the idle fields: compared by field, as templates may leave clips unset.
    const engine::ClipTransition* currentIdle_ = nullptr;
    double idleAt_ = -1.0;
};

}  // namespace game
