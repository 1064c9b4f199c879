#pragma once

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game {

// How project-wide services reach the current scene's UI manager. Each scene's container
// replaces it when the scene is built; a manager that is destroyed takes itself out, so the
// provider never points at a dead one (it is empty between scenes).
class UIManagerProvider {
public:
    using Contracts = engine::Contracts<>;

    IUIManager* UIManager = nullptr;

    // Empties the provider when it still holds this manager.
    void Forget(const IUIManager& manager) {
        if (UIManager == &manager) {
            UIManager = nullptr;
        }
    }
};

// Bound non-lazy in each scene installer: points the provider at the scene's manager as soon
// as that scene's container is built.
class UIManagerSetter : public engine::IInitializable {
public:
    using Deps = engine::Deps<IUIManager, UIManagerProvider>;
    using Contracts = engine::Contracts<engine::IInitializable>;

    UIManagerSetter(IUIManager& uiManager, UIManagerProvider& provider) {
        provider.UIManager = &uiManager;
    }
    void Initialize() override {}
};

}  // namespace game
