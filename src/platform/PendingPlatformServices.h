#pragma once

#include "engine/scene/Component.h"

// The platform services services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// Scene services.
// The in-game notification toasts.
struct NotificationService final : engine::Component {};

}  // namespace game::pending
