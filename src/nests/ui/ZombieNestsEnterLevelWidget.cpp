/*
 * Shows what the last uncompleted level demands and lets the player try to enter it. Construct has
 * to run before the widget is enabled, since it builds the entry_ that a click goes through and
 * OnEnable leaves the button unsubscribed without it. The entry decides the outcome of a click,
 * and this widget reacts to just one of them, by opening the combat power reward dialog. The
 * unlock animation is separate from this: it waits out its clip and then falls into the idle one.
 */
#include "nests/ui/ZombieNestsEnterLevelWidget.h"

#include <string>

#include "config/balance/BalanceMath.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/shop/IOpenGetMoreGasMasksCommand.h"
#include "foundation/contracts/shop/IPaidProductsFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/ui/ZombieNestsCpBalanceRewardDialog.h"
#include "ui/core/Button.h"

namespace game {
namespace {

const engine::Color kEnoughPower(1.0F, 1.0F, 1.0F, 1.0F);
const engine::Color kTooLittlePower(1.0F, 0.0F, 0.0F, 1.0F);

// A free function that takes only the UI manager, so nothing of the widget is touched after the
// wait, even if it is gone by then. The dialog does not fill its own texts on opening, hence the
// Setup call here.
engine::Task<void> OpenCombatPowerReward(IUIManager& ui) {
    if (auto* dialog = co_await ui.OpenDialogAsync<ZombieNestsCpBalanceRewardDialog>()) {
        dialog->Setup();
    } else {
        engine::log::Error("ZombieNestsEnterLevelWidget: no ZombieNestsCpBalanceRewardDialog");
    }
}

}  // namespace

void ZombieNestsEnterLevelWidget::Describe(engine::Schema<ZombieNestsEnterLevelWidget>& s) {
    s.Field("combatPowerRequirementText", &ZombieNestsEnterLevelWidget::combatPowerRequirementText);
    s.Field("levelNumberText", &ZombieNestsEnterLevelWidget::levelNumberText);
    s.Field("gasMasksRequirementText", &ZombieNestsEnterLevelWidget::gasMasksRequirementText);
    s.Field("notification", &ZombieNestsEnterLevelWidget::notification);
    s.Field("enterZombieNestButton", &ZombieNestsEnterLevelWidget::enterZombieNestButton);
    s.Field("animationPlayer", &ZombieNestsEnterLevelWidget::animationPlayer);
    s.Field("idleClip", &ZombieNestsEnterLevelWidget::idleClip);
    s.Field("unlockClip", &ZombieNestsEnterLevelWidget::unlockClip);
}

void ZombieNestsEnterLevelWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ZombieNestsEnterLevelWidget::Construct);
}

void ZombieNestsEnterLevelWidget::Construct(IZombieNestsCoreFacade& core,
                                            ILocalizationService& localization,
                                            IOpenGetMoreGasMasksCommand& getMoreGasMasks,
                                            IPaidProductsFacade& paidProducts) {
    core_ = &core;
    localization_ = &localization;
    // The entry needs the injected services, so it cannot exist earlier; an empty entry_ means
    // that Construct has not run.
    entry_.emplace(core, paidProducts, getMoreGasMasks);
}

void ZombieNestsEnterLevelWidget::Setup() {
    if (core_ == nullptr) {
        return;
    }
    const int level = core_->Levels().GetLastUncompletedLevelNumber();
    if (engine::Text* text = combatPowerRequirementText.Get()) {
        const float requirement = core_->Calculator().CalculateCombatPowerRequirement(level);
        // Rounding is for display only, and an exact half goes to the even neighbour: 100.5 shows
        // 100 and 101.5 shows 102.
        text->SetText(std::to_string(balance::RoundHalfEven(requirement)));
        // The colour comes from the levels' own check, not from comparing with the rounded number
        // shown, so it follows the same source even where rounding hides a small difference.
        text->SetColor(core_->Levels().IsEnoughCombatPowerToEnter(level) ? kEnoughPower
                                                                         : kTooLittlePower);
    }
    if (engine::Text* text = levelNumberText.Get()) {
        TextValues values;
        values[0] = std::to_string(level);
        text->SetText(localization_->GetLocalizedString("LEVEL_INDEX", values));
    }
    if (engine::Text* text = gasMasksRequirementText.Get()) {
        text->SetText(std::to_string(core_->Calculator().CalculateGasMasksRequirement(level)));
    }
    SetupNotification();
}

// Checks core_ itself, so the dot can be refreshed alone without going through Setup.
void ZombieNestsEnterLevelWidget::SetupNotification() {
    if (engine::GameObject* dot = notification.Get(); dot != nullptr && core_ != nullptr) {
        dot->SetActive(core_->Levels().IsUncompletedLevelEnterAvailable());
    }
}

// Needs entry_ to be built, which holds for clicks because OnEnable checks it before subscribing.
// The outcome is also returned, so a direct caller can react to the cases not handled here.
ZombieNestsLevelEntry::Outcome ZombieNestsEnterLevelWidget::EnterZombieNest() {
    const Button* button = enterZombieNestButton.Get();
    // The button's rectangle is optional to this widget: with no button set, the entry is given
    // null.
    const auto outcome = entry_->Enter(button != nullptr ? button->GetRectTransform() : nullptr);
    if (outcome == ZombieNestsLevelEntry::Outcome::CombatPowerReward) {
        OpenCombatPowerReward(*GetUIManager()).Forget();
    }
    return outcome;
}

void ZombieNestsEnterLevelWidget::OnEnable() {
    Widget::OnEnable();
    if (Button* button = enterZombieNestButton.Get(); button != nullptr && entry_) {
        enterClicked_ = engine::ScopedSubscription(button->OnClick, [this] { EnterZombieNest(); });
    }
}

void ZombieNestsEnterLevelWidget::OnDisable() {
    enterClicked_.Reset();
    Widget::OnDisable();
}

void ZombieNestsEnterLevelWidget::PlayIdleAnimation() {
    // Both the player and a clip are needed; with either missing the call does nothing.
    if (engine::AnimationPlayer* player = animationPlayer.Get();
        player != nullptr && idleClip.clip.Get() != nullptr) {
        player->Play(idleClip);
    }
}

engine::Task<void> ZombieNestsEnterLevelWidget::PlayUnlockAnimation(
    engine::CancellationToken token) {
    engine::AnimationPlayer* player = animationPlayer.Get();
    if (player != nullptr && unlockClip.clip.Get() != nullptr) {
        // The watch must be taken before the wait, because the widget can be destroyed during it.
        // Afterwards only this local may be read until it shows the widget is still there.
        const engine::LifetimeWatch alive = Watch();
        player->Play(unlockClip);
        // Waits for the clip's length in real time, so a slowed or paused game clock does not
        // stretch the wait.
        co_await engine::DelayRealtime(unlockClip.MaximumDuration(), std::move(token));
        if (alive.Expired()) {
            co_return;
        }
    }
    // With no unlock clip set, the idle animation starts at once instead of being skipped.
    PlayIdleAnimation();
}

}  // namespace game
