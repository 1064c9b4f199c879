#pragma once

#include <memory>

#include "engine/di/Declarations.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/states/StateContracts.h"
#include "persistence/dialogs/CloudConflictPopupData.h"

namespace game {

// Lets the player choose between the device's and the cloud's progress; the chosen callback
// belongs to the state that entered this one and carries the flow on. Without a dialog to
// show, the device's records are kept.
class CloudConflictState : public IState, public IPayloadedEnter<CloudConflictPopupData> {
public:
    using Deps = engine::Deps<UIManagerProvider>;

    explicit CloudConflictState(UIManagerProvider& uiManagerProvider)
        : uiManagerProvider_(uiManagerProvider) {}

    void Enter(CloudConflictPopupData data) override;

private:
    engine::Task<void> ShowDialog(std::shared_ptr<IState> self, CloudConflictPopupData data);

    UIManagerProvider& uiManagerProvider_;
};

}  // namespace game
