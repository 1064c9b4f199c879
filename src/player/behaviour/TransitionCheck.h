#pragma once

#include <string>

#include "engine/animation/ClipTransition.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Whether a template's clip field can be played; the first refusal is logged naming the
// object and the field, later ones are quiet, so a missing clip does not flood the log.
class TransitionCheck {
public:
    explicit TransitionCheck(std::string field) : field_(std::move(field)) {}

    bool Usable(const engine::ClipTransition& transition, const engine::GameObject* owner);
    bool Usable(const engine::LinearMixerTransition& transition, const engine::GameObject* owner);

private:
    bool Report(const std::string& problem, const engine::GameObject* owner);

    std::string field_;
    bool logged_ = false;
};

}  // namespace game
