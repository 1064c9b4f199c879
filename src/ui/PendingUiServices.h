#pragma once

#include "foundation/binding/Placeholders.h"
#include "ui/IInfoPopupService.h"

// The uI framework and HUD services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct InfoPopupService final : Placeholder<InfoPopupService, Serves<IInfoPopupService>> {
    engine::Task<void> TryShowInfoPopup() override { return engine::CompletedTask(); }
};

// Scene services.
struct ItemAnimation final : Placeholder<ItemAnimation> {};

}  // namespace game::pending
