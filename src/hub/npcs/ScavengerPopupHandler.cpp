/*
 * Decides which speech bubble, if any, hangs over the scavengers' place. Start, a changed display
 * objective and the unlocking of the parent chunk all lead to Refresh, which restarts a short
 * delay ending in Decide. Decide closes a bubble already shown and asks for another round, or,
 * with none shown, picks the rescue or the missing-friend bubble. The rescue bubble's button calls
 * GoToExpedition. Refresh has no effect until Construct has supplied the services.
 */
#include "hub/npcs/ScavengerPopupHandler.h"

#include <string>

#include "config/records/FeatureUnlockConfig.h"
#include "config/records/NpcConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/npcs/NpcLevelNavigation.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/popups/SpeechBubble.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/world/WorldSpaceDialog.h"
#include "world/map/MapChunk.h"

namespace game {

void ScavengerPopupHandler::Describe(engine::Schema<ScavengerPopupHandler>& s) {
    s.Field("npcConfig", &ScavengerPopupHandler::npcConfig);
    s.Field("distanceToPlayerToDisplay", &ScavengerPopupHandler::distanceToPlayerToDisplay);
    s.Field("icon", &ScavengerPopupHandler::icon);
}

void ScavengerPopupHandler::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ScavengerPopupHandler::Construct);
}

void ScavengerPopupHandler::Construct(IZonesFacade& zones, ISceneService& scenes,
                                      IObjectiveSystem& objectives,
                                      ILocalizationService& localization, INpcService& npcs,
                                      ICoroutineRunner& routines, IUIManager& uiManager,
                                      IFeatureUnlocks& unlocks) {
    zones_ = &zones;
    localization_ = &localization;
    npcs_ = &npcs;
    routines_ = &routines;
    uiManager_ = &uiManager;
    unlocks_ = &unlocks;
    // Only reported here: the subscriptions below are still made, and Decide and GoToExpedition
    // each return early without a configuration.
    if (npcConfig.Get() == nullptr) {
        engine::log::Error("ScavengerPopupHandler " + gameObject()->Name() +
                           " has no NPC configuration; it shows no hint");
    }
    parentMapChunk_ = gameObject()->GetComponentInParent<MapChunk>(true);
    objectiveChanged_ =
        engine::ScopedSubscription(objectives.OnDisplayObjectiveChanged(), [this] { Refresh(); });
    // Without a parent chunk there is no unlocking to wait for, and Decide treats the place as
    // open.
    if (MapChunk* chunk = parentMapChunk_.Get()) {
        chunkUnlocked_ =
            engine::ScopedSubscription(chunk->OnChunkUnlocked(), [this] { Refresh(); });
    }
    // Once the scene starts changing, neither event can ask for another decision.
    sceneChange_ = engine::ScopedSubscription(scenes.OnSceneChangeStarted(), [this] {
        objectiveChanged_ = {};
        chunkUnlocked_ = {};
    });
}

ISpeechBubble* ScavengerPopupHandler::ShownBubble() const {
    return speechBubble_.Get();
}

void ScavengerPopupHandler::Refresh() {
    // A request on an inactive object is dropped, not kept for later. The null check covers a call
    // made before injection.
    if (routines_ == nullptr || !gameObject()->ActiveInHierarchy()) {
        return;
    }
    routines_->Stop(delayRoutine_);
    // Each request takes a new number, and its delayed call keeps a copy: after requests 1 and 2,
    // a call carrying 1 finds refreshes_ at 2 and does nothing.
    const unsigned refresh = ++refreshes_;
    delayRoutine_ = routines_->DelayScaled(
        kDecisionDelay, [self = engine::Ref<ScavengerPopupHandler>(this), refresh] {
            // The delayed call holds a Ref and not a bare this, so it can tell that the component
            // was destroyed during the wait.
            ScavengerPopupHandler* handler = self.Get();
            if (handler != nullptr && handler->refreshes_ == refresh) {
                handler->Decide();
            }
        });
}

// A missing configuration counts as no expedition, so the Id is read only from a real one.
bool ScavengerPopupHandler::ExpeditionAvailable() const {
    const NpcConfig* config = npcConfig.Get();
    return config != nullptr && zones_->ExpeditionWithNpcIsAvailable(config->Id);
}

void ScavengerPopupHandler::Decide() {
    const NpcConfig* config = npcConfig.Get();
    if (config == nullptr) {
        return;
    }
    if (speechBubble_.Get() != nullptr) {
        // Shown anew after the next decision, so a changed situation gets its own bubble.
        speechBubble_.Stop();
        // The next round finds no bubble and goes on to the choice below, so a replacement comes a
        // further 0.2 s after the old bubble closed.
        Refresh();
        return;
    }
    const MapChunk* chunk = parentMapChunk_.Get();
    const bool open = chunk == nullptr || chunk->Unlocked();
    // This check comes after the closing step above: when the friend is saved while a bubble is
    // up, one round closes it and the next ends here without a new one.
    if (npcs_->IsNpcSaved(config->Id) || !open) {
        return;
    }
    WorldSpaceDialog* layer = NpcBubble::Layer(uiManager_, "ScavengerPopupHandler");
    if (layer == nullptr) {
        return;
    }
    const bool unlocked = unlocks_->IsUnlocked(FeatureTypeId::Expeditions);
    // The feature is tested first, so the zones are asked only once expeditions are unlocked. If
    // either test fails, the missing-friend bubble is shown, which is given no click action.
    if (unlocked && ExpeditionAvailable()) {
        speechBubble_.Keep(layer->DisplayBubble(
                               icon.Shared(), localization_->GetLocalizedString(RESCUE),
                               localization_->GetLocalizedString(GOTO_EXPEDITION),
                               [this] { GoToExpedition(); }, *transform()),
                           distanceToPlayerToDisplay);
    } else {
        speechBubble_.Keep(
            layer->DisplayBubble(icon.Shared(), localization_->GetLocalizedString(MISSING_FRIEND),
                                 *transform(), 0.0F),
            distanceToPlayerToDisplay);
    }
}

void ScavengerPopupHandler::GoToExpedition() {
    const NpcConfig* config = npcConfig.Get();
    if (config == nullptr || uiManager_ == nullptr) {
        return;
    }
    // The bubble may have been up for a while, so availability is tested again at the click. If
    // the level is not available, a message is shown with a duration of 1 s and no level is
    // opened.
    if (!ExpeditionAvailable()) {
        if (auto* messages = uiManager_->GetDialog<InformationalDialog>()) {
            messages->Show(transform()->Position(),
                           localization_->GetLocalizedString(PROGRESS_FURTHER), kHintSeconds);
        }
        return;
    }
    OpenLevelWithNpc(*uiManager_, *zones_, config->Id, true);
}

}  // namespace game
