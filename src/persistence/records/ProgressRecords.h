#pragma once

#include <cstdint>
#include <string>

#include "engine/schema/Schema.h"
#include "persistence/records/NullableText.h"

namespace game {

// A timed progress entry of the hub.
struct CustomProgressData {
    NullableText guid;
    std::int64_t startTimeUnix = 0;
    float duration = 0.0F;

    static void Describe(engine::Schema<CustomProgressData>& s);
};

// Rewarded-ad counter of one ad placement.
struct WatchedAdsData {
    NullableText identifier;
    int watchedAds = 0;
    // Unix seconds of the last ad watched or of the last reset.
    std::int64_t lastWatchedTime = 0;

    static void Describe(engine::Schema<WatchedAdsData>& s);
};

// Story level reported to the SDK; one per level number.
struct LevelEvent {
    int index = 0;
    bool completed = false;
    bool sent = false;

    static void Describe(engine::Schema<LevelEvent>& s);
};

// Saved state of one converter.
struct ConverterData {
    std::string identifier;
    int amount = 0;
    std::int64_t startTimeUnix = 0;
    bool isCompleted = false;

    static void Describe(engine::Schema<ConverterData>& s);
};

}  // namespace game
