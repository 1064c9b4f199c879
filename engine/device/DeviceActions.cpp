/*
 * Filters addresses before recording them: OpenUrl asks IsOpenable, then either appends the
 * address to the opened list or logs a refusal and leaves the list as it was.
 */
#include "engine/device/DeviceActions.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::size_t kMaxUrlLength = 8192;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(),
                                                      [](char p, char t) { return p == Lower(t); });
}

}  // namespace

bool RecordingDeviceActions::IsOpenable(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlLength) {
        return false;
    }
    const bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
    if (!plain) {
        return false;
    }
    constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", "mailto:"};
    return std::any_of(kSchemes.begin(), kSchemes.end(), [url](std::string_view scheme) {
        // The strict comparison refuses a bare scheme such as "mailto:".
        return StartsWithNoCase(url, scheme) && url.size() > scheme.size();
    });
}

bool RecordingDeviceActions::OpenUrl(std::string_view url) {
    if (!IsOpenable(url)) {
        // Shown cut short and with control characters masked, since it comes from outside.
        std::string shown(url.substr(0, std::min<std::size_t>(url.size(), 64)));
        // Masking keeps a line break in the address from splitting the log entry.
        std::replace_if(
            shown.begin(), shown.end(),
            [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }, '?');
        log::Error("DeviceActions: refused to open \"" + shown +
                   "\": only http, https and mailto addresses are opened");
        return false;
    }
    opened_.emplace_back(url);
    return true;
}

}  // namespace engine
