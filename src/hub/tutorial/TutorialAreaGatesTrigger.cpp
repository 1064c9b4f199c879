/*
 * Chooses the hint for a player at the gates and, once leaving is confirmed, hands the game over
 * to the departure cinematic and the next scene. FixedUpdate drives the hints: it finds the
 * dialogs when they become available, measures the distance, then opens the fitting hint or closes
 * the open one. The leave dialog's confirm calls TriggerCinematic, which sets
 * isCinematicTriggered_; from then on FixedUpdate only closes hints. The services come from
 * Construct, and until it has run FindHints returns false and nothing is shown.
 */
#include "hub/tutorial/TutorialAreaGatesTrigger.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "foundation/scenes/Scene.h"
#include "foundation/states/IDrivingStateEntry.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/LoadSceneParameters.h"
#include "foundation/utils/Constants.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/dialogs/LeaveAreaDialog.h"
#include "hub/tool/FindGunDialog.h"
#include "hub/tool/FixVehicleDialog.h"
#include "hub/tool/ReachWeaponLevelDialog.h"
#include "objectives/IObjectiveHighlight.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEquipment.h"
#include "player/behaviour/PlayerHarvesting.h"

namespace game {
namespace {

const engine::Vector3 kHintOffset(0.0F, 1.0F, 0.0F);

}  // namespace

void TutorialAreaGatesTrigger::Describe(engine::Schema<TutorialAreaGatesTrigger>& s) {
    s.Field("interactDistance", &TutorialAreaGatesTrigger::interactDistance);
    s.Field("building", &TutorialAreaGatesTrigger::building);
    s.Field("cinematic", &TutorialAreaGatesTrigger::cinematic);
    s.Field("disableOnCinematicStartList", &TutorialAreaGatesTrigger::disableOnCinematicStartList);
}

void TutorialAreaGatesTrigger::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &TutorialAreaGatesTrigger::Construct);
}

void TutorialAreaGatesTrigger::Construct(ICinematicsService& cinematics, ILoadingCurtain& curtain,
                                         ISaveDataService& saveDataService, IUIManager& uiManager,
                                         IGameStateMachine& stateMachine,
                                         IObjectiveHighlight& highlight,
                                         IDrivingStateEntry& driving) {
    cinematics_ = &cinematics;
    curtain_ = &curtain;
    saveDataService_ = &saveDataService;
    uiManager_ = &uiManager;
    stateMachine_ = &stateMachine;
    highlight_ = &highlight;
    driving_ = &driving;
}

// The hints are the scene's registered dialogs, there once the UI manager has set up; a
// missing one is logged once and the gate works without it.
bool TutorialAreaGatesTrigger::FindHints() {
    if (hintsFound_) {
        return true;
    }
    // Returns without setting hintsFound_, so the next FixedUpdate tries again.
    if (uiManager_ == nullptr || !uiManager_->IsInitialized()) {
        return false;
    }
    // True means that the lookup was made, not that all four dialogs exist. Entries of hints_ can
    // be null for good, so code that uses them has to check.
    hintsFound_ = true;
    hints_ = Hints{
        uiManager_->GetDialog<FixVehicleDialog>(), uiManager_->GetDialog<ReachWeaponLevelDialog>(),
        uiManager_->GetDialog<LeaveAreaDialog>(), uiManager_->GetDialog<FindGunDialog>()};
    const std::pair<FloatingDialog*, std::string_view> named[] = {
        {hints_.fixVehicle.Get(), "FixVehicleDialog"},
        {hints_.reachWeaponLevel.Get(), "ReachWeaponLevelDialog"},
        {hints_.leaveArea.Get(), "LeaveAreaDialog"},
        {hints_.findGun.Get(), "FindGunDialog"}};
    for (const auto& [hint, name] : named) {
        if (hint == nullptr) {
            engine::log::Error("[TutorialAreaGatesTrigger] " + gameObject()->Name() +
                               ": the scene has no " + std::string(name) +
                               "; that hint never shows");
            continue;
        }
        hint->SetFollowTarget(*this, kHintOffset);
    }
    if (LeaveAreaDialog* leave = hints_.leaveArea.Get()) {
        // The action holds a bare this, which is why OnDestroy replaces it with an empty one.
        leave->SetupConfirmAction([this] { TriggerCinematic(); });
    }
    return true;
}

// The leave dialog may outlive the gates in the scene's teardown.
void TutorialAreaGatesTrigger::OnDestroy() {
    if (LeaveAreaDialog* leave = hints_.leaveArea.Get()) {
        leave->SetupConfirmAction({});
    }
}

void TutorialAreaGatesTrigger::FixedUpdate() {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    // The order matters: FindHints comes last, so the lookup and its error messages wait until the
    // scene is ready and there is a player.
    if (!Scene::IsReady() || player == nullptr || !FindHints()) {
        return;
    }
    // The comparison is strict: with a distance of 1.5, a player at exactly 1.5 is out of range.
    const bool inRange =
        engine::Vector3::Distance(transform()->Position(), player->transform()->Position()) <
        interactDistance;
    // A hint that is already open is left alone while the player stays in range, even if another
    // one would fit by now. If the tool reaches level 10 under an open level hint, the choice is
    // made anew only after that hint has closed, for example when the player steps away and
    // returns.
    const bool open = AnyHintOpen();
    if (isCinematicTriggered_ || (!inRange && open)) {
        CloseHints();
        return;
    }
    if (inRange && !open) {
        if (FloatingDialog* hint = FittingHint(*player)) {
            uiManager_->OpenDialog(*hint);
        }
    }
}

// Returns the hint for the first condition not met, so the order of the tests is the order in
// which the player is guided. With the truck claimed, a tool at level 9 gives the level hint,
// while level 10 moves on to the gun test. An unset building or an absent player plugin counts as
// not met. The result is null when the chosen dialog is not in the scene, and FixedUpdate then
// opens nothing.
FloatingDialog* TutorialAreaGatesTrigger::FittingHint(PlayerBehaviour& player) const {
    const RepairableBuildingBehaviour* vehicle = building.Get();
    if (vehicle == nullptr || !vehicle->IsClaimed()) {
        return hints_.fixVehicle.Get();
    }
    const auto* harvesting = player.GetPlugin<PlayerHarvesting>();
    if (harvesting == nullptr || harvesting->CurrentWeaponLevel() < kRequiredToolLevel) {
        return hints_.reachWeaponLevel.Get();
    }
    const auto* equipment = player.GetPlugin<PlayerEquipment>();
    if (equipment == nullptr || equipment->GetWeaponConfig() == nullptr) {
        return hints_.findGun.Get();
    }
    return hints_.leaveArea.Get();
}

// The leave hint stands before the gun hint here, unlike in FittingHint. This list serves only to
// check and close the hints, not to choose one.
std::array<Dialog*, 4> TutorialAreaGatesTrigger::HintsInOrder() const {
    return {hints_.fixVehicle.Get(), hints_.reachWeaponLevel.Get(), hints_.leaveArea.Get(),
            hints_.findGun.Get()};
}

bool TutorialAreaGatesTrigger::AnyHintOpen() const {
    for (const Dialog* hint : HintsInOrder()) {
        if (hint != nullptr && hint->IsActive()) {
            return true;
        }
    }
    return false;
}

void TutorialAreaGatesTrigger::CloseHints() {
    for (Dialog* hint : HintsInOrder()) {
        if (hint != nullptr && hint->IsActive()) {
            uiManager_->CloseDialog(*hint);
        }
    }
}

void TutorialAreaGatesTrigger::TriggerCinematic() {
    if (isCinematicTriggered_ || cinematics_ == nullptr) {
        return;
    }
    // Set before the play, so a confirm inside it is not a second departure.
    isCinematicTriggered_ = true;
    // The callback captures copies of the service pointers and not this, so it does not depend on
    // the gate still existing when it runs. Anything else it comes to need should be copied here
    // in the same way.
    ISaveDataService* save = saveDataService_;
    ILoadingCurtain* curtain = curtain_;
    IObjectiveHighlight* highlight = highlight_;
    IGameStateMachine* machine = stateMachine_;
    IDrivingStateEntry* driving = driving_;
    const bool accepted = cinematics_->Play(
        cinematic.Get(),
        [save, curtain, highlight, machine, driving] {
            // Raises the count by one, for example from 0 to 1, before the scene change is
            // requested. The curtain is also called up before that request, and the driving state
            // is entered from the callback given to the load parameters, not at this point.
            save->LoadData<GameSaveDataV2>()->completedLevel += 1;
            curtain->Show(0.0F, {}, true);
            highlight->SetObjectiveHighlighted(false);
            machine->EnterLoadSceneState(LoadSceneParameters(
                std::string(Constants::TUTORIAL_TO_HUB_DRIVING_SCENE_NAME), true,
                [driving] { driving->EnterDrivingState(); }, 0.0F));
        },
        false);
    if (!accepted) {
        // Without this reset FixedUpdate would go on closing hints and a new confirm would return
        // at once, leaving the player no way out.
        isCinematicTriggered_ = false;
        engine::log::Warning("[TutorialAreaGatesTrigger] " + gameObject()->Name() +
                             ": the departure cinematic was refused; the gate stays open");
        return;
    }
    Depart();
}

// The player and the scene's own objects leave the picture once the cinematic has them.
void TutorialAreaGatesTrigger::Depart() {
    for (const auto& object : disableOnCinematicStartList) {
        // Empty references in the list are skipped.
        if (engine::GameObject* hidden = object.Get()) {
            hidden->SetActive(false);
        }
    }
    if (PlayerBehaviour* player = PlayerBehaviour::Instance()) {
        player->gameObject()->SetActive(false);
    }
    // Closed directly, because FixedUpdate returns before CloseHints when there is no player
    // instance.
    if (LeaveAreaDialog* leave = hints_.leaveArea.Get()) {
        uiManager_->CloseDialog(*leave);
    }
}

}  // namespace game
