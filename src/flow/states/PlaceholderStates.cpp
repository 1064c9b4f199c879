/*
 * Logs a state's entry under the type name taken from the object passed in.
 */
#include "flow/states/PlaceholderStates.h"

#include "engine/di/TypeName.h"
#include "foundation/logging/Log.h"

namespace game::pending {

void LogPlaceholderEntry(const IState& state) {
    Log::State("[" + engine::ShortTypeNameOf(state) + "] entered (placeholder)");
}

}  // namespace game::pending
