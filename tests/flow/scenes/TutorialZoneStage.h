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
    // Every record stored, those tutorial-zone objectives completed, then hub play.
    void BootTutorialZone(const std::vector<std::string>& completed);
};

}  // namespace game::session_test
