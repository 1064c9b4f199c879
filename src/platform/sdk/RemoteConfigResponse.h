#pragma once

#include <string>

#include "engine/schema/Schema.h"

namespace game {

// The first stage's answer: where the document is, and what the server knows of the caller.
struct RemoteConfigResponse {
    std::string version;
    bool debug = false;
    bool mediation_debugger = false;
    bool gdpr = false;
    std::string country;
    std::string country_code;
    std::string url;

    static void Describe(engine::Schema<RemoteConfigResponse>& schema);
};

}  // namespace game
