#include "hub/garage/GarageDialogs.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "hub/garage/GarageDialog.h"

namespace game {

void GarageDialogs::OpenGarageDialog(std::function<void()> onClose) {
    IUIManager* uiManager = uiManagerProvider_.UIManager;
    GarageDialog* garage = uiManager != nullptr ? uiManager->GetDialog<GarageDialog>() : nullptr;
    if (garage == nullptr) {
        engine::log::Error("[GarageDialogs] The scene has no GarageDialog to open");
        if (onClose) {
            onClose();
        }
        return;
    }
    // The dialog keeps its close callbacks until a plain close; this one answers only once.
    auto pending = std::make_shared<std::function<void()>>(std::move(onClose));
    garage->Open({}, [pending] {
        if (auto run = std::exchange(*pending, {})) {
            run();
        }
    });
}

}  // namespace game
