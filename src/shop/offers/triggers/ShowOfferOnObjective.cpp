/*
 * Ties an offer to the objective component on the same object. Injection looks the objective up
 * and subscribes to its start and to the beginning of a scene change; the start handler then
 * launches a coroutine that waits before showing the offer. An objective already completed at
 * injection goes through the same handler, so both paths meet the same checks.
 */
#include "shop/offers/triggers/ShowOfferOnObjective.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "shop/offers/triggers/OfferShowWaits.h"

namespace game {

void ShowOfferOnObjective::Describe(engine::Schema<ShowOfferOnObjective>& s) {
    s.Field("offerTypeId", &ShowOfferOnObjective::offerTypeId);
}

void ShowOfferOnObjective::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ShowOfferOnObjective::Construct);
}

void ShowOfferOnObjective::Construct(ISceneService& sceneService, ICoroutineRunner& coroutineRunner,
                                     IObjectiveSystem& objectiveSystem, IOfferFacade& offerFacade,
                                     IInputService& input) {
    runner_ = &coroutineRunner;
    offers_ = &offerFacade;
    input_ = &input;
    Objective* objective = GetComponent<Objective>();
    if (objective == nullptr) {
        engine::log::Error("ShowOfferOnObjective: " + Name() + " has no objective");
        return;
    }
    objectiveStarted_ = engine::ScopedSubscription(
        objective->OnObjectiveStarted(), [this](const std::string&) { OnObjectiveStarted(); });
    sceneChange_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(),
                                              [this] { OnSceneChangeStarted(); });
    // The subscription only catches starts raised from here on, so an objective completed earlier
    // is handled by a direct call.
    if (objectiveSystem.IsObjectiveCompleted(objective->Id())) {
        OnObjectiveStarted();
    }
}

bool ShowOfferOnObjective::ShowPending() const {
    return !offerRoutine_.Empty();
}

void ShowOfferOnObjective::OnObjectiveStarted() {
    // This return comes before the Stop below, so a refused start leaves a show that is already
    // pending untouched.
    if (offerTypeId == OfferTypeId::Unknown || offers_->IsLimitedOfferStarted(offerTypeId)) {
        return;
    }
    // Stopping first keeps at most one show pending when the objective starts again; otherwise the
    // earlier routine would run on with its handle overwritten.
    runner_->Stop(offerRoutine_);
    offerRoutine_ =
        runner_->StartCoroutine(ShowOfferWhenPlaying(*input_, *offers_, offerTypeId), true);
}

void ShowOfferOnObjective::OnSceneChangeStarted() {
    // With the start subscription gone before the routine is stopped, a start raised later in the
    // scene change cannot queue a new show.
    objectiveStarted_.Reset();
    sceneChange_.Reset();
    runner_->Stop(offerRoutine_);
}

void ShowOfferOnObjective::OnDestroy() {
    objectiveStarted_.Reset();
    sceneChange_.Reset();
}

}  // namespace game
