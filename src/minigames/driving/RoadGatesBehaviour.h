#pragma once

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class LegacyAnimation;
}

namespace game {

class ISounds;

// A gate pair across the road: it swings open once the car comes within `openGatesDistance`
// along x (at once for a car already past it), with its sound, and turns the music to the
// drive.
class RoadGatesBehaviour : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::Transform> carTransform;  // set in the scene
    float openGatesDistance = 15.0f;
    engine::AssetRef<engine::AnimationClip> gatesOpenAnimationClip;
    engine::Ref<engine::LegacyAnimation> animation;  // set in the scene
    std::string gatesSmashed;                        // sound event key; empty plays none

    static void Describe(engine::Schema<RoadGatesBehaviour>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ISounds& sounds);

    bool GatesOpened() const { return gatesOpened_; }
    engine::Event<>& OnGatesSmashed() { return gatesSmashedEvent_; }

protected:
    void Update() override;

private:
    void Open();

    ISounds* sounds_ = nullptr;
    bool gatesOpened_ = false;
    bool reportedNoCar_ = false;
    engine::Event<> gatesSmashedEvent_;
};

}  // namespace game
