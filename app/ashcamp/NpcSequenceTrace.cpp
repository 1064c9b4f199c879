/*
 * Polls the hub's script steps once a frame and prints a line when a step's state differs from the
 * one stored for it. Look collects the steps of the world; AfterFrame decides when to look again
 * and then compares. States that come and go between two frames are not seen.
 */
#include "app/ashcamp/NpcSequenceTrace.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "hub/npcs/Npc.h"

namespace ashcamp {
namespace {

const char* StateName(game::NpcSequenceState state) {
    switch (state) {
        case game::NpcSequenceState::NotActive:
            return "NotActive";
        case game::NpcSequenceState::MovingToTarget:
            return "MovingToTarget";
        case game::NpcSequenceState::Idle:
            return "Idle";
        case game::NpcSequenceState::Scared:
            return "Scared";
        case game::NpcSequenceState::Completed:
            return "Completed";
    }
    return "?";
}

}  // namespace

void NpcSequenceTrace::Look(const engine::World& world) {
    steps_.clear();
    // Every step starts NotActive; one found in another state is printed at once.
    for (game::NpcSequenceElement* element :
         world.FindObjectsOfType<game::NpcSequenceElement>(true)) {
        steps_.push_back({element, game::NpcSequenceState::NotActive});
    }
}

void NpcSequenceTrace::AfterFrame(const engine::World& world) {
    // The countdown runs only while no known step is left. It starts at 0, so the first frame
    // looks at once; after that a fruitless look is repeated 60 frames later.
    const bool followed =
        std::ranges::any_of(steps_, [](const Step& step) { return step.element.Get() != nullptr; });
    if (!followed && --framesToLook_ <= 0) {
        framesToLook_ = kFramesBetweenLooks;
        Look(world);
    }
    for (Step& step : steps_) {
        const game::NpcSequenceElement* element = step.element.Get();
        const game::Npc* npc = element != nullptr ? element->GetNpc() : nullptr;
        // Without an NPC the stored state stays as it was, so the change is printed once the step
        // has one.
        if (npc == nullptr || element->CurrentState() == step.state) {
            continue;
        }
        step.state = element->CurrentState();
        const engine::Vector3 at = npc->transform()->Position();
        std::printf("npc: %s %s %s at %.1f %.1f\n", npc->gameObject()->Name().c_str(),
                    element->gameObject()->Name().c_str(), StateName(step.state), at.x, at.z);
        std::fflush(stdout);
    }
}

}  // namespace ashcamp
