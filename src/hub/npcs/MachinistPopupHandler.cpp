/*
 * Decides which hint, if any, hangs over the machinist. Objective changes, his arrival at work and
 * Start all lead to Refresh, which delays and merges them into one call of Decide. Decide reads
 * the station, the train objective and the arrival flag afresh, then shows a bubble or stops it.
 * Construct must have run before Refresh has any effect, since it supplies the routine runner.
 */
#include "hub/npcs/MachinistPopupHandler.h"

#include <string>

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/NpcMachinistAnimations.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/popups/SpeechBubble.h"
#include "ui/world/WorldSpaceDialog.h"

namespace game {

void MachinistPopupHandler::Describe(engine::Schema<MachinistPopupHandler>& s) {
    s.Field("fixTrainObjective", &MachinistPopupHandler::fixTrainObjective);
    s.Field("openGatesObjective", &MachinistPopupHandler::openGatesObjective);
    s.Field("building", &MachinistPopupHandler::building);
    s.Field("machinist", &MachinistPopupHandler::machinist);
    s.Field("followTransform", &MachinistPopupHandler::followTransform);
    s.Field("distanceToPlayerToDisplay", &MachinistPopupHandler::distanceToPlayerToDisplay);
}

void MachinistPopupHandler::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &MachinistPopupHandler::Construct);
}

void MachinistPopupHandler::Construct(ISceneService& scenes, IObjectiveSystem& objectives,
                                      ILocalizationService& localization, IUIManager& uiManager,
                                      ICoroutineRunner& routines) {
    localization_ = &localization;
    uiManager_ = &uiManager;
    routines_ = &routines;
    objectiveChanged_ =
        engine::ScopedSubscription(objectives.OnDisplayObjectiveChanged(), [this] { Refresh(); });
    // Without a machinist reference no arrival is ever reported, and the flag then depends on
    // Start alone.
    if (NpcMachinistAnimations* figure = machinist.Get()) {
        npcArrived_ = engine::ScopedSubscription(figure->OnArrivedAtWork(), [this] {
            npcDestinationReached_ = true;
            Refresh();
        });
    }
    // Once a scene change starts, neither an objective change nor an arrival can schedule another
    // decision.
    sceneChange_ = engine::ScopedSubscription(scenes.OnSceneChangeStarted(), [this] {
        objectiveChanged_ = {};
        npcArrived_ = {};
    });
}

void MachinistPopupHandler::Start() {
    // A station that already stands at the start counts as the machinist having arrived; otherwise
    // the train hint would wait for an arrival event that may not come.
    npcDestinationReached_ = Assembled();
    Refresh();
}

bool MachinistPopupHandler::Assembled() const {
    const RepairableBuildingBehaviour* station = building.Get();
    return station != nullptr && station->Assembled();
}

ISpeechBubble* MachinistPopupHandler::ShownBubble() const {
    return speechBubble_.Get();
}

void MachinistPopupHandler::Refresh() {
    // An inactive object schedules nothing, and a decision already pending is left as it is.
    if (routines_ == nullptr || !gameObject()->ActiveInHierarchy()) {
        return;
    }
    routines_->Stop(delayRoutine_);
    // The number is captured by the delayed call and compared when it fires. Three refreshes in
    // quick succession capture 1, 2 and 3; the counter then stands at 3, so only the last may
    // decide, even if an earlier routine were still to run.
    const unsigned refresh = ++refreshes_;
    delayRoutine_ = routines_->Delay(kDecisionDelay,
                                     [self = engine::Ref<MachinistPopupHandler>(this), refresh] {
                                         // The reference is resolved when the delay ends, since
                                         // the component may be gone by then.
                                         MachinistPopupHandler* handler = self.Get();
                                         if (handler != nullptr && handler->refreshes_ == refresh) {
                                             handler->Decide();
                                         }
                                     });
}

void MachinistPopupHandler::Decide() {
    // The station comes first: until it is assembled the gate hint is wanted, whatever the state
    // of the train or the machinist.
    if (!Assembled()) {
        Show(openGatesObjective.Get(), GATE_NEED_ELECTRICITY);
        return;
    }
    // A scene whose train was never broken sets no train objective.
    const Objective* fixTrain = fixTrainObjective.Get();
    // No objective counts as a fixed train, so such a scene gets no train hint.
    const bool trainFixed = fixTrain == nullptr || fixTrain->Completed();
    // Also takes down the gate hint in the time between the station being built and the machinist
    // arriving.
    if (trainFixed || !npcDestinationReached_) {
        speechBubble_.Stop();
        return;
    }
    Show(fixTrain, FIX_THE_TRAIN);
}

void MachinistPopupHandler::Show(const Objective* objective, const char* key) {
    // A bubble still held is kept whatever the key, so repeated decisions do not open a second one
    // over it.
    if (speechBubble_.Get() != nullptr) {
        return;
    }
    WorldSpaceDialog* layer = NpcBubble::Layer(uiManager_, "MachinistPopupHandler");
    if (layer == nullptr) {
        return;
    }
    engine::Transform* follow = followTransform.Get();
    // The objective only supplies the icon; without one the bubble is still shown, with an empty
    // icon.
    const ISpeechBubble::Icon icon =
        objective != nullptr ? objective->primarySprite.Shared() : ISpeechBubble::Icon{};
    speechBubble_.Keep(layer->DisplayBubble(icon, localization_->GetLocalizedString(key),
                                            follow != nullptr ? *follow : *transform(), 0.0F),
                       distanceToPlayerToDisplay);
}

}  // namespace game
