#pragma once

#include <array>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class Cinematic;
class Dialog;
class FloatingDialog;
class ICinematicsService;
class IDrivingStateEntry;
class IGameStateMachine;
class ILoadingCurtain;
class IObjectiveHighlight;
class ISaveDataService;
class IUIManager;
class LeaveAreaDialog;
class PlayerBehaviour;
class RepairableBuildingBehaviour;

// The tutorial zone's exit. While the player stands within reach it shows the one hint that
// fits: repair the truck, grow the tool to 10, find a gun, or leave. Confirming the leave
// plays the departure cinematic and then loads the drive to the hub; once the cinematic is
// accepted the hints stay closed for the rest of the scene. A cinematic the service refuses
// leaves the gate showing its hints, and nothing is hidden.
class TutorialAreaGatesTrigger : public engine::Component, public engine::IInjectable {
public:
    static constexpr int kRequiredToolLevel = 10;

    float interactDistance = 1.5F;
    engine::Ref<RepairableBuildingBehaviour> building;
    engine::Ref<Cinematic> cinematic;
    std::vector<engine::Ref<engine::GameObject>> disableOnCinematicStartList;

    static void Describe(engine::Schema<TutorialAreaGatesTrigger>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICinematicsService& cinematics, ILoadingCurtain& curtain,
                   ISaveDataService& saveDataService, IUIManager& uiManager,
                   IGameStateMachine& stateMachine, IObjectiveHighlight& highlight,
                   IDrivingStateEntry& driving);

    // The leave dialog's confirm: starts the departure, once.
    void TriggerCinematic();
    bool IsCinematicTriggered() const { return isCinematicTriggered_; }

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // The four hints in closing order: vehicle, tool level, leave, gun.
    struct Hints {
        engine::Ref<FloatingDialog> fixVehicle;
        engine::Ref<FloatingDialog> reachWeaponLevel;
        engine::Ref<LeaveAreaDialog> leaveArea;
        engine::Ref<FloatingDialog> findGun;
    };

    bool FindHints();
    std::array<Dialog*, 4> HintsInOrder() const;
    void CloseHints();
    bool AnyHintOpen() const;
    FloatingDialog* FittingHint(PlayerBehaviour& player) const;
    void Depart();

    ICinematicsService* cinematics_ = nullptr;
    ILoadingCurtain* curtain_ = nullptr;
    ISaveDataService* saveDataService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IGameStateMachine* stateMachine_ = nullptr;
    IObjectiveHighlight* highlight_ = nullptr;
    IDrivingStateEntry* driving_ = nullptr;
    Hints hints_;
    bool hintsFound_ = false;
    bool isCinematicTriggered_ = false;
};

}  // namespace game
