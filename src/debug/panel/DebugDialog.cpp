/*
 * Wires the panel's buttons when the dialog initialises and publishes its three tabs through the
 * static references of the debug contract's class of the same name. Injection stores the services;
 * CanBeOpened later asks the remote configuration at each click of the hidden and reset buttons. A
 * reset goes through the confirmation helper, then marks the stored debug record and reboots
 * through the state machine.
 */
#include "debug/panel/DebugDialog.h"

#if ASHCAMP_DEBUG_TOOLS

#include "debug/panel/DebugCamera.h"
#include "debug/panel/DebugGate.h"
#include "debug/panel/DebugTabExpeditions.h"
#include "debug/panel/DebugTabGeneral.h"
#include "debug/panel/DebugTabResource.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/debug/DebugDialog.h"
#include "foundation/contracts/persistence/DebugSaveData.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/states/IGameStateMachine.h"
#include "ui/core/Button.h"

namespace game::debugpanel {

void DebugDialog::Describe(engine::Schema<DebugDialog>& s) {
    s.Field("hiddenButton", &DebugDialog::hiddenButton);
    s.Field("defaultSelection", &DebugDialog::defaultSelection);
    s.Field("deleteDebugButton", &DebugDialog::deleteDebugButton);
    s.Field("debugCameraButton", &DebugDialog::debugCameraButton);
    // closeButton is inherited, so its address has the base class's member pointer type; the cast
    // makes it a DebugDialog member pointer like those above.
    s.Field("closeButton",
            static_cast<engine::Ref<Button> DebugDialog::*>(&DebugDialog::closeButton));
}

void DebugDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DebugDialog::ConstructDebug);
}

void DebugDialog::ConstructDebug(ISaveDataService& saveDataService,
                                 IGameStateMachine& gameStateMachine,
                                 IRemoteGameConfigSource& remoteConfig) {
    saveDataService_ = &saveDataService;
    gameStateMachine_ = &gameStateMachine;
    remoteConfig_ = &remoteConfig;
}

bool DebugDialog::CanBeOpened() const {
    // Before injection there is no configuration to ask, and the answer is no.
    return remoteConfig_ != nullptr && DebugEnabled(*remoteConfig_);
}

// The maker's remote values may land after the scene's UI is set up, so the gate is asked at
// each click: until debugging is enabled the hidden and reset buttons do nothing.
void DebugDialog::OnInit() {
    RegisterTabs();
    if (Button* reset = deleteDebugButton.Get()) {
        reset->SetText(kResetCaption);
        deleteClicked_ = engine::ScopedSubscription(reset->OnClick, [this] {
            if (CanBeOpened()) {
                DeleteDebugSaves();
            }
        });
    }
    if (Button* hidden = hiddenButton.Get()) {
        hiddenClicked_ = engine::ScopedSubscription(hidden->OnClick, [this] {
            if (CanBeOpened()) {
                Open();
            }
        });
    }
    if (Button* camera = debugCameraButton.Get()) {
        cameraClicked_ = engine::ScopedSubscription(camera->OnClick, [this] {
            // The dialog closes first, then the camera takes over; with no live camera the click
            // only closes the panel.
            Close();
            if (DebugCamera* current = DebugCamera::Current()) {
                current->Toggle(true);
            }
        });
    }
}

// The general tab answers the flags with their absent values while debugging is not enabled.
void DebugDialog::RegisterTabs() {
    // The references are static and can outlive a dialog. Clearing them first means a tab missing
    // here leaves an empty reference, not one set by an earlier dialog.
    game::DebugDialog::debugTabGeneral.Reset();
    game::DebugDialog::debugTabResource.Reset();
    game::DebugDialog::debugTabExpeditions.Reset();
    if (auto* general = gameObject()->GetComponentInChildren<DebugTabGeneral>(true)) {
        game::DebugDialog::debugTabGeneral = engine::Ref<IDebugGeneralSwitches>(general);
    }
    if (auto* resource = gameObject()->GetComponentInChildren<DebugTabResource>(true)) {
        game::DebugDialog::debugTabResource = engine::Ref<IDebugResourceSwitches>(resource);
    }
    if (auto* expeditions = gameObject()->GetComponentInChildren<DebugTabExpeditions>(true)) {
        game::DebugDialog::debugTabExpeditions = engine::Ref<IDebugExpeditionSwitches>(expeditions);
    }
}

void DebugDialog::OpenOver() {
    // The default button is pressed in code, so its click handlers run at opening as if a tester
    // had chosen it.
    if (Button* selection = defaultSelection.Get()) {
        selection->ForceClick();
    }
}

void DebugDialog::OnDestruct() {
    // Dropped before the base teardown, so the hidden button can't open a dialog that is being
    // taken apart.
    hiddenClicked_ = {};
    Dialog::OnDestruct();
}

void DebugDialog::DeleteDebugSaves() {
    // The work is only handed over here: resetConfirmation_ decides when the lambda runs.
    resetConfirmation_.Click(*this, deleteDebugButton, [this] {
        const auto record = saveDataService_->LoadData<DebugSaveData>();
        // The record is not erased, only its build number becomes -1. It must be saved before the
        // reboot, or the restarted game would load the unmarked record.
        record->gameBuild = -1;
        saveDataService_->SaveData(record);
        gameStateMachine_->RebootGame();
    });
}

}  // namespace game::debugpanel

#endif
