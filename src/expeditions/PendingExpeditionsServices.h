#pragma once

#include <functional>
#include <utility>

#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/expeditions/IExpeditionMapTransition.h"

// The expeditions services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// Until the map has its dialogs: nothing to close and no zoom, so a run starts at once.
struct ExpeditionMapTransition final
    : Placeholder<ExpeditionMapTransition, Serves<IExpeditionMapTransition>> {
    void CloseZoneLevelsDialog() override {}
    void PlayExpeditionStartAnimation(ExpeditionZoneName,
                                      std::function<void()> onCompleted) override {
        std::move(onCompleted)();
    }
};

}  // namespace game::pending
