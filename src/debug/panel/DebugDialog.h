#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include "debug/panel/ConfirmedClick.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "ui/core/Dialog.h"

namespace engine {
template <typename T>
class Schema;
}  // namespace engine

namespace game {
class Button;
class IGameStateMachine;
class IRemoteGameConfigSource;
class ISaveDataService;
}  // namespace game

namespace game::debugpanel {

// The testers' panel: a hidden button opens it where the maker's configuration enables
// debugging; its tabs drive the game's services, the reset button wipes the stored switches
// and reboots. Gameplay reads its tabs' switches through the flags of the debug contract.
class DebugDialog final : public Dialog {
public:
    static constexpr float kConfirmSeconds = 1.5F;
    static constexpr const char* kResetCaption = "Nuke Debug Saves";
    static constexpr const char* kConfirmCaption = "You sure?";

    engine::Ref<Button> hiddenButton;  // set in the template
    engine::Ref<Button> defaultSelection;
    engine::Ref<Button> deleteDebugButton;
    engine::Ref<Button> debugCameraButton;

    static void Describe(engine::Schema<DebugDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructDebug(ISaveDataService& saveDataService, IGameStateMachine& gameStateMachine,
                        IRemoteGameConfigSource& remoteConfig);

    bool CanBeOpened() const;
    void DeleteDebugSaves();
    bool ConfirmingReset() const { return resetConfirmation_.Pending(); }
    void OnDestruct() override;

protected:
    void OnInit() override;
    void OpenOver() override;

private:
    void RegisterTabs();

    ISaveDataService* saveDataService_ = nullptr;
    IGameStateMachine* gameStateMachine_ = nullptr;
    IRemoteGameConfigSource* remoteConfig_ = nullptr;
    ConfirmedClick resetConfirmation_{kResetCaption, kConfirmCaption, kConfirmSeconds};
    engine::ScopedSubscription hiddenClicked_;
    engine::ScopedSubscription deleteClicked_;
    engine::ScopedSubscription cameraClicked_;
};

}  // namespace game::debugpanel

#endif
