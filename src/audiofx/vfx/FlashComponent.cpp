/*
 * Starts one independent tween per non-null renderer, each stepping a float and writing it into
 * that renderer's property block. At half time, 0.15 s, OutSine has covered about 0.71 of the way,
 * so the value is near 0.26.
 */
#include "audiofx/vfx/FlashComponent.h"

#include <memory>

#include "engine/render/PropertyValues.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "foundation/utils/ShaderIds.h"

namespace game {

void FlashComponent::Flash(const std::vector<engine::Renderer*>& renderers) {
    auto block = std::make_shared<engine::MaterialPropertyBlock>();
    for (engine::Renderer* renderer : renderers) {
        if (renderer == nullptr) {
            continue;
        }
        auto value = std::make_shared<float>(kFlashStart);
        engine::TweenManager::Current()
            .To<float>([value] { return *value; },
                       [value, block,
                        target = engine::Ref<engine::Renderer>(renderer)](const float& next) {
                           *value = next;
                           // The renderer may be destroyed before the tween ends.
                           engine::Renderer* live = target.Get();
                           if (live == nullptr) {
                               return;
                           }
                           // Reading the renderer's own block first keeps its other properties,
                           // and lets all the tweens share one block object.
                           live->GetPropertyBlock(*block);
                           block->SetFloat(ShaderIds::Flash(), next);
                           live->SetPropertyBlock(*block);
                       },
                       0.0f, kFlashSeconds)
            .SetEase(engine::Ease::OutSine)
            .SetUpdate(true)
            .SetTarget(*renderer);
    }
}

}  // namespace game
