#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/player/IReviveDialogs.h"
#include "foundation/contracts/ui/UIManagerProvider.h"

namespace game {

// The revive strategies' screens, found in the current scene's UI: the paid revive offer is
// made from its template on first use; the expedition and nest results are the scene's own. A scene
// without the screen asked for logs it, so a death is never silently stuck.
class RunReviveDialogs final : public IReviveDialogs {
public:
    using Deps = engine::Deps<UIManagerProvider>;
    using Contracts = engine::Contracts<IReviveDialogs>;

    explicit RunReviveDialogs(UIManagerProvider& uiManagerProvider)
        : uiManagerProvider_(uiManagerProvider) {}

    void OpenPaidRevive() override;
    void OpenExpeditionResultWithoutCancel() override;
    void OpenZombieNestsResult() override;

private:
    UIManagerProvider& uiManagerProvider_;
};

}  // namespace game
