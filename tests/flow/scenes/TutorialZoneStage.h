#pragma once

#include <string>
#include <vector>

#include "tests/flow/scenes/HubStage.h"

namespace game::session_test {

// A running game in the tutorial zone: a player whose opening level is the tutorial and who
// has done its breaking lesson, with the scene's own player.
class TutorialZoneStage : public HubStage {
public:
    // The zone's objectives up to the gun's, in the registry's order: the truck, the free
    // tool and the barrier, which shows the gun.
    static const std::vector<std::string>& BeforeTheGun();

protected:
    static constexpr const char* kBushObjective = "c3e8a1f4-6d2b-4a97-b5e0-9f1c7d3a2b68";
    static constexpr const char* kToolObjective = "8d3f6b2a-1c7e-4e94-b058-6a2e9f4c1d75";

    // Every record stored, the lessons' objectives and those tutorial-zone objectives
    // completed, then hub play.
    void BootTutorialZone(const std::vector<std::string>& completed);
};

}  // namespace game::session_test
