/*
 * Turns the engine's description of a transition's problem into a yes or no for the caller. Both
 * overloads pass that text to Report, where an empty one means the transition can be played.
 */
#include "player/behaviour/TransitionCheck.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

bool TransitionCheck::Usable(const engine::ClipTransition& transition,
                             const engine::GameObject* owner) {
    return Report(engine::TransitionProblem(transition), owner);
}

bool TransitionCheck::Usable(const engine::LinearMixerTransition& transition,
                             const engine::GameObject* owner) {
    return Report(engine::TransitionProblem(transition), owner);
}

bool TransitionCheck::Report(const std::string& problem, const engine::GameObject* owner) {
    if (problem.empty()) {
        return true;
    }
    // The exchange sets the flag and returns its old value; both overloads share it, and a later
    // success does not reset it.
    if (!std::exchange(logged_, true)) {
        engine::log::Error("\"" + (owner != nullptr ? owner->Name() : std::string("a player")) +
                           "\": " + field_ + " cannot be played (" + problem +
                           "); that step is skipped");
    }
    return false;
}

}  // namespace game
