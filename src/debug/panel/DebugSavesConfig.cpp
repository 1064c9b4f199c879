/*
 * Binds each record of a save preset to its schema field name and splits a preset's asset name
 * into a number and a caption.
 */
#include "debug/panel/DebugSavesConfig.h"

#if ASHCAMP_DEBUG_TOOLS

#include <charconv>
#include <cstdint>

#include "engine/schema/Schema.h"

namespace game::debugpanel {

void DebugSavesConfig::Describe(engine::Schema<DebugSavesConfig>& s) {
    s.Field("gameSaveDataV2", &DebugSavesConfig::gameSaveDataV2);
    s.Field("garageSaveData", &DebugSavesConfig::garageSaveData);
    s.Field("shopSaveData", &DebugSavesConfig::shopSaveData);
    s.Field("challengesSaveData", &DebugSavesConfig::challengesSaveData);
    s.Field("inventorySaveData", &DebugSavesConfig::inventorySaveData);
    s.Field("expeditionsSaveData", &DebugSavesConfig::expeditionsSaveData);
    s.Field("battlepassData", &DebugSavesConfig::battlepassData);
    s.Field("merchantSaveData", &DebugSavesConfig::merchantSaveData);
    s.Field("tradesSaveData", &DebugSavesConfig::tradesSaveData);
    s.Field("scavengersSaveData", &DebugSavesConfig::scavengersSaveData);
    s.Field("eventsSaveData", &DebugSavesConfig::eventsSaveData);
}

int PresetNumber(std::string_view name) {
    std::size_t digits = 0;
    // Only an unbroken run at the very start counts: "12 Mid game" gives 12, while "-3 Start" has
    // no leading digit and gives -1.
    while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') {
        ++digits;
    }
    std::int32_t number = -1;
    // from_chars reports a value too large for 32 bits as an error: 2147483647 passes, 2147483648
    // gives -1.
    if (digits == 0 ||
        std::from_chars(name.data(), name.data() + digits, number).ec != std::errc()) {
        return -1;
    }
    return number;
}

std::string PresetCaption(std::string_view name) {
    std::string caption;
    // The text before the first space is dropped: "3 Mid game" becomes "Mid game " with its
    // trailing space, and a name without spaces gives an empty caption. Two spaces in a row
    // enclose an empty piece, which still adds one space.
    std::size_t start = name.find(' ');
    while (start != std::string_view::npos) {
        const std::size_t next = name.find(' ', start + 1);
        caption.append(name.substr(
            start + 1, next == std::string_view::npos ? std::string_view::npos : next - start - 1));
        caption.push_back(' ');
        start = next;
    }
    return caption;
}

}  // namespace game::debugpanel

#endif
