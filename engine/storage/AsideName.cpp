/*
 * Builds a UTC-stamped name next to a file and counts upward until no existing file has it.
 */
#include "engine/storage/AsideName.h"

#include <chrono>
#include <ctime>
#include <string>

namespace engine {
namespace {

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

std::filesystem::path AsideName(const std::filesystem::path& file, std::string_view reason) {
    const std::string base = file.string() + "." + std::string(reason) + "-" + UtcStamp();
    std::filesystem::path aside = base;
    std::error_code error;
    // The stamp is only as fine as a second, so a second name for the same file and reason may
    // need the counter. A failed check reads as not existing and ends the loop.
    for (int n = 2; std::filesystem::exists(aside, error); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    return aside;
}

}  // namespace engine
