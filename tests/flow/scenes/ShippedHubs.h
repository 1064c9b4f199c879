#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "persistence/records/GameSaveDataV2.h"
#include "tests/support/AirportStory.h"
#include "tests/support/IslandStory.h"

// The hubs the game ships, each with a player who has reached it, for suites that check one
// thing in every hub.
namespace game::session_test {

struct ShippedHub {
    std::string scene;
    std::function<void(GameSaveDataV2&)> player;
};

inline void PrintTo(const ShippedHub& hub, std::ostream* out) {
    *out << hub.scene;
}

inline std::vector<ShippedHub> ShippedHubs() {
    return {{"CampHub", [](GameSaveDataV2&) {}},
            {"AirportHub",
             [](GameSaveDataV2& record) { record = airport_story::PlayerAtTheAirport(); }},
            {"WendriksIslandHub",
             [](GameSaveDataV2& record) { record = island_story::PlayerAtTheIsland(true); }}};
}

// Names the instances of a suite over ShippedHubs() by their scenes.
inline std::string SceneOf(const ::testing::TestParamInfo<ShippedHub>& info) {
    return info.param.scene;
}

}  // namespace game::session_test
