/*
 * Describes the race event's saved state in three nested layers: the event holds its participants,
 * and a participant may hold the looks of a bot. Each layer lists just its own members, so a new
 * member is added in the method of the struct that owns it.
 */
#include "persistence/records/RaceEventData.h"

namespace game {

void RaceEventBotEquipmentData::Describe(engine::Schema<RaceEventBotEquipmentData>& s) {
    using R = RaceEventBotEquipmentData;
    s.Field("equippedSkinId", &R::equippedSkinId);
    s.Field("shirtID", &R::shirtID);
    s.Field("pantsID", &R::pantsID);
    s.Field("glovesID", &R::glovesID);
    s.Field("bootsID", &R::bootsID);
    s.Field("weaponID", &R::weaponID);
    s.Field("toolLevel", &R::toolLevel);
}

void RaceEventParticipantData::Describe(engine::Schema<RaceEventParticipantData>& s) {
    using R = RaceEventParticipantData;
    s.Field("typeId", &R::typeId);
    s.Field("placeOnGoalReached", &R::placeOnGoalReached);
    s.Field("name", &R::name);
    s.Field("gatherPercentPerEvent", &R::gatherPercentPerEvent);
    s.Field("lastSeenBoxesAmount", &R::lastSeenBoxesAmount);
    s.Field("lastSeenProgress", &R::lastSeenProgress);
    // The member is optional, so a participant without bot looks stays distinct from one whose
    // looks all have their default values.
    s.Field("botEquipmentData", &R::botEquipmentData);
}

void RaceEventData::Describe(engine::Schema<RaceEventData>& s) {
    using R = RaceEventData;
    s.Field("isRewardsClaimed", &R::isRewardsClaimed);
    s.Field("isPlayerJoined", &R::isPlayerJoined);
    s.Field("joinTime", &R::joinTime);
    s.Field("joinedIterationStartTime", &R::joinedIterationStartTime);
    s.Field("tutorialSeenCount", &R::tutorialSeenCount);
    s.Field("playerCollectedResources", &R::playerCollectedResources);
    // Also optional: no list at all and a list with no participants are two different states.
    s.Field("raceEventParticipantsData", &R::raceEventParticipantsData);
}

}  // namespace game
