#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

namespace engine {

// A point light of a given range; with a target set it moves to the target's position after
// every update, so it follows what it lights.
class Light final : public Renderer {
public:
    float Range() const { return range_; }
    // Negative or non-finite ranges are refused with a logged error.
    void SetRange(float range);
    const Ref<Transform>& Follow() const { return follow_; }
    void SetFollow(Ref<Transform> target) { follow_ = std::move(target); }

protected:
    Bounds LocalBounds() const override;
    void LateUpdate() override;

private:
    float range_ = 10.0f;
    Ref<Transform> follow_;
};

}  // namespace engine
