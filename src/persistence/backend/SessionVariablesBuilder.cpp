#include "persistence/backend/SessionVariablesBuilder.h"

#include <charconv>
#include <vector>

#include "persistence/backend/KitError.h"

namespace game::gamekit {

std::optional<DottedVersion> DottedVersion::Parse(std::string_view text) {
    std::vector<int> numbers;
    while (true) {
        const auto dot = text.find('.');
        const auto part = text.substr(0, dot);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0) {
            return std::nullopt;
        }
        numbers.push_back(value);
        if (dot == std::string_view::npos) {
            break;
        }
        text.remove_prefix(dot + 1);
    }
    if (numbers.size() < 2 || numbers.size() > 4) {
        return std::nullopt;
    }
    numbers.resize(4, -1);
    return DottedVersion{numbers[0], numbers[1], numbers[2], numbers[3]};
}

SessionVariables BuildSessionVariables(std::string_view appVersion, const std::string& deviceId) {
    const auto version = DottedVersion::Parse(appVersion);
    if (!version) {
        throw KitException(KitError::Failure("The application version \"" +
                                             std::string(appVersion) +
                                             "\" is not a dotted version of two to four numbers."));
    }
    return {{"device_id", deviceId},
            {"version", std::to_string(version->major) + "." + std::to_string(version->minor) +
                            "." + std::to_string(version->build)},
            {"test_group", version->revision < 0 ? "" : std::to_string(version->revision)}};
}

}  // namespace game::gamekit
