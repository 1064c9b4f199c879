#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class RotationStepsSequence;

// Switches scene objects by the heading its object's rotation sequence reports after a turn.
class EnableObjectsOnRotationStepSequence : public engine::Component, public engine::IInjectable {
public:
    struct ObjectStateOnAngleInfo {
        engine::Ref<engine::GameObject> gameObject;
        float angle = 0.0F;
        bool isActive = false;

        static void Describe(engine::Schema<ObjectStateOnAngleInfo>& s) {
            s.Field("gameObject", &ObjectStateOnAngleInfo::gameObject);
            s.Field("angle", &ObjectStateOnAngleInfo::angle);
            s.Field("isActive", &ObjectStateOnAngleInfo::isActive);
        }
    };

    std::vector<ObjectStateOnAngleInfo> objectStateInfos;

    static void Describe(engine::Schema<EnableObjectsOnRotationStepSequence>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct();
    // Entries whose angle matches (approximately) take their state; the others stay.
    void OnRotationStepChanged(float angle);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RotationStepsSequence* sequence_ = nullptr;
    engine::ScopedSubscription changed_;
};

}  // namespace game
