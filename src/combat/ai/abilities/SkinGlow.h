#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

struct AnimationArgs;
class IActorSkin;

// The body's glow ("_GlowIntenstity" of every renderer's property block), from none to full.
namespace SkinGlow {

inline constexpr const char* kProperty = "_GlowIntenstity";
inline constexpr float kFrom = -5.0F;
inline constexpr float kTo = 0.95F;

// One tween per renderer from no glow to full glow over `duration`, eased by the curve (an
// empty curve rises evenly); each starts at no glow whatever was shown before.
std::vector<engine::Tween> Start(const engine::Ref<IActorSkin>& skin, const AnimationArgs& curve,
                                 float duration);
// Every renderer shown at that glow at once.
void Show(IActorSkin& skin, float value);

}  // namespace SkinGlow
}  // namespace game
