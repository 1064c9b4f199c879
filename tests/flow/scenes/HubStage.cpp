/*
 * Carries the shared steps of the hub tests: writing a save, booting into the hub, changing scene,
 * restarting and acting as the player. Records go into the settings before the session starts,
 * blank ones first and the specific ones over them. After that the helpers drive the game by
 * stepping frames until a state, scene or widget is as expected. Helpers that move the player rely
 * on the player pointer, which Boot, StartAgain and PlacePlayer set.
 */
#include "tests/flow/scenes/HubStage.h"

#include <algorithm>
#include <memory>

#include "config/records/MapConfig.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/core/Log.h"
#include "engine/storage/WriteBatch.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/ExpeditionMapHubInfoWidget.h"
#include "expeditions/map/ExpeditionMapHubWidget.h"
#include "expeditions/map/buttons/ExpeditionMapButton.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/IHarvestingStateEntry.h"
#include "foundation/states/LoadSceneParameters.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/save/SaveDataRegistry.h"
#include "tests/flow/composition/DurableLocalSave.h"
#include "tests/flow/composition/ShippedSessionOptions.h"
#include "ui/core/Button.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/popups/ModularPopupDisplay.h"
#include "ui/popups/ModularPopupKinds.h"
#include "world/triggers/DefendZone.h"

namespace game::session_test {

// The runner, scheduler and input are shared between tests, so routines, tasks or held keys left
// by an earlier test would otherwise carry on into this one.
QuietRunner::QuietRunner() {
    engine::RoutineRunner::Current().StopAll();
    engine::TaskScheduler::Current().Reset();
    engine::Input::ResetForTests();
}

HubStage::~HubStage() = default;

// Leaves the session unstarted, so a test can write further records before it boots.
void HubStage::StorePlayerPastTheLessons() {
    ASSERT_NO_FATAL_FAILURE(StoreEveryRecord());
    StoreMainRecord([](GameSaveDataV2&) {});
}

// The blank records must be stored first, as they include the main record and would wipe the
// progress. The player pointer is not set here, unlike in Boot.
void HubStage::StartPastTheLessons(const std::function<void(GameSaveDataV2&)>& progress) {
    ASSERT_NO_FATAL_FAILURE(StoreEveryRecord());
    ASSERT_NO_FATAL_FAILURE(StoreMainRecord(progress));
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
}

// The callback runs after the presets and can override them: one that sets completedLevel to 5
// stores 5 and not 3. The whole record is replaced, so nothing stored earlier under its key
// survives.
void HubStage::StoreMainRecord(const std::function<void(GameSaveDataV2&)>& progress) {
    engine::WriteBatch batch;
    GameSaveDataV2 record;
    record.completedLevel = 3;
    record.completedTutorials = {"MovementTutorial", "BreakingResourceTutorial"};
    progress(record);
    batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(record));
    ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
}

void HubStage::SaveAndWait() {
    ASSERT_TRUE(session_test::SaveLocallyUntilDurable(*session, Project<ISaveDataService>()));
}

// Reboots through the state machine and keeps the same session object, whereas Reboot destroys the
// session and builds a new one.
void HubStage::SaveAndReboot() {
    ASSERT_NO_FATAL_FAILURE(SaveAndWait());
    Project<IGameStateMachine>().RebootGame();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
}

void HubStage::Boot(const std::vector<std::string>& completed) {
    StoreEveryRecord();
    StoreHubPlayer(completed);
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
}

// The session is usually in HarvestingState already when this is called, so the state's name alone
// could end the wait before the scene has changed. The flag is raised in the load callback, which
// also has to enter the harvesting state itself.
void HubStage::EnterHubScene(const std::string& scene) {
    bool loaded = false;
    Project<IGameStateMachine>().EnterLoadSceneState(LoadSceneParameters(
        scene, false,
        [&] {
            loaded = true;
            Project<IHarvestingStateEntry>().EnterHarvestingState();
        },
        0.0F));
    ASSERT_TRUE(session->RunUntil(
        [&] { return loaded && session->ActiveStateName() == "HarvestingState"; }, 600, kFrame));
    ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), scene)
        << Project<ISceneService>().LastChangeError();
}

// The new session starts from the same folder, so progress must be durable there before the old
// session is dropped.
void HubStage::Reboot() {
    ASSERT_NO_FATAL_FAILURE(SaveAndWait());
    ASSERT_NO_FATAL_FAILURE(StartAgain());
}

// The old player went away with its session, so the pointer has to be fetched again before it is
// used.
void HubStage::StartAgain() {
    ASSERT_NO_FATAL_FAILURE(StartAgainInto("HarvestingState"));
    player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
}

// The old session is destroyed before the shared runner, scheduler, clock and application state
// are reset, so it cannot leave work behind for the new one. Nothing is saved here; a test that
// needs its progress kept calls SaveAndWait first or uses Reboot.
void HubStage::StartAgainInto(const std::string& state) {
    entered.Reset();
    session.reset();
    engine::RoutineRunner::Current().StopAll();
    engine::TaskScheduler::Current().Reset();
    engine::Time::ResetForTests();
    engine::Application::ResetForTests();
    session = std::make_unique<GameSession>(ShippedSessionOptions(folder));
    session->Start();
    ASSERT_TRUE(RunUntilState(state));
}

void HubStage::PlacePlayer(const engine::Vector3& at) {
    engine::GameObject* ground = session->World().CreateGameObject("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at height 0, where the player is to
    // stand.
    ground->transform()->SetPosition({0.0F, -0.5F, 0.0F});
    ground->AddComponent<engine::BoxCollider>()->SetSize({200.0F, 1.0F, 200.0F});
    player = SpawnedPlayerAt(*session->Project(), at);
    ASSERT_NE(player, nullptr);
    Frames(10);
}

void HubStage::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        session->StepFrame(kFrame);
    }
}

// Moves the player at once, without walking, then steps three frames so that triggers can notice
// the new position.
void HubStage::Stand(const engine::Vector3& at) {
    player->transform()->SetPosition(at);
    Frames(3);
}

// The order matters: the popup shows once the player stands at the start point, its button
// activates the zone, and the player is then moved inside the active zone.
void HubStage::HoldTheYard(const engine::Vector3& inside) {
    auto* start = Named<ModularPopupDisplay>("YardDefendStart");
    auto* zone = Named<DefendZone>("YardDefendZone");
    ASSERT_TRUE(start != nullptr && zone != nullptr);
    Stand(start->transform()->Position());
    // The cast gives null for another kind of popup as well as for none, and the check below
    // covers both.
    auto* popup = dynamic_cast<DefaultBaseModularPopup*>(start->ModularPopup());
    ASSERT_TRUE(popup != nullptr && popup->gameObject()->ActiveSelf()) << "the yard's popup shows";
    popup->PrimaryButton()->ForceClick();
    Frames(2);
    ASSERT_TRUE(zone->IsActive());
    Stand(inside);
    ASSERT_TRUE(zone->IsPlayerInside()) << "the player stands in the yard's zone";
}

// Overwrites whatever is stored under each registered key with a default record, so specific
// records have to be written after it.
void HubStage::StoreEveryRecord() {
    engine::WriteBatch batch;
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        batch.SetString(type->Key(), type->Write(*type->Create()));
    }
    ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
}

int HubStage::Played(const std::string& key) {
    const auto& records = session->Host().SoundLibrary().Records();
    return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const auto& r) {
        return r.action == engine::SoundRecord::Action::Play && r.key == key;
    }));
}

// An error that mentions "remote config" is passed over, as the tests run offline. Other errors
// are joined one to a line, so an empty string means there were none.
std::string HubStage::ErrorsBesideTheOfflineConfig() const {
    std::string errors;
    for (const engine::LogEntry& entry : log.Entries()) {
        const bool offline = entry.message.find("remote config") != std::string::npos;
        if (entry.level == engine::LogLevel::Error && !offline) {
            errors += entry.message + "\n";
        }
    }
    return errors;
}

void HubStage::TravelByTheHudMapTo(MapType hub, const std::string& title,
                                   const std::string& scene) {
    auto* hud = SceneUi().GetDialog<GameplayDialog>();
    ASSERT_NE(hud, nullptr);
    const auto shown = hud->gameObject()->GetComponentsInChildren<ExpeditionMapButton>(false);
    ASSERT_EQ(shown.size(), 1U) << "a hub shows the map button";
    auto* map = SceneUi().GetDialog<ExpeditionMapDialog>();
    ASSERT_NE(map, nullptr);
    // The map has to be initialized before the button is clicked, since its hub widgets are read
    // shortly after.
    ASSERT_TRUE(session->RunUntil([&] { return map->IsInitialized(); }, 120, kFrame));
    shown.front()->ForceClick();
    Frames(5);
    ASSERT_TRUE(map->IsActive());

    ExpeditionMapHubWidget* node = nullptr;
    for (const auto& widget : map->HubWidgets()) {
        // Empty handles and widgets without a config are skipped before the type is compared.
        if (widget && widget->GetMapConfig() != nullptr && widget->GetMapConfig()->mapType == hub) {
            node = widget.Get();
        }
    }
    ASSERT_NE(node, nullptr) << title << "'s node";
    // The info panel is read from the node after the map has scrolled to the hub and ten frames
    // have passed.
    map->ScrollTo(hub);
    Frames(10);
    ExpeditionMapHubInfoWidget* panel = node->AttachedInfoWidget();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title->GetText(), title);
    EXPECT_TRUE(panel->enterHubContent->ActiveSelf()) << "another hub, open to enter";
    panel->OnEnterClicked();
    // Both conditions are needed: the state has the same name before the journey, and the scene's
    // name can change before the state is entered. The cap is 600 frames, ten seconds.
    ASSERT_TRUE(session->RunUntil(
        [&] {
            return Project<ISceneService>().GetCurrentSceneName() == scene &&
                   session->ActiveStateName() == "HarvestingState";
        },
        60 * 10, kFrame));
    // Arriving must also update the hub in the save data, not just the scene on show.
    EXPECT_EQ(Project<ISaveDataService>().LoadData<GameSaveDataV2>()->currentHub, hub);
}

}  // namespace game::session_test
