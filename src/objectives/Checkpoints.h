/*
 * Gives the checkpoint ids shared constants, so code need not repeat their text. The nested
 * structs only scope the C++ names and add nothing to the id itself.
 */
#pragma once

namespace game {

// The known checkpoint ids, by area; each id's text is its name. Scenes, treasure holes and
// cinematic triggers use further ids of their own.
struct Checkpoints {
    // Completion is stored under the text, so changing it would leave earlier saves unrecognized,
    // while renaming only the constant would not.
    static constexpr const char* FIRST_BOSS_OPEN = "FIRST_BOSS_OPEN";

    // Ids are compared by text alone, so each text must be unique across all the groups: two equal
    // ones would share a single completion.
    struct Tutorial {
        static constexpr const char* FIRST_WEAPON_PICKED_UP = "FIRST_WEAPON_PICKED_UP";
        static constexpr const char* FIRST_TIME_USED_CONVERTER = "FIRST_TIME_USED_CONVERTER";
    };
    struct Junkyard {
        static constexpr const char* ENHANCER_REWARD_ITEM_GIVE = "ENHANCER_REWARD_ITEM_GIVE";
        static constexpr const char* ENHANCER_CHARM_REWARD_ITEM_GIVE =
            "ENHANCER_CHARM_REWARD_ITEM_GIVE";
        static constexpr const char* SCIENTIST_REWARD_ITEM_GIVE = "SCIENTIST_REWARD_ITEM_GIVE";
        static constexpr const char* ZOMBIE_NESTS_TUTORIAL_SEEN = "ZOMBIE_NESTS_TUTORIAL_SEEN";
    };
    struct Airport {
        static constexpr const char* AIRPORT_HATCH_OPENED = "AIRPORT_HATCH_OPENED";
        static constexpr const char* COURIER_UNLOCKED_INFO_SHOWN = "COURIER_UNLOCKED_INFO_SHOWN";
        static constexpr const char* AIRPORT_ENTRANCE_INVASION_WATCHED =
            "AIRPORT_ENTRANCE_INVASION_WATCHED";
        static constexpr const char* PLUMBING_ROOM_DOOR_OPENED = "PLUMBING_ROOM_DOOR_OPENED";
    };
    struct WendrikIsland {
        static constexpr const char* HERMIT_SEQUENCE_MEGA_HACK = "HERMIT_SEQUENCE_MEGA_HACK";
        static constexpr const char* PLANE_LANDED = "PLANE_LANDED";
    };
};

}  // namespace game
