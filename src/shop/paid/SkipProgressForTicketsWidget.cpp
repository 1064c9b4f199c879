/*
 * Spends tickets to shorten the timer and hides the button when none are left. The counting
 * methods build on each other, from tickets held and tickets needed to tickets used and seconds
 * skipped, and both the label and the click read them, so the player is charged by the rule that
 * is displayed. After a charge attempt RefreshVisibleState either restores the full look or starts
 * the closing animation, whose end deactivates the object.
 */
#include "shop/paid/SkipProgressForTicketsWidget.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "config/IConfigsService.h"
#include "config/balance/ResourceData.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/rewarded/IRewardedService.h"
#include "engine/di/Instantiator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "persistence/records/Resource.h"
#include "shop/paid/PaidShortcutTexts.h"

namespace game {

using SkipTicketsButton = SkipProgressForTicketsWidget;

void SkipTicketsButton::Describe(engine::Schema<SkipTicketsButton>& s) {
    DescribeBase(s);
    s.Field("ticketsToUseText", &SkipTicketsButton::ticketsToUseText);
    s.Field("canvasGroup", &SkipTicketsButton::canvasGroup);
    s.Field("rectTransform", &SkipTicketsButton::rectTransform);
    s.Field("animationHideDuration", &SkipTicketsButton::animationHideDuration);
    s.Field("closeAnimationCurve", &SkipTicketsButton::closeAnimationCurve);
    s.Field("animationHideScale", &SkipTicketsButton::animationHideScale);
    s.Field("defaultSizeDelta", &SkipTicketsButton::defaultSizeDelta);
}

void SkipTicketsButton::InjectFrom(engine::IInstantiator& instantiator) {
    SkipProgressBaseWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkipTicketsButton::ConstructTickets);
}

void SkipTicketsButton::ConstructTickets(IAnalyticsService& analyticsService) {
    analyticsService_ = &analyticsService;
}

// Seconds per ticket when the tickets do not cover the rest; SecondsToSkip ignores it when they
// do.
int SkipTicketsButton::SkipSecondsAmount() const {
    return configsService_ != nullptr
               ? configsService_->RemoteGameConfig().skipProgressInSecondsWithSkipTicket
               : RemoteGameConfig{}.skipProgressInSecondsWithSkipTicket;
}

int SkipTicketsButton::TicketsHeld() const {
    // A missing inventory or a missing ticket record counts as no tickets.
    Resource* tickets = inventory_ != nullptr ? inventory_->GetResource(kTicketKey) : nullptr;
    return tickets != nullptr ? tickets->Amount() : 0;
}

int SkipTicketsButton::TicketsForEverything() const {
    const int left = std::max(0, SecondsLeft());
    // Rounds up to started minutes: 125 seconds give 2 plus 1 for the remaining 5, so 3 tickets,
    // while 120 give exactly 2. A finished timer needs 0.
    return left / kSecondsPerClock + (left % kSecondsPerClock > 0 ? 1 : 0);
}

int SkipTicketsButton::TicketsToUse() const {
    const int everything = TicketsForEverything();
    // Never uses more than needed: with 125 seconds left and 5 tickets held, 3 are used.
    if (TicketsHeld() >= everything) {
        return everything;
    }
    // Reached only when the tickets fall short. Holding 2 of 3 uses both; holding none gives the
    // full need instead of 0, so the button names a price and the click can see the shortage.
    const int use = SecondsLeft() < kSecondsPerClock ? 1 : TicketsHeld();
    return use == 0 ? everything : use;
}

int SkipTicketsButton::SecondsToSkip() const {
    // Full cover skips exactly the time left, so 3 tickets at 125 seconds skip 125 and not three
    // whole units. With only 2 held and 60 seconds per ticket, 120 are skipped and 5 remain.
    if (TicketsHeld() >= TicketsForEverything()) {
        return std::max(0, SecondsLeft());
    }
    return SkipSecondsAmount() * TicketsToUse();
}

void SkipTicketsButton::Setup(std::string startTime, int duration,
                              const engine::Vector3& flyingResourcesTarget,
                              std::string analyticsKey, std::string source, RewardAdData adData) {
    // Without tickets the object is switched off and nothing is stored. The base Setup is left out
    // on purpose of the label, which Update fills from the ticket count.
    const bool held = TicketsHeld() > 0;
    gameObject()->SetActive(held);
    if (!held) {
        return;
    }
    StoreTimer(std::move(startTime), duration, flyingResourcesTarget, std::move(analyticsKey),
               std::move(source), std::move(adData));
    Unsubscribe();
    Subscribe();
    // Also undoes what an earlier closing animation left behind: faded alpha, reduced scale and
    // flattened size.
    RefreshVisibleState();
}

void SkipTicketsButton::Update() {
    // An empty start means no timer has been stored yet; after the end the last texts simply stay.
    if (startTime_.empty() || SecondsLeft() < 1) {
        return;
    }
    if (engine::Text* use = ticketsToUseText.Get()) {
        use->SetText(std::to_string(TicketsToUse()));
    }
    SetAmountText(FormatSeconds(std::max(0, SecondsToSkip()), true));
}

void SkipTicketsButton::ClickPerformed() {
    Button::ClickPerformed();
    if (rewardService_ == nullptr || SecondsLeft() < 1) {
        return;
    }
    const int tickets = TicketsToUse();
    // TicketsToUse exceeds the tickets held only when there are none, so this is the empty-handed
    // case.
    if (TicketsHeld() < tickets) {
        Warn(paid_texts::kNotEnoughTickets);
        return;
    }
    // Tickets and seconds are both fixed before the charge. Spending lowers TicketsHeld and the
    // reward moves the start, so counting again afterwards would give other numbers for the reward
    // and the report.
    const int seconds = SecondsToSkip();
    const engine::Ref<SkipTicketsButton> self(this);
    const RewardedResult result = rewardService_->TryGetRewardForSkippingWithTickets(
        analyticsKey_, tickets, source_, [self, seconds] {
            if (SkipTicketsButton* widget = self.Get()) {
                widget->ReceiveReward(seconds);
            }
        });
    // Runs whatever the result was, because the look depends only on the tickets now held; using
    // the last one starts the closing animation.
    RefreshVisibleState();
    if (result == RewardedResult::Success) {
        if (analyticsService_ != nullptr) {
            analyticsService_->SendProgressSpeedUp(seconds, source_,
                                                   {ResourceData(kTicketKey, tickets)});
        }
    } else if (result == RewardedResult::CanNotAfford) {
        Warn(paid_texts::kNotEnoughTickets);
    }
}

void SkipTicketsButton::RefreshVisibleState() {
    if (TicketsHeld() < 1) {
        PlayDisappear();
        return;
    }
    engine::TweenManager& tweens = engine::TweenManager::Current();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // A closing tween still running would overwrite the restored values on its next step, so
        // each target is stopped before it is reset. Group, transform and rect are separate
        // targets and need separate kills.
        tweens.KillTarget(static_cast<const engine::Object*>(group));
        group->SetAlpha(1.0F);
    }
    tweens.KillTarget(static_cast<const engine::Object*>(transform()));
    transform()->SetLocalScale({1.0F, 1.0F, 1.0F});
    if (engine::RectTransform* rect = rectTransform.Get()) {
        tweens.KillTarget(static_cast<const engine::Object*>(rect));
        rect->SetSizeDelta(defaultSizeDelta);
    }
}

// Fades, scales and flattens the button over the same duration. Alpha and scale are first put back
// to full, so a restarted animation does not begin from a half-closed look.
void SkipTicketsButton::PlayDisappear() {
    engine::TweenManager& tweens = engine::TweenManager::Current();
    engine::CanvasGroup* group = canvasGroup.Get();
    engine::RectTransform* rect = rectTransform.Get();
    if (group != nullptr) {
        tweens.KillTarget(static_cast<const engine::Object*>(group));
        group->SetAlpha(1.0F);
    }
    tweens.KillTarget(static_cast<const engine::Object*>(transform()));
    transform()->SetLocalScale({1.0F, 1.0F, 1.0F});
    const engine::Ref<SkipTicketsButton> self(this);
    if (rect != nullptr) {
        tweens.KillTarget(static_cast<const engine::Object*>(rect));
        // Only the height goes to zero: a 760 by 175 button ends at 760 by 0, so its row closes
        // without changing width.
        engine::DoSizeDelta(*rect, {rect->SizeDelta().x, 0.0F}, animationHideDuration)
            .SetEase(closeAnimationCurve)
            .SetUpdate(true)
            .SetLink(Watch())
            .OnUpdate([self] {
                SkipTicketsButton* widget = self.Get();
                engine::Transform* parent =
                    widget != nullptr ? widget->transform()->Parent() : nullptr;
                // Rebuilds the layout of the two nearest ancestors at each step, so neighbours
                // move up while the height shrinks. An ancestor without a RectTransform is skipped
                // but still uses up a level, and a vanished widget leaves parent null, which ends
                // the loop.
                for (int level = 0; level < 2 && parent != nullptr; ++level) {
                    if (auto* parentRect = dynamic_cast<engine::RectTransform*>(parent)) {
                        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parentRect);
                    }
                    parent = parent->Parent();
                }
            })
            .OnComplete([self] {
                // Deactivation hangs on the size tween alone, so that tween must keep its
                // completion callback if the animation is changed.
                if (SkipTicketsButton* widget = self.Get()) {
                    widget->gameObject()->SetActive(false);
                }
            });
    } else {
        // With no rect there is no size tween to wait for, so the object is switched off at once.
        gameObject()->SetActive(false);
    }
    engine::DoScale(*transform(), {animationHideScale.x, animationHideScale.y, 0.0F},
                    animationHideDuration)
        .SetEase(closeAnimationCurve)
        .SetUpdate(true)
        .SetLink(Watch());
    // The group is optional; without it the button closes by scale and size only.
    if (group != nullptr) {
        engine::DoFade(*group, 0.0F, animationHideDuration)
            .SetEase(closeAnimationCurve)
            .SetUpdate(true)
            .SetLink(Watch());
    }
}

}  // namespace game
