/*
 * Provides the scale-in steps that result dialogs put together. Restart goes first: it deactivates
 * the blocks and kills the shared tween group, so calling it after ComeIn would stop the tweens
 * just added. ShowHeader and ComeIn then activate blocks, and ComeIn adds the tweens to that
 * group.
 */
#include "ui/dialogs/ResultBlocksAnimations.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void ResultBlocksAnimations::Describe(engine::Schema<ResultBlocksAnimations>& s) {
    using A = ResultBlocksAnimations;
    s.Field("elementAppearStartScale", &A::elementAppearStartScale);
    s.Field("elementAppearDelay", &A::elementAppearDelay);
    s.Field("elementAppearInterval", &A::elementAppearInterval);
    s.Field("elementAppearDuration", &A::elementAppearDuration);
    s.Field("headerRectTransform", &A::headerRectTransform);
    s.Field("buttonsHolderRecTransform", &A::buttonsHolderRecTransform);
}

void ResultBlocksAnimations::Restart(std::initializer_list<engine::RectTransform*> blocks) {
    for (engine::RectTransform* block : blocks) {
        if (block != nullptr) {
            block->gameObject()->SetActive(false);
        }
    }
    group_.Kill();
}

void ResultBlocksAnimations::ShowHeader(bool animate) {
    engine::RectTransform* header = headerRectTransform.Get();
    if (header == nullptr) {
        return;
    }
    if (animate) {
        ComeIn(header, 0.0F);
        return;
    }
    header->gameObject()->SetActive(true);
    // An interrupted earlier run may have left the header at a smaller scale.
    header->SetLocalScale(engine::Vector3::one);
}

void ResultBlocksAnimations::ComeIn(engine::RectTransform* block, float delay) {
    if (block == nullptr) {
        return;
    }
    block->gameObject()->SetActive(true);
    // Set at once, so the block is already active at this size during its delay. With the defaults
    // and a delay of 0.2 it stays at 0.6 scale until 0.2 s and settles at full size at 0.5 s.
    block->SetLocalScale(engine::Vector3::one * elementAppearStartScale);
    group_.Add(engine::DoScale(*block, 1.0F, elementAppearDuration)
                   .SetDelay(delay)
                   .SetEase(engine::Ease::OutBack)
                   .SetUpdate(true)
                   .SetLink(block->Watch()));
}

}  // namespace game
