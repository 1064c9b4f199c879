#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace game {

class ISounds;
class PlayerProximityTrigger;

// The open progress of a proximity trigger shown over it as a row of segments: each appears,
// popping in with a sound, once the progress reaches its share; the row fades in while the
// progress changes and out a moment after it stops.
class WorldProgress : public engine::Component, public engine::IInjectable {
public:
    static constexpr float kFadeInRate = 10.0F;
    static constexpr float kFadeOutRate = 5.0F;
    static constexpr float kFadeOutDelay = 0.2F;
    static constexpr float kPopInTime = 0.2F;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<engine::Transform>> progressTransforms;

    static void Describe(engine::Schema<WorldProgress>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISounds& sounds);
    // Called by the trigger that owns the row when it sets itself up.
    void Attach(PlayerProximityTrigger& playerTrigger);

protected:
    void Update() override;

private:
    void OnProgressChanged(float progress);
    void PopIn(engine::Transform& segment);
    void FaceCamera();

    ISounds* sounds_ = nullptr;
    double fadeOutTime_ = 0.0;
    engine::ScopedSubscription progressChanged_;
    engine::ScopedSubscription entered_;
};

}  // namespace game
