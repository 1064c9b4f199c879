#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <string>
#include <string_view>

namespace engine {
template <typename T>
class Schema;
}  // namespace engine

namespace game::debugpanel {

// A save preset: the JSON text of each record exactly as the save service stores it. Its
// asset name ("<number> <caption words>") orders and captions it. The events record is
// carried, never applied.
struct DebugSavesConfig {
    static constexpr const char* kFolder = "DebugSaves";

    std::string gameSaveDataV2;
    std::string garageSaveData;
    std::string shopSaveData;
    std::string challengesSaveData;
    std::string inventorySaveData;
    std::string expeditionsSaveData;
    std::string battlepassData;
    std::string merchantSaveData;
    std::string tradesSaveData;
    std::string scavengersSaveData;
    std::string eventsSaveData;

    static void Describe(engine::Schema<DebugSavesConfig>& s);
};

// The leading decimal digits of a preset's name as a 32-bit number; -1 when there are none or
// they do not fit.
int PresetNumber(std::string_view name);
// Every space-separated piece after the first, each followed by one space.
std::string PresetCaption(std::string_view name);

}  // namespace game::debugpanel

#endif
