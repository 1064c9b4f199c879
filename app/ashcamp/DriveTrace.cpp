/*
 * Reports a drive on the standard output in two ways: tutorial completion, wall hits and opened
 * gates print from event handlers, while the tutorial's showing and the cinematic's start are
 * polled in AfterFrame. When AfterFrame meets a car other than the one it holds, it calls Follow,
 * which drops the old handlers, resets the flags and the smash count, and looks up the new scene's
 * objects. The count is kept silently and printed with the cinematic line.
 */
#include "app/ashcamp/DriveTrace.h"

#include <cstdio>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "minigames/driving/CarBehaviour.h"
#include "minigames/driving/CarCinematicTrigger.h"
#include "minigames/driving/CarMovement.h"
#include "minigames/driving/CarTutorialDialog.h"
#include "minigames/driving/RoadGatesBehaviour.h"
#include "minigames/driving/SmashTrigger.h"

namespace ashcamp {
namespace {

void Print(const char* line) {
    std::printf("drive: %s\n", line);
    std::fflush(stdout);
}

}  // namespace

void DriveTrace::Follow(const engine::World& world, game::CarBehaviour& car) {
    car_ = &car;
    // The earlier car's handlers go before new ones are added, so none of them prints or counts
    // beside these.
    subscriptions_.Clear();
    tutorialShown_ = false;
    cinematicStarted_ = false;
    smashed_ = 0;
    const auto tutorials = world.FindObjectsOfType<game::CarTutorialDialog>(true);
    tutorial_ = tutorials.empty() ? nullptr : tutorials.front();
    if (game::CarTutorialDialog* tutorial = tutorial_.Get()) {
        subscriptions_.Add(tutorial->OnTutorialCompleted(), [] { Print("tutorial completed"); });
    }
    if (game::CarMovement* movement = car.Movement()) {
        subscriptions_.Add(movement->OnWallSmashed(), [movement] {
            const engine::Vector3 at = movement->transform()->Position();
            std::printf("drive: wall hit at %.1f %.1f\n", at.x, at.z);
            std::fflush(stdout);
        });
    }
    for (game::RoadGatesBehaviour* gates :
         world.FindObjectsOfType<game::RoadGatesBehaviour>(true)) {
        subscriptions_.Add(gates->OnGatesSmashed(), [gates] {
            std::printf("drive: gates opened at %.1f\n", gates->transform()->Position().x);
            std::fflush(stdout);
        });
    }
    for (game::SmashTrigger* bumper : world.FindObjectsOfType<game::SmashTrigger>(true)) {
        // Hits from the scene's bumpers all add to one total.
        subscriptions_.Add(bumper->OnCollisionHappen(), [this](game::Smashable&) { ++smashed_; });
    }
    const auto ends = world.FindObjectsOfType<game::CarCinematicTrigger>(true);
    end_ = ends.empty() ? nullptr : ends.front();
}

void DriveTrace::AfterFrame(const engine::World& world) {
    game::CarBehaviour* car = game::CarBehaviour::Instance();
    if (car == nullptr) {
        return;
    }
    // car_ holds nothing before the first drive, so the first car comes this way too.
    if (car != car_.Get()) {
        Follow(world, *car);
    }
    const game::CarTutorialDialog* tutorial = tutorial_.Get();
    // The flag keeps this to one line per car, though the tutorial may show over many frames.
    if (!tutorialShown_ && tutorial != nullptr && tutorial->ShowingTutorial()) {
        tutorialShown_ = true;
        Print("tutorial shown");
    }
    const game::CarCinematicTrigger* end = end_.Get();
    if (!cinematicStarted_ && end != nullptr && end->Triggered()) {
        cinematicStarted_ = true;
        std::printf("drive: cinematic started, %d zombies smashed\n", smashed_);
        std::fflush(stdout);
    }
}

}  // namespace ashcamp
