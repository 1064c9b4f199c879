#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/combat/IRangeIndicator.h"

namespace game {

// The ring of the player's weapon range: detached from its parent, it follows the player just
// above the ground and turns slowly. A new range is reached gradually, and a range of 0 eases
// the ring down to nothing and fades it out (it fades below a radius of 0.5).
class RangeIndicator final : public engine::Component, public IRangeIndicator {
public:
    static constexpr float MIN_Y_POSITION = 0.15F;
    static constexpr float kEaseRate = 6.0F;

    float range = 1.0F;
    float width = 0.1F;
    bool compensateWidth = false;  // the outer edge, not the middle, sits on the range
    float rotationSpeed = 15.0F;   // degrees per second
    int resolution = 60;
    engine::Ref<engine::LineRenderer> lineRenderer;

    static void Describe(engine::Schema<RangeIndicator>& s);

    void SetRange(float newRange) override;
    void ClearPoints();
    float DrawnRange() const { return lastRange_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Draw();

    float lastRange_ = 0.0F;
    engine::Quaternion currentRotation_ = engine::Quaternion::identity;
    std::vector<engine::Vector3> points_;
};

}  // namespace game
