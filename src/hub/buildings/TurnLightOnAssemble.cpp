/*
 * Asks the UI manager for the light dialog once the assembly is complete, and has that dialog fix
 * the light.
 */
#include "hub/buildings/TurnLightOnAssemble.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "world/lights/LightDialog.h"

namespace game {

void TurnLightOnAssemble::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &TurnLightOnAssemble::Construct);
}

void TurnLightOnAssemble::OnAssembleCompleted() {
    // A manager that was never injected and a dialog that isn't there end the same way, in the
    // error log.
    auto* dialog = uiManager_ != nullptr ? uiManager_->GetDialog<LightDialog>() : nullptr;
    if (dialog == nullptr) {
        engine::log::Error("[TurnLightOnAssemble] " + gameObject()->Name() +
                           ": the scene has no darkness dialog to lift");
        return;
    }
    dialog->FixLight();
}

}  // namespace game
