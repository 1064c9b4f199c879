/*
 * Plays a baked clip by moving a time value between the clip's start and end and writing it to the
 * renderer's material each frame. SetAnimation stores the clip and speed offset, RestartAnimation
 * rewinds the time, and Update advances it. Awake has to find the renderer before Start writes the
 * colour index. Without a renderer the time still runs, but nothing is drawn from it.
 */
#include "minigames/driving/ZombieMaterialControllerV2.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "minigames/driving/CrowdShaderProperties.h"

namespace game {
namespace {

// The function-local static looks the id up on first use and shares it between all instances, so
// per-frame writes skip the name lookup.
int DeltaTimeId() {
    static const int id = engine::ShaderProperty::PropertyToId(CrowdShaderProperties::kDeltaTime);
    return id;
}

int MainTexIndexId() {
    static const int id =
        engine::ShaderProperty::PropertyToId(CrowdShaderProperties::kMainTexIndex);
    return id;
}

}  // namespace

void ZombieMaterialControllerV2::Describe(engine::Schema<ZombieMaterialControllerV2>& s) {
    s.Field("colorsCount", &ZombieMaterialControllerV2::colorsCount).AtLeast(1.0);
}

void ZombieMaterialControllerV2::Awake() {
    renderer_ = GetComponent<engine::Renderer>();
}

void ZombieMaterialControllerV2::Start() {
    // Relies on the upper bound being exclusive: with colorsCount 3 the index is 0, 1 or 2.
    Write(MainTexIndexId(), static_cast<float>(engine::Random::Range(0, colorsCount)));
    isFinished_ = false;
}

void ZombieMaterialControllerV2::SetAnimation(
    const engine::AssetRef<BakedAnimationInfo>& animationInfo, float speedOffset) {
    const BakedAnimationInfo* clip = animationInfo.Get();
    // Update clamps between these two times, and std::clamp is undefined when the upper bound is
    // below the lower. A null clip passes this test and simply stops playback, leaving the last
    // written time on the material.
    if (clip != nullptr && clip->EndTime < clip->StartTime) {
        engine::log::Error("ZombieMaterialControllerV2 on " + gameObject()->Name() +
                           ": the clip \"" + animationInfo.Key() +
                           "\" ends before it starts; not played");
        return;
    }
    currentAnimation_ = animationInfo;
    speedOffset_ = speedOffset;
    RestartAnimation();
}

void ZombieMaterialControllerV2::RestartAnimation() {
    if (const BakedAnimationInfo* clip = currentAnimation_.Get()) {
        isFinished_ = false;
        deltaTime_ = clip->StartTime;
    }
}

void ZombieMaterialControllerV2::Update() {
    const BakedAnimationInfo* clip = currentAnimation_.Get();
    if (clip == nullptr || (!clip->IsLooped && isFinished_)) {
        return;
    }
    // The finished flag is raised on the frame after the time reaches the end, so IsFinished turns
    // true one update after the last pose was first written.
    if (!clip->IsLooped && deltaTime_ >= clip->EndTime) {
        isFinished_ = true;
        deltaTime_ = clip->EndTime;
        Write(DeltaTimeId(), deltaTime_);
        return;
    }
    // The wrap happens before the advance. For a clip from 1 to 2 at speed 1 and 0.1 s frames,
    // 1.95 is clamped to 2.0 and shown; the next frame goes back to 1.0 and writes 1.1.
    if (deltaTime_ >= clip->EndTime) {
        deltaTime_ = clip->StartTime;
    }
    deltaTime_ += (clip->AnimationSpeed + speedOffset_) * engine::Time::DeltaTime();
    // Overshoot past the end is dropped, not carried into the next loop. If speedOffset_ makes the
    // total speed negative, the time stays at the start.
    deltaTime_ = std::clamp(deltaTime_, clip->StartTime, clip->EndTime);
    Write(DeltaTimeId(), deltaTime_);
}

void ZombieMaterialControllerV2::Write(int propertyId, float value) {
    if (engine::Renderer* renderer = renderer_.Get()) {
        CrowdShaderProperties::Write(*renderer, propertyId, value);
    }
}

}  // namespace game
