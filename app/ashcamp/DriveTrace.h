#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"

namespace engine {
class World;
}

namespace game {
class CarBehaviour;
class CarCinematicTrigger;
class CarTutorialDialog;
}  // namespace game

namespace ashcamp {

// What a player watching a drive would note, one line each on the standard output:
//   drive: tutorial shown                 drive: tutorial completed
//   drive: wall hit at <x> <z>            drive: gates opened at <x>
//   drive: cinematic started, <n> zombies smashed
class DriveTrace {
public:
    // Follows each scene's car, its tutorial, gates, bumper and end of road as they come.
    void AfterFrame(const engine::World& world);

private:
    void Follow(const engine::World& world, game::CarBehaviour& car);

    engine::Ref<game::CarBehaviour> car_;
    engine::Ref<game::CarTutorialDialog> tutorial_;
    engine::Ref<game::CarCinematicTrigger> end_;
    bool tutorialShown_ = false;
    bool cinematicStarted_ = false;
    int smashed_ = 0;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace ashcamp
