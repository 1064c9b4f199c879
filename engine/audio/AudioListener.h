#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// Where sounds are heard from. With a target set it moves to the target's pose after every
// update, so it follows the camera or the player.
class AudioListener final : public Component {
public:
    const Ref<Transform>& Follow() const { return follow_; }
    void SetFollow(Ref<Transform> target) { follow_ = std::move(target); }

protected:
    void LateUpdate() override;

private:
    Ref<Transform> follow_;
};

}  // namespace engine
