#pragma once

#include "debug/IDiagnosisOverlay.h"
#include "foundation/binding/Placeholders.h"

// The debug and diagnostics tools services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct DiagnosisOverlay final : ComponentPlaceholder<DiagnosisOverlay, Serves<IDiagnosisOverlay>> {
};

}  // namespace game::pending
