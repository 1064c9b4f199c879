/*
 * Draws the time left of a running scavenge as a bar and a text. It keeps no clock of its own:
 * RefreshProgressBar reads the duration and the seconds left from the loot service on each call.
 */
#include "hub/scavengers/ui/ScavengeInProgressWidget.h"

#include <algorithm>

#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/TimeHelper.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersLootService.h"

namespace game {

void ScavengeInProgressWidget::Describe(engine::Schema<ScavengeInProgressWidget>& s) {
    s.Field("holder", &ScavengeInProgressWidget::holder);
    s.Field("progressBar", &ScavengeInProgressWidget::progressBar);
    s.Field("progressBarText", &ScavengeInProgressWidget::progressBarText);
}

void ScavengeInProgressWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ScavengeInProgressWidget::Construct);
}

void ScavengeInProgressWidget::Construct(IScavengersFacade& scavengers, ISceneService&,
                                         ILocalizationService& localization) {
    scavengers_ = &scavengers;
    localization_ = &localization;
}

void ScavengeInProgressWidget::RefreshProgressBar() {
    if (scavengers_ == nullptr) {
        return;
    }
    IScavengersLootService& loot = scavengers_->Loot();
    const double duration = static_cast<double>(loot.GetCurrentScavengeDurationInSeconds());
    // A negative rest counts as zero, which holds the bar at 1 and the text at zero once the time
    // is up.
    const double left = std::max(0.0, loot.GetScavengeSecondsLeft());
    if (progressBar) {
        // With 600 seconds in total and 150 left, the bar stands at 1 - 150 / 600 = 0.75. A
        // duration of zero shows a full bar and avoids the division.
        progressBar->DirectValue(duration > 0.0 ? static_cast<float>(1.0 - left / duration) : 1.0F);
    }
    if (progressBarText) {
        progressBarText->SetText(
            Helper::Time().SecondsToFormattedTime(left, *localization_, false, true));
    }
}

}  // namespace game
