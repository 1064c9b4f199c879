/*
 * Turns the scene page's buttons into scene loads through the game state machine. ConstructScene
 * stores the services and attaches the clicks at once, and the handlers all end in LoadScene,
 * which enters harvesting as its follow-up. Two of them do some work first: the reload removes an
 * old save record, and the random expedition writes a new seed.
 */
#include "debug/panel/DebugTabScene.h"

#if ASHCAMP_DEBUG_TOOLS

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/schema/Schema.h"
#include "engine/storage/StoredSettings.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/IHarvestingStateEntry.h"
#include "foundation/states/LoadSceneParameters.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveData.h"
#include "persistence/save/DataManager.h"

namespace game::debugpanel {

void DebugTabScene::Describe(engine::Schema<DebugTabScene>& s) {
    s.Base<DebugTab>();
    s.Field("loadCarSceneButton", &DebugTabScene::loadCarSceneButton);
    s.Field("loadTutorialSceneButton", &DebugTabScene::loadTutorialSceneButton);
    s.Field("loadCampHubSceneButton", &DebugTabScene::loadCampHubSceneButton);
    s.Field("loadExpedition", &DebugTabScene::loadExpedition);
    s.Field("loadRandomExpedition", &DebugTabScene::loadRandomExpedition);
    s.Field("reloadGameButton", &DebugTabScene::reloadGameButton);
}

void DebugTabScene::InjectFrom(engine::IInstantiator& instantiator) {
    DebugTab::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DebugTabScene::ConstructScene);
}

void DebugTabScene::ConstructScene(IZonesFacade& zonesFacade, IGameStateMachine& gameStateMachine,
                                   IHarvestingStateEntry& harvesting,
                                   engine::IStoredSettings& settings) {
    zones_ = &zonesFacade;
    gameStateMachine_ = &gameStateMachine;
    harvesting_ = &harvesting;
    settings_ = &settings;
    // Comes last, so the services are in place before a click can reach a handler.
    Setup();
}

void DebugTabScene::Setup() {
    // Keeps each subscription in the tab's own list, which OnDestroy clears before the base class
    // is torn down.
    const auto on = [this](const engine::Ref<Button>& button, std::function<void()> handler) {
        WhenClicked(subscriptions_, button, std::move(handler));
    };
    on(reloadGameButton, [this] { ReloadGame(); });
    on(loadCarSceneButton, [this] { LoadScene("DrivingIntro"); });
    on(loadCampHubSceneButton, [this] { LoadScene("CampHub"); });
    on(loadTutorialSceneButton, [this] { LoadScene("TutorialZone"); });
    on(loadExpedition, [this] { LoadScene("Expedition"); });
    on(loadRandomExpedition, [this] { LoadRandomExpedition(); });
}

void DebugTabScene::OnDestroy() {
    subscriptions_.clear();
    DebugTab::OnDestroy();
}

void DebugTabScene::LoadScene(const std::string& sceneName) {
    // The callback captures this copy of the pointer instead of the tab, so it does not depend on
    // the tab outliving the scene change. The harvesting object itself must still exist when it
    // runs.
    IHarvestingStateEntry* harvesting = harvesting_;
    gameStateMachine_->EnterLoadSceneState(LoadSceneParameters(
        sceneName, false, [harvesting] { harvesting->EnterHarvestingState(); }, kCurtainFadeTime));
}

void DebugTabScene::ReloadGame() {
    DataManager legacy(*settings_);
    // Without an old record there is nothing to delete or flush, and the scene load follows
    // directly.
    if (legacy.HasData<GameSaveData>()) {
        const engine::StorageResult deleted = legacy.DeleteData<GameSaveData>();
        // The flush runs even when the delete failed, so both results are known before the check.
        const engine::StorageResult flushed = settings_->Flush();
        if (!deleted.Ok() || !flushed.Ok()) {
            // One message covers both steps. If both failed, the delete's error is the one logged.
            engine::log::Error("[DebugTabScene] The legacy main record stays: " +
                               (deleted.Ok() ? flushed.Error() : deleted.Error()));
        }
    }
    // Reached after a failed delete too: the error is logged but does not stop the reload.
    LoadScene("TutorialZone");
}

void DebugTabScene::LoadRandomExpedition() {
    // The seed must be in the level's save data before the scene load is requested below. The
    // upper bound is exclusive, so the values run from 1000 to 4999, and the cast to unsigned
    // cannot change them.
    zones_->GetCurrentLevelSaveData().seed =
        static_cast<std::uint32_t>(engine::Random::Range(kSeedFrom, kSeedUntil));
    LoadScene("Expedition");
}

}  // namespace game::debugpanel

#endif
