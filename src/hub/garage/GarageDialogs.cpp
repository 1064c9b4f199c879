/*
 * Looks up the garage dialog through the UI manager on each call, so no dialog pointer is kept
 * from one scene to the next, and opens it either with a close callback or focused on one
 * objective.
 */
#include "hub/garage/GarageDialogs.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "hub/garage/GarageDialog.h"

namespace game {

GarageDialog* GarageDialogs::Garage() {
    IUIManager* uiManager = uiManagerProvider_.UIManager;
    GarageDialog* garage = uiManager != nullptr ? uiManager->GetDialog<GarageDialog>() : nullptr;
    if (garage == nullptr) {
        engine::log::Error("[GarageDialogs] The scene has no GarageDialog to open");
    }
    return garage;
}

void GarageDialogs::OpenGarageDialog(std::function<void()> onClose) {
    GarageDialog* garage = Garage();
    if (garage == nullptr) {
        if (onClose) {
            onClose();
        }
        return;
    }
    // The dialog keeps its close callbacks until a plain close; this one answers only once.
    auto pending = std::make_shared<std::function<void()>>(std::move(onClose));
    garage->Open({}, [pending] {
        // The shared function is emptied before it runs, so a further close, even one raised from
        // inside the callback, finds nothing to run.
        if (auto run = std::exchange(*pending, {})) {
            run();
        }
    });
}

void GarageDialogs::OpenGarageDialogOn(int objectiveIndex) {
    if (GarageDialog* garage = Garage()) {
        garage->Open();
        garage->FocusOn(objectiveIndex);
    }
}

}  // namespace game
