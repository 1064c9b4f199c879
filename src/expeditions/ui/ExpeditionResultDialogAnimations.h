#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utils/TweenGroup.h"

namespace game {

// Brings the result's blocks in one after another on real time: the header (at once, or at
// full size when the finisher's completed card led to it), the objectives of an incomplete
// run, the loot, the resources and the buttons.
class ExpeditionResultDialogAnimations final : public engine::Component {
public:
    float elementAppearStartScale = 0.6F;
    float elementAppearDelay = 0.1F;
    float elementAppearInterval = 0.1F;
    float elementAppearDuration = 0.3F;
    engine::Ref<engine::RectTransform> headerRectTransform;
    engine::Ref<engine::RectTransform> incompleteQuestsRectTransform;
    engine::Ref<engine::RectTransform> collectedLootRectTransform;
    engine::Ref<engine::RectTransform> collectedResourcesRectTransform;
    engine::Ref<engine::RectTransform> buttonsHolderRecTransform;

    static void Describe(engine::Schema<ExpeditionResultDialogAnimations>& s);

    // animateHeader false shows the header at full size at once.
    void Open(bool animateHeader, bool completed);

private:
    void ComeIn(engine::RectTransform* block, float delay);

    TweenGroup openAnimationTweenGroup_;
};

}  // namespace game
