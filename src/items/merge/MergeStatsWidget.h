#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"

namespace engine {
class LegacyAnimation;
class Text;
}  // namespace engine

namespace game {

class IMergeStats;

// One before/after line of a merge.
class MergeStatsWidget final : public engine::Component {
public:
    // Values below this show in full digits.
    static constexpr int kCompactFrom = 10000;

    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> oldValueText;
    engine::Ref<engine::Text> newValueText;
    engine::AssetRef<engine::AnimationClip> showClip;
    engine::Ref<engine::LegacyAnimation> animationPlayer;  // optional

    static void Describe(engine::Schema<MergeStatsWidget>& s);

    // No stats hide the line; `instant` shows the clip's end at once.
    void Setup(const IMergeStats* stats, bool instant);
};

}  // namespace game
