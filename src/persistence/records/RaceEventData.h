/*
 * Holds the race event's state as plain values: the player's own progress sits directly in the
 * event, and the participants sit in a list inside it. Nothing here checks or links the values, so
 * code that changes one has to keep the others in step.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/balance/SkinTypeId.h"
#include "config/records/RaceEventPlaceRewardConfig.h"
#include "config/remote/RaceEventBotData.h"
#include "engine/schema/Schema.h"
#include "persistence/records/NullableText.h"

namespace game {

// The looks of a race bot.
struct RaceEventBotEquipmentData {
    // Unknown until a skin is assigned, so a default-built record names no particular skin.
    SkinTypeId equippedSkinId = SkinTypeId::Unknown;
    NullableText shirtID;
    NullableText pantsID;
    NullableText glovesID;
    NullableText bootsID;
    NullableText weaponID;
    int toolLevel = 0;

    static void Describe(engine::Schema<RaceEventBotEquipmentData>& s);
};

struct RaceEventParticipantData {
    RaceEventParticipantTypeId typeId = RaceEventParticipantTypeId::Unknown;
    RaceEventPlaceTypeId placeOnGoalReached = RaceEventPlaceTypeId::Unknown;
    NullableText name;
    float gatherPercentPerEvent = 0.0F;
    int lastSeenBoxesAmount = 0;
    int lastSeenProgress = 0;
    // Test for a value before reading it: a default-built participant has none.
    std::optional<RaceEventBotEquipmentData> botEquipmentData;

    static void Describe(engine::Schema<RaceEventParticipantData>& s);
};

// The race event's state.
struct RaceEventData {
    bool isRewardsClaimed = false;
    bool isPlayerJoined = false;
    std::int64_t joinTime = 0;
    std::int64_t joinedIterationStartTime = 0;
    int tutorialSeenCount = 0;
    int playerCollectedResources = 0;
    // Starts absent rather than empty. Dereferencing it before a list is assigned is undefined, so
    // check it first, even just to ask for the size.
    std::optional<std::vector<RaceEventParticipantData>> raceEventParticipantsData;

    static void Describe(engine::Schema<RaceEventData>& s);
};

}  // namespace game
