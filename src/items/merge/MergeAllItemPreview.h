#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "foundation/utils/AnimationArgs.h"
#include "ui/core/Widget.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class IItem;
class ItemPreview;

// One consumed piece of a batch merge: it scatters to its point, shakes and bursts.
class MergeAllItemPreview final : public engine::Component {
public:
    engine::Ref<ItemPreview> itemPreview;
    engine::Ref<engine::ParticleSystem> explodeVFX;
    AnimationArgs moveArgs;
    AnimationArgs rotateArgs;
    AnimationArgs scaleArgs;

    static void Describe(engine::Schema<MergeAllItemPreview>& s);

    // From where it woke to `endPosition` (local); `onComplete` hears the index once it burst.
    void Setup(std::shared_ptr<IItem> item, int index, const engine::Vector3& endPosition,
               std::function<void(int)> onComplete);
    void Hide();

protected:
    void Awake() override;

private:
    void Kill();

    std::shared_ptr<IItem> item_;  // the preview keeps a pointer to it
    engine::Vector3 startPosition_;
    bool started_ = false;
    std::vector<engine::Tween> tweens_;
};

}  // namespace game
