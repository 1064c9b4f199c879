/*
 * Adds a live countdown and a refresh on new train offers to the trader dialog. Injection runs the
 * base's part first and then ConstructTrain, which stores the services Process reads and listens
 * for new offers until a scene change starts.
 */
#include "economy/ui/TrainDialog.h"

#include "economy/trading/ITradeOffersCreator.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/TimeHelper.h"

namespace game {

namespace {

constexpr int RESET_DAYS = 1;

}  // namespace

void TrainDialog::Describe(engine::Schema<TrainDialog>& s) {
    s.Base<TraderDialog>();
    s.Field("resetTimeText", &TrainDialog::resetTimeText);
}

void TrainDialog::InjectFrom(engine::IInstantiator& instantiator) {
    TraderDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TrainDialog::ConstructTrain);
}

void TrainDialog::ConstructTrain(ITimeService& timeService, ITradeOffersCreator& offersCreator,
                                 ISceneService& sceneService, ILocalizationService& localization) {
    timeService_ = &timeService;
    localization_ = &localization;
    trainSubscriptions_.Clear();
    trainSubscriptions_.Add(offersCreator.OnTrainOffersRefresh(),
                            [this] { RefreshTradesNoAnimation(); });
    trainSubscriptions_.Add(sceneService.OnSceneChangeStarted(),
                            [this] { trainSubscriptions_.Clear(); });
}

void TrainDialog::RefreshTradesNoAnimation() {
    // An inactive dialog ignores the event and keeps its rows as they are.
    if (IsActive()) {
        SetupTradesWidgets(false).Forget();
    }
}

void TrainDialog::Process(float deltaTime) {
    TraderDialog::Process(deltaTime);
    // The base has already done its processing by now, so a missing text or a call before
    // injection skips the countdown alone.
    if (!IsActive() || !resetTimeText || timeService_ == nullptr || localization_ == nullptr) {
        return;
    }
    // The remaining time is asked for afresh on each call and not reduced by deltaTime, so it
    // cannot drift from the time service.
    const engine::TimeSpan left = timeService_->GetTimeUntilReset(RESET_DAYS, timeService_->Now());
    resetTimeText->SetText(localization_->GetLocalizedString(
        NEW_OFFERS_KEY, {Extensions::ToFormattedString(left, *localization_)}));
}

}  // namespace game
