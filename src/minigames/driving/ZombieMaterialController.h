#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class Renderer;
}

namespace game {

// One fixed baked animation on a crowd renderer: "_DT" runs from `animationOffset` through
// the animation's length, wrapping while `isLoop`, else holding at the end.
class ZombieMaterialController : public engine::Component {
public:
    bool isLoop = true;
    float animationLength = 2.0f;
    int colorIndex = 0;
    float animationOffset = 0.0f;

    static void Describe(engine::Schema<ZombieMaterialController>& s);

    void RestartAnimation();
    float DeltaTime() const { return deltaTime_; }
    bool IsFinished() const { return isFinished_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void WriteFixedProperties();
    void Write(int propertyId, float value);

    engine::Ref<engine::Renderer> renderer_;
    float deltaTime_ = 0.0f;
    bool isFinished_ = false;
};

}  // namespace game
