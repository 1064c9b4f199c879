#pragma once

#include <functional>

#include "engine/di/Declarations.h"
#include "foundation/contracts/hub/IGarageDialogs.h"

namespace game {

class GarageDialog;
class UIManagerProvider;

// Opens the current scene's garage dialog for the features below the hub (the expedition
// map's garage button).
class GarageDialogs final : public IGarageDialogs {
public:
    using Deps = engine::Deps<UIManagerProvider>;
    using Contracts = engine::Contracts<IGarageDialogs>;

    explicit GarageDialogs(UIManagerProvider& uiManagerProvider)
        : uiManagerProvider_(uiManagerProvider) {}

    // onClose runs once, at the first close. A scene without the garage logs it and runs
    // onClose at once, so the caller is not left waiting for a close that never comes.
    void OpenGarageDialog(std::function<void()> onClose) override;
    void OpenGarageDialogOn(int objectiveIndex) override;

private:
    // The scene's garage dialog; a scene without one logs it.
    GarageDialog* Garage();

    UIManagerProvider& uiManagerProvider_;
};

}  // namespace game
