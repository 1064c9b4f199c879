/*
 * Scavengers' states are polled here, while the end of their hug arrives through a subscription.
 * As long as no known figure is alive, Look searches the world at intervals and replaces both the
 * figures and the subscription. Once one is alive, each frame only compares the figures' states
 * with those last reported.
 */
#include "app/ashcamp/ScavengersTrace.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "hub/npcs/ScavengersHugSequence.h"

namespace ashcamp {
namespace {

const char* StateName(game::ScavengerState state) {
    switch (state) {
        case game::ScavengerState::Sitting:
            return "Sitting";
        case game::ScavengerState::Running:
            return "Running";
        case game::ScavengerState::Bike:
            return "Bike";
    }
    // Reached only by a value outside the three above; it keeps the %s of the caller from getting
    // a null.
    return "?";
}

}  // namespace

void ScavengersTrace::Look(const engine::World& world) {
    figures_.clear();
    // A scavenger starts Running; one found in another state has already taken it.
    for (game::ScavengerNpc* npc : world.FindObjectsOfType<game::ScavengerNpc>(true)) {
        figures_.push_back({npc, game::ScavengerState::Running});
    }
    // Cleared first, so that a world without a hug sequence leaves no earlier subscription behind.
    hugOver_ = {};
    const auto hugs = world.FindObjectsOfType<game::ScavengersHugSequence>(true);
    if (!hugs.empty()) {
        hugOver_ = engine::ScopedSubscription(hugs.front()->OnHugSequenceOver, [] {
            std::printf("scavengers: hug over\n");
            std::fflush(stdout);
        });
    }
}

void ScavengersTrace::AfterFrame(const engine::World& world) {
    const bool followed = std::ranges::any_of(
        figures_, [](const Figure& figure) { return figure.npc.Get() != nullptr; });
    // The countdown runs only while no figure is followed. It starts at 0, so the first frame
    // looks at once; after a look it goes from 60 down to 0, which puts the next look on the 60th
    // such frame.
    if (!followed && --framesToLook_ <= 0) {
        framesToLook_ = kFramesBetweenLooks;
        Look(world);
    }
    for (Figure& figure : figures_) {
        const game::ScavengerNpc* npc = figure.npc.Get();
        if (npc == nullptr || npc->CurrentState() == figure.state) {
            continue;
        }
        // Kept before printing, so a state is told once. A state taken and left again between two
        // frames is not seen.
        figure.state = npc->CurrentState();
        const engine::Vector3 at = npc->transform()->Position();
        std::printf("scavengers: %s %s at %.1f %.1f\n", npc->gameObject()->Name().c_str(),
                    StateName(figure.state), at.x, at.z);
        std::fflush(stdout);
    }
}

}  // namespace ashcamp
