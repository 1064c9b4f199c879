/*
 * Runs the oil dialog's two buttons: a claim hands out the ready units through the producer, and a
 * paid skip shortens the wait for the next one. OnPaidSkip packs the current unit's start and the
 * interval into a request; the paid-skip dialogs answer through a callback with a new start, which
 * OnSkipped turns into an earlier start for the whole batch. Construct has to run before the
 * buttons respond, and Refresh renews their state from the producer's count.
 */
#include "economy/producers/OilProduceDialog.h"

#include <algorithm>

#include "config/remote/RemoteGameConfig.h"
#include "economy/producers/Produce.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/TimeHelper.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"

namespace game {

void OilProduceDialog::Describe(engine::Schema<OilProduceDialog>& s) {
    DescribeProduceDialog(s);
    s.Field("paidSkipButton", &OilProduceDialog::paidSkipButton);
    s.Field("claimButton", &OilProduceDialog::claimButton);
}

void OilProduceDialog::InjectFrom(engine::IInstantiator& instantiator) {
    ProduceDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &OilProduceDialog::Construct);
}

// Clearing the bag first keeps a second call from subscribing twice, which would run the claim or
// skip twice for one click.
void OilProduceDialog::Construct(ISceneService& sceneService, IPaidSkipDialogs& paidSkipDialogs) {
    paidSkipDialogs_ = &paidSkipDialogs;
    subscriptions_.Clear();
    if (Button* claim = claimButton.Get()) {
        subscriptions_.Add(claim->OnClick, [this] { OnClaim(); });
    }
    if (Button* skip = paidSkipButton.Get()) {
        subscriptions_.Add(skip->OnClick, [this] { OnPaidSkip(); });
    }
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

void OilProduceDialog::Refresh() {
    ProduceDialog::Refresh();
    Produce& produce = *ProduceReference();
    const int count = produce.GetProducedCount();
    if (Button* skip = paidSkipButton.Get()) {
        skip->gameObject()->SetActive(count < produce.GetProduceLimit());
    }
    if (Button* claim = claimButton.Get()) {
        claim->SetInteractable(count > 0);
    }
}

void OilProduceDialog::OnClaim() {
    if (Produce* produce = ProduceReference()) {
        produce->Claim();
    }
}

void OilProduceDialog::OnPaidSkip() {
    Produce* produce = ProduceReference();
    const RemoteGameConfig* remote = RemoteConfig();
    if (produce == nullptr || paidSkipDialogs_ == nullptr || remote == nullptr ||
        !produce->CachedProduceData()) {
        return;
    }
    const auto& ads = remote->advertismentBalance;
    PaidSkipProgressRequest request;
    request.startTime =
        GetStartTimeForSingleProduceUnit(produce->CachedProduceData()->startTime.value_or(""));
    request.duration = produce->GetProduceInterval();
    // The callback holds a Ref rather than a bare pointer, so an answer that comes after the
    // dialog is destroyed is dropped.
    request.onStartTimeUpdated =
        [self = engine::Ref<OilProduceDialog>(this)](const std::string& newStart) {
            if (OilProduceDialog* dialog = self.Get()) {
                dialog->OnSkipped(newStart);
            }
        };
    request.skipWithWatchAdAnalyticsKey = AnalyticsKey();
    request.skipWithGemsAnalyticKey = GEMS_KEY;
    request.source = "produce:skip_progress";
    request.adData = {"oil_produce", ads.oilTimeRewardAdLimit, ads.oilTimeRewardResetIntervals};
    paidSkipDialogs_->OpenPaidSkipProgress(std::move(request));
}

void OilProduceDialog::OnSkipped(const std::string& newUnitStart) {
    Produce* produce = ProduceReference();
    if (produce == nullptr || !produce->CachedProduceData()) {
        return;
    }
    TimeHelper& clock = Helper::Time();
    const std::string batchStart = produce->CachedProduceData()->startTime.value_or("");
    const engine::DateTime unitStart =
        clock.GetParsedDateTime(GetStartTimeForSingleProduceUnit(batchStart));
    const engine::DateTime newStart = clock.GetParsedDateTime(newUnitStart);
    // Example with a 60-second interval, a batch from 10:00:00 and the clock at 10:02:20: two
    // units are ready, the current one began at 10:02:00 and has 40 seconds left. A new start of
    // 10:01:00 is 60 seconds away, the smallest bound is 40, and the batch moves to 09:59:20,
    // which makes 180 seconds and a third unit. The sign of the distance does not matter, and a
    // negative time left counts as 0.
    const std::int64_t distance = unitStart.ToUnixSeconds() - newStart.ToUnixSeconds();
    const std::int64_t skipped =
        std::min({distance < 0 ? -distance : distance,
                  static_cast<std::int64_t>(produce->GetProduceInterval()),
                  static_cast<std::int64_t>(std::max(produce->GetSecondsLeft(), 0))});
    produce->SetStartTime(clock.ToFormattedDateTime(
        clock.GetParsedDateTime(batchStart).AddSeconds(static_cast<int>(-skipped))));
}

}  // namespace game
