#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "persistence/backend/Session.h"

namespace game::gamekit {

// The small record the kit keeps on the backend user: an override flag the kit only carries
// over, and the variables of the user's latest session.
struct UserMetadata {
    std::optional<bool> Override;
    std::optional<SessionVariables> LastSession;
};

// {"override": ..., "last_session": {...}}; members without a value are left out.
void to_json(nlohmann::json& json, const UserMetadata& metadata);
// Missing or null members give none; other types throw.
void from_json(const nlohmann::json& json, UserMetadata& metadata);

}  // namespace game::gamekit
