#pragma once

#include <string>

#include "engine/core/Log.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/shop/IOpenGetMoreGasMasksCommand.h"

// The zombie nests services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// No paid gas masks are sold yet: each request is logged, so a shortfall that asks is seen.
struct OpenGetMoreGasMasksCommand final
    : Placeholder<OpenGetMoreGasMasksCommand, Serves<IOpenGetMoreGasMasksCommand>> {
    void Open(const engine::RectTransform*, int amountNeeded) override {
        engine::log::Info("OpenGetMoreGasMasks(" + std::to_string(amountNeeded) + ")");
    }
};

}  // namespace game::pending
