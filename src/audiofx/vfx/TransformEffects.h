#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

// A flat shadow kept on the ground under its tracked object: full size up to `maxHeight`,
// shrinking to nothing at twice that.
class FakeShadow : public engine::Component {
public:
    static constexpr float kGroundHeight = 0.1f;

    engine::Ref<engine::Transform> trackedTransform;
    float maxSize = 1.0f;
    float maxHeight = 3.0f;

    static void Describe(engine::Schema<FakeShadow>& s);

protected:
    void Update() override;
};

// Turns its object about its own axes by `rotationSpeed` degrees per unscaled second.
class ConstantRotation : public engine::Component {
public:
    engine::Vector3 rotationSpeed{0.0f, 0.0f, 1.0f};

    static void Describe(engine::Schema<ConstantRotation>& s);

protected:
    void Update() override;
};

}  // namespace game
