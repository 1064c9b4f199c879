#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/backend/Session.h"

namespace game::gamekit {

// An application version read as two to four dot-separated numbers; missing ones are -1.
struct DottedVersion {
    int major = 0;
    int minor = 0;
    int build = -1;
    int revision = -1;

    static std::optional<DottedVersion> Parse(std::string_view text);
};

// The variables every authentication and refresh sends: device_id, version
// ("major.minor.build") and test_group (the revision, empty without one). Throws
// KitException when the version is not a dotted version.
SessionVariables BuildSessionVariables(std::string_view appVersion, const std::string& deviceId);

}  // namespace game::gamekit
