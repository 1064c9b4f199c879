#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipTransition.h"

namespace test_support {

// A clip of that name and length played without a fade, as scene fields hold one.
inline engine::ClipTransition ClipOfLength(const std::string& name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->id = name;
    clip->length = length;
    engine::ClipTransition transition;
    transition.clip = engine::AssetRef<engine::AnimationClip>(name, clip);
    transition.fadeDuration = 0.0F;
    return transition;
}

}  // namespace test_support
