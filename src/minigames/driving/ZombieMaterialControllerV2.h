#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "minigames/driving/BakedAnimationInfo.h"

namespace engine {
class Renderer;
}

namespace game {

// Plays named baked clips on one crowd zombie's renderer through "_DT", with a random colour
// variant. A looped clip shows its end for one frame and starts again; a clip that is not
// looped stops at its end.
class ZombieMaterialControllerV2 : public engine::Component {
public:
    int colorsCount = 1;

    static void Describe(engine::Schema<ZombieMaterialControllerV2>& s);

    // A clip that ends before it starts is logged naming it and not played.
    void SetAnimation(const engine::AssetRef<BakedAnimationInfo>& animationInfo, float speedOffset);
    // Back to the clip's start; without a clip nothing changes.
    void RestartAnimation();

    const BakedAnimationInfo* CurrentAnimation() const { return currentAnimation_.Get(); }
    float DeltaTime() const { return deltaTime_; }
    bool IsFinished() const { return isFinished_; }
    float SpeedOffset() const { return speedOffset_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Write(int propertyId, float value);

    engine::Ref<engine::Renderer> renderer_;
    engine::AssetRef<BakedAnimationInfo> currentAnimation_;
    float deltaTime_ = 0.0f;
    float speedOffset_ = 0.0f;
    bool isFinished_ = false;
};

}  // namespace game
