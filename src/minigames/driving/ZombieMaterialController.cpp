/*
 * Runs an animation clock for one crowd zombie and passes it to the shader through the object's
 * renderer. RestartAnimation sets the clock to its offset, Update advances it and either wraps it
 * or stops at the end, and Write sends values out.
 */
#include "minigames/driving/ZombieMaterialController.h"

#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperty.h"
#include "engine/time/Time.h"
#include "minigames/driving/CrowdShaderProperties.h"

namespace game {
namespace {

struct PropertyIds {
    int deltaTime = engine::ShaderProperty::PropertyToId(CrowdShaderProperties::kDeltaTime);
    int length = engine::ShaderProperty::PropertyToId(CrowdShaderProperties::kAnimationLength);
    int mainTexIndex = engine::ShaderProperty::PropertyToId(CrowdShaderProperties::kMainTexIndex);
};

const PropertyIds& Ids() {
    // Built on the first call, so the names are turned into ids once and shared by all instances.
    static const PropertyIds ids;
    return ids;
}

}  // namespace

void ZombieMaterialController::Describe(engine::Schema<ZombieMaterialController>& s) {
    s.Field("isLoop", &ZombieMaterialController::isLoop);
    s.Field("animationLength", &ZombieMaterialController::animationLength);
    s.Field("colorIndex", &ZombieMaterialController::colorIndex);
    s.Field("animationOffset", &ZombieMaterialController::animationOffset);
}

void ZombieMaterialController::RestartAnimation() {
    // Clearing the flag is needed to wake a clip that does not loop, as Update stops advancing it
    // once finished.
    isFinished_ = false;
    deltaTime_ = animationOffset;
}

void ZombieMaterialController::Awake() {
    renderer_ = GetComponent<engine::Renderer>();
}

void ZombieMaterialController::Start() {
    WriteFixedProperties();
    isFinished_ = false;
}

void ZombieMaterialController::Update() {
    // Written every frame, even for a finished clip, so a changed length or colour index still
    // reaches the shader.
    WriteFixedProperties();
    if (!isLoop && isFinished_) {
        return;
    }
    // With a length of 2 and an offset of 0.5, the clock starts at 0.5 after a restart and ends at
    // 1.5.
    const float end = animationLength - animationOffset;
    if (!isLoop && deltaTime_ >= end) {
        isFinished_ = true;
        // Set to the exact end, so the held pose does not depend on how far the last step
        // overshot.
        deltaTime_ = end;
        Write(Ids().deltaTime, end);
        return;
    }
    if (deltaTime_ >= end) {
        deltaTime_ = animationOffset;
    }
    // A length of 0 would stop the clock for good; the step is skipped instead.
    if (animationLength > 0.0f) {
        // At a length of 2, one second adds 0.5 to the clock.
        deltaTime_ += engine::Time::DeltaTime() / animationLength;
    }
    Write(Ids().deltaTime, deltaTime_);
}

void ZombieMaterialController::WriteFixedProperties() {
    Write(Ids().length, animationLength);
    Write(Ids().mainTexIndex, static_cast<float>(colorIndex));
}

void ZombieMaterialController::Write(int propertyId, float value) {
    // Without a renderer the clock still runs and only the output is dropped.
    if (engine::Renderer* renderer = renderer_.Get()) {
        CrowdShaderProperties::Write(*renderer, propertyId, value);
    }
}

}  // namespace game
