/*
 * Runs the unlock countdown from the saved start time and the clock. OnEnter sets up the popup and
 * the skip button, Process refreshes the time left and moves on to the ready state, and Exit
 * undoes what OnEnter began. A paid skip does not change state itself: it moves the saved start,
 * and a later Process call sees less time left.
 */
#include <string>

#include "config/IConfigsService.h"
#include "expeditions/chests/WorldGambleChestAnimator.h"
#include "expeditions/chests/WorldGambleChestModularPopup.h"
#include "expeditions/chests/WorldGambleChestStateMachine.h"
#include "expeditions/chests/states/GambleChestStateDeps.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/utils/DateConversions.h"
#include "foundation/utils/EnumInfo.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/WorldGambleChestModel.h"
#include "ui/core/Button.h"
#include "world/chests/IWorldGambleChestRepository.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {
namespace {

// Puts the colour's text in place of the three characters {0}: a text of "X" would give
// gamble_chest_X_time_skip.
std::string AdIdentifier(WorldGambleChestTypeId typeId) {
    std::string identifier = GambleChestInProgressState::AD_GAMBLE_CHEST_IDENTIFIER;
    identifier.replace(identifier.find("{0}"), 3, EnumText(typeId));
    return identifier;
}

}  // namespace

GambleChestInProgressState::GambleChestInProgressState(WorldGambleChestStateMachine& stateMachine,
                                                       ITimeService& timeService,
                                                       IConfigsService& configs,
                                                       IPaidSkipDialogs& paidSkipDialogs,
                                                       IWorldGambleChestRepository& repository)
    : GambleChestState(stateMachine),
      timeService_(timeService),
      configs_(configs),
      paidSkipDialogs_(paidSkipDialogs),
      repository_(repository) {}

void GambleChestInProgressState::OnEnter(WorldGambleChest& chest) {
    // Exit cancels and disposes the source, so each entry needs a new one before a token is taken
    // from it.
    cts_ = engine::CancellationTokenSource();
    chest.AddWaypoint();
    if (WorldGambleChestAnimator* animator = chest.Animator()) {
        animator->HideArrow();
    }
    if (PlayerProximityTrigger* proximity = chest.PlayerProximityTriggerComponent()) {
        // Switched off for the countdown; the ready state turns it on again when the chest can be
        // opened.
        proximity->gameObject()->SetActive(false);
    }
    WorldGambleChestModularPopup* popup = chest.ModularPopup();
    // Without a popup there is no skip button either, but Process still counts down and the chest
    // still becomes ready.
    if (popup == nullptr) {
        return;
    }
    // Held until Exit, which has to lift it again or the popup would stay restricted in later
    // states.
    popup->SetHideRestriction(true);
    popup->PlayOpenInProgressState();
    popup->PlayAnimatedDots(cts_.Token()).Forget();
    if (Button* skip = popup->SkipProgressButton()) {
        skipClick_ =
            engine::ScopedSubscription(skip->OnClick, [this] { HandleSkipProgressButtonClick(); });
    }
}

void GambleChestInProgressState::Process(float&) {
    WorldGambleChest* chest = Current();
    if (chest == nullptr) {
        return;
    }
    const WorldGambleChestModel& model = chest->Model();
    const int secondsLeft = model.CalculateSecondsLeft(timeService_.Now());
    // Updated before the check below, so the popup also receives the final value.
    if (WorldGambleChestModularPopup* popup = chest->ModularPopup()) {
        popup->SetInProgressTimeLeft(static_cast<float>(secondsLeft), model.UnlockDuration());
    }
    // The time left is in whole seconds: 1 keeps counting, 0 or less moves on.
    if (secondsLeft < 1) {
        // Entering the next state may release the machine's hold on this one while this method
        // still runs, so a local reference keeps it alive until the return.
        const std::shared_ptr<IState> keep = shared_from_this();
        stateMachine_.Enter<GambleChestReadyToOpenState>(chest_);
    }
}

void GambleChestInProgressState::HandleSkipProgressButtonClick() {
    WorldGambleChest* chest = Current();
    if (chest == nullptr) {
        return;
    }
    const WorldGambleChestModel& model = chest->Model();
    const WorldGambleChestTypeId colour = model.RolledGambleChestTypeId();
    const RemoteGameConfig& remote = configs_.RemoteGameConfig();
    PaidSkipProgressRequest request;
    // The dialog works with formatted time text, while the record stores Unix seconds; the
    // callback below converts the new start back.
    request.startTime =
        Helper::Time().ToFormattedDateTime(Extensions::ToDateTime(model.StartTimestamp()));
    request.duration = static_cast<int>(model.UnlockDuration());
    // The repository and the id, not the chest: a late skip still moves the saved start.
    request.onStartTimeUpdated = [repository = &repository_,
                                  id = chest->ModelId()](const std::string& newStartTime) {
        // Looked up when the callback runs, since references from Get do not stay valid. The
        // duration is passed back unchanged, so the start alone moves: a start set 600 seconds
        // earlier takes 600 seconds off the time left.
        WorldGambleChestModel& skipped = repository->Get(id);
        skipped.SetupDurations(
            skipped.UnlockDuration(),
            Extensions::ToUnixTimeSeconds(Helper::Time().GetParsedDateTime(newStartTime)));
    };
    request.skipWithWatchAdAnalyticsKey = SKIP_WITH_AD_KEY;
    request.skipWithGemsAnalyticKey = SKIP_WITH_GEMS;
    request.source = "skip_progress:gamble_chest_" + EnumText(colour);
    request.adData.identifier = AdIdentifier(colour);
    // The limit and its reset intervals come from the resource converter's time reward settings,
    // so tuning those changes the chest's ad skips as well.
    request.adData.adLimit = remote.advertismentBalance.resourceConverterTimeRewardAdLimit;
    request.adData.resetIntervals =
        remote.advertismentBalance.resourceConverterTimeRewardResetIntervals;
    paidSkipDialogs_.OpenPaidSkipProgress(std::move(request));
}

void GambleChestInProgressState::Exit() {
    // Reads chest_ directly instead of Current(), because this cleanup needs a living chest but
    // not an active state.
    if (WorldGambleChest* chest = chest_.Get()) {
        if (WorldGambleChestModularPopup* popup = chest->ModularPopup()) {
            popup->SetHideRestriction(false);
        }
    }
    // Cancelled before it is disposed, so that the dots animation is told to stop.
    cts_.Cancel();
    cts_.Dispose();
    skipClick_.Reset();
}

}  // namespace game
