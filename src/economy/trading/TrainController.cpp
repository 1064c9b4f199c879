/*
 * Moves the trade train through a cycle of departed, arriving, arrived and departing, driven by
 * the train trades in progress. A trade started while the train dialog is open leads to a
 * departure when the dialog closes; a repeated check then brings the train back as the trade runs
 * out. Delays and clip endings advance the state, and the guards on the current state keep two
 * journeys from overlapping. The list of active trades is filled at construction and on each
 * start, and thinned when the dialog closes.
 */
#include "economy/trading/TrainController.h"

#include <utility>

#include "economy/trading/ITradeService.h"
#include "economy/ui/TrainDialog.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/AnimationExtensions.h"
#include "foundation/utils/Async.h"

namespace game {

void TrainController::Describe(engine::Schema<TrainController>& s) {
    s.Field("train", &TrainController::train);
    s.Field("mechanist", &TrainController::mechanist);
    s.Field("machinist", &TrainController::machinist);
    s.Field("arriveClip", &TrainController::arriveClip);
    s.Field("departClip", &TrainController::departClip);
    s.Field("trainArrive", &TrainController::trainArrive);
    s.Field("trainDepart", &TrainController::trainDepart);
    s.Field("animator", &TrainController::animator);
}

void TrainController::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &TrainController::Construct);
}

void TrainController::Construct(ITradeService& tradeService, ISceneService& sceneService,
                                UIManagerProvider& uiManagerProvider, ISounds& sounds,
                                ITimeService& timeService) {
    tradeService_ = &tradeService;
    uiManagerProvider_ = &uiManagerProvider;
    sounds_ = &sounds;
    clock_.AttachTimeService(timeService);
    // Needs the trade service and the clock set above, since it may go straight on to the arrival
    // check.
    InitialCheck();
    tradeStarted_ = engine::ScopedSubscription(
        tradeService.OnTradeStarted(), [this](const TradeData& trade) { OnTradeStarted(trade); });
    sceneChange_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { Unsubscribe(); });
}

// Restores the train's absence when the scene opens with trades still running: the train is hidden
// and the wait for its arrival begins. With none running, the state stays as it was.
void TrainController::InitialCheck() {
    for (const TradeData& trade : tradeService_->GetTrades(TradeType::Train)) {
        if (tradeService_->IsTradeInProgress(trade)) {
            activeTrades_.push_back(trade);
        }
    }
    if (activeTrades_.empty()) {
        return;
    }
    if (engine::GameObject* body = train.Get()) {
        body->SetActive(false);
    }
    SetState(TrainState::Departed);
    RunArrival();
}

void TrainController::OnTradeStarted(const TradeData& trade) {
    activeTrades_.push_back(trade);
    IUIManager* uiManager = uiManagerProvider_->UIManager;
    auto* dialog = uiManager != nullptr ? uiManager->GetDialog<TrainDialog>() : nullptr;
    // With the dialog closed there is no closing to wait for, so the trade is only remembered.
    if (dialog == nullptr || !dialog->gameObject()->ActiveSelf()) {
        return;
    }
    // Several starts in one opening leave one pending check: the train departs once.
    dialogClosed_ = engine::ScopedSubscription(dialog->OnClosed, [this] { DepartureCheck(); });
}

// Drops trades that are no longer running and sends the train off if one still is.
void TrainController::DepartureCheck() {
    dialogClosed_ = engine::ScopedSubscription();
    bool anyInProgress = false;
    // Walks backwards so that erasing is harmless to the walk: with A, B, C and B finished,
    // erasing B leaves the iterator on C, and the next step goes to A.
    for (auto it = activeTrades_.end(); it != activeTrades_.begin();) {
        --it;
        if (tradeService_->IsTradeInProgress(*it)) {
            anyInProgress = true;
        } else {
            it = activeTrades_.erase(it);
        }
    }
    // A train that is already away or moving is left alone; the trade stays in the list for the
    // next arrival check.
    if (anyInProgress && state_ == TrainState::Arrived) {
        Depart();
    }
}

// Repeats itself at each interval until ArrivalCheck moves the state on. The guard ends the chain
// if the train is no longer away.
void TrainController::RunArrival() {
    if (state_ != TrainState::Departed) {
        return;
    }
    ArrivalCheck();
    if (state_ == TrainState::Departed) {
        arrival_ = Async::DelayScaled(CHECK_INTERVAL, [self = engine::Ref<TrainController>(this)] {
            if (TrainController* controller = self.Get()) {
                controller->RunArrival();
            }
        });
    }
}

void TrainController::ArrivalCheck() {
    for (const TradeData& trade : activeTrades_) {
        // The first running trade in the list alone decides; later ones are not looked at.
        if (tradeService_->IsTradeInProgress(trade)) {
            // Starts the clip early enough to end about when the trade does. With a 10-second clip
            // and a 1-second interval, the arrival starts at the first check with 9 seconds or
            // less left; the interval is taken off because of the gap between checks.
            if (arriveClip.MaximumDuration() - CHECK_INTERVAL >=
                static_cast<float>(trade.SecondsLeft(clock_))) {
                Arrive();
            }
            return;
        }
    }
    // Reached when no listed trade is running: the train comes at once. An empty list brings no
    // train.
    if (!activeTrades_.empty()) {
        Arrive();
    }
}

void TrainController::Arrive() {
    SetState(TrainState::Arriving);
    if (engine::GameObject* body = train.Get()) {
        body->SetActive(true);
    }
    PlaySound(trainArrive);
    // The state becomes Arrived only when the clip ends, so a dialog closed during the arrival
    // cannot send the train off.
    PlayClip(arriveClip, [this] {
        if (engine::GameObject* walker = mechanist.Get()) {
            walker->SetActive(false);
        }
        SetState(TrainState::Arrived);
    });
}

void TrainController::Depart() {
    // Set before the delay, so another check during the wait finds the train no longer Arrived and
    // starts no second departure.
    SetState(TrainState::Departing);
    departure_ = Async::Delay(DEPART_DELAY, [self = engine::Ref<TrainController>(this)] {
        TrainController* controller = self.Get();
        if (controller == nullptr) {
            return;
        }
        if (engine::GameObject* walker = controller->mechanist.Get()) {
            walker->SetActive(true);
        }
        controller->PlaySound(controller->trainDepart);
        // The bare pointer is used only through PlayClip, which checks that the controller still
        // exists before it runs a delayed ending.
        controller->PlayClip(controller->departClip, [controller] {
            controller->SetState(TrainState::Departed);
            if (engine::GameObject* body = controller->train.Get()) {
                body->SetActive(false);
            }
            // The wait for the return starts only here, once the state is Departed, as RunArrival
            // requires.
            controller->RunArrival();
        });
    });
}

// The one place that keeps the machinist figure in step with the state; assigning state_ directly
// would leave the figure behind.
void TrainController::SetState(TrainState state) {
    state_ = state;
    if (MachinistNpc* figure = machinist.Get()) {
        figure->SetState(state);
    }
}

void TrainController::PlaySound(const std::string& event) {
    if (!event.empty() && sounds_ != nullptr) {
        sounds_->PlayAt(event, transform()->Position());
    }
}

// Runs onEnd when the clip completes, or at once if it cannot be played, so the cycle moves on
// instead of stopping halfway. Callers must therefore expect onEnd to run before this method
// returns.
void TrainController::PlayClip(const engine::ClipTransition& clip, std::function<void()> onEnd) {
    engine::AnimationPlayer* player = animator.Get();
    engine::AnimationState* state =
        player != nullptr && clip.clip.Get() != nullptr ? player->Play(clip) : nullptr;
    if (state == nullptr) {
        engine::log::Error("TrainController \"" + gameObject()->Name() +
                           "\" cannot play its clip: no animator or clip");
        onEnd();
        return;
    }
    Extensions::OnComplete(*state,
                           [self = engine::Ref<TrainController>(this), onEnd = std::move(onEnd)] {
                               if (self.Get() != nullptr) {
                                   onEnd();
                               }
                           });
}

// Called when a scene change starts, so trades and dialogs no longer move the train; delays
// already under way are stopped only in OnDestroy.
void TrainController::Unsubscribe() {
    tradeStarted_ = engine::ScopedSubscription();
    sceneChange_ = engine::ScopedSubscription();
    dialogClosed_ = engine::ScopedSubscription();
}

void TrainController::OnDestroy() {
    Unsubscribe();
    Async::Stop(arrival_);
    Async::Stop(departure_);
}

}  // namespace game
