/*
 * Switches between the thin and the full pig and plays the clips that go with the change.
 * CheckPiggyToUpdate compares the idle clip a bank calls for with currentIdle_ and does nothing
 * when they match. Otherwise PlayIconAnimations starts the open clip and stores in idleAt_ when it
 * ends, and Process starts the idle clip at that time.
 */
#include "shop/offers/dialogs/piggy/PiggyBankIconsWidget.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsPiggyBankService.h"

namespace game {

void PiggyBankIconsWidget::Describe(engine::Schema<PiggyBankIconsWidget>& s) {
    s.Field("animationPlayer", &PiggyBankIconsWidget::animationPlayer);
    s.Field("fullOpenAnimation", &PiggyBankIconsWidget::fullOpenAnimation);
    s.Field("fullIdleAnimation", &PiggyBankIconsWidget::fullIdleAnimation);
    s.Field("defaultOpenAnimation", &PiggyBankIconsWidget::defaultOpenAnimation);
    s.Field("defaultIdleAnimation", &PiggyBankIconsWidget::defaultIdleAnimation);
    s.Field("defaultPiggyBank", &PiggyBankIconsWidget::defaultPiggyBank);
    s.Field("fullyPiggyBank", &PiggyBankIconsWidget::fullyPiggyBank);
}

void PiggyBankIconsWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PiggyBankIconsWidget::ConstructNests);
}

void PiggyBankIconsWidget::ConstructNests(IZombieNestsCoreFacade& core) {
    core_ = &core;
}

void PiggyBankIconsWidget::ShowIcon(bool full) {
    if (engine::GameObject* thin = defaultPiggyBank.Get()) {
        thin->SetActive(!full);
    }
    if (engine::GameObject* fat = fullyPiggyBank.Get()) {
        fat->SetActive(full);
    }
}

void PiggyBankIconsWidget::SetSkinnyIcon() {
    ShowIcon(false);
}

void PiggyBankIconsWidget::SetFullIcon() {
    ShowIcon(true);
}

// Plays the thin pig's clips even if it is already shown, and so resets currentIdle_ to the thin
// state.
void PiggyBankIconsWidget::SetupSkinnyPig() {
    SetSkinnyIcon();
    PlayIconAnimations(defaultOpenAnimation, defaultIdleAnimation);
}

void PiggyBankIconsWidget::PlayIconAnimations(const engine::ClipTransition& open,
                                              const engine::ClipTransition& idle) {
    // The address is kept past this call, so the argument has to outlive it. It is stored even
    // without a player, so that later state checks still work.
    currentIdle_ = &idle;
    // A negative time means no idle clip is waiting. Resetting it drops one left over from an
    // earlier change.
    idleAt_ = -1.0;
    engine::AnimationPlayer* player = animationPlayer.Get();
    if (player == nullptr) {
        return;
    }
    player->StopAll();
    if (open.clip.Get() != nullptr) {
        player->Play(open);
        // An open clip of 0.5 seconds started at 10.0 sets 10.5, and the first Process at or after
        // that starts the idle clip. Without an open clip the idle one plays at once and nothing
        // is scheduled.
        idleAt_ = engine::Time::UnscaledTime() + open.MaximumDuration();
    } else if (idle.clip.Get() != nullptr) {
        player->Play(idle);
    }
}

bool PiggyBankIconsWidget::IsPiggyBankFilled(const ZombieNestsPiggyBankData& piggyBank) {
    return core_ != nullptr &&
           piggyBank.collectedMutagen >= core_->PiggyBank().GetCapacity(piggyBank.number);
}

void PiggyBankIconsWidget::CheckPiggyToUpdate(const ZombieNestsPiggyBankData& piggyBank) {
    const bool filled = IsPiggyBankFilled(piggyBank);
    const engine::ClipTransition& idle = filled ? fullIdleAnimation : defaultIdleAnimation;
    if (&idle == currentIdle_) {
        return;
    }
    ShowIcon(filled);
    PlayIconAnimations(filled ? fullOpenAnimation : defaultOpenAnimation, idle);
}

void PiggyBankIconsWidget::Process() {
    if (idleAt_ < 0.0 || engine::Time::UnscaledTime() < idleAt_) {
        return;
    }
    // Cleared before playing, so the idle clip is started once and not on each later frame.
    idleAt_ = -1.0;
    engine::AnimationPlayer* player = animationPlayer.Get();
    if (player != nullptr && currentIdle_ != nullptr && currentIdle_->clip.Get() != nullptr) {
        player->Play(*currentIdle_);
    }
}

}  // namespace game
