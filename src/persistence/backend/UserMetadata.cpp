#include "persistence/backend/UserMetadata.h"

namespace game::gamekit {

void to_json(nlohmann::json& json, const UserMetadata& metadata) {
    json = nlohmann::json::object();
    if (metadata.Override) {
        json["override"] = *metadata.Override;
    }
    if (metadata.LastSession) {
        json["last_session"] = *metadata.LastSession;
    }
}

void from_json(const nlohmann::json& json, UserMetadata& metadata) {
    metadata = {};
    if (const auto it = json.find("override"); it != json.end() && !it->is_null()) {
        metadata.Override = it->get<bool>();
    }
    if (const auto it = json.find("last_session"); it != json.end() && !it->is_null()) {
        metadata.LastSession = it->get<SessionVariables>();
    }
}

}  // namespace game::gamekit
