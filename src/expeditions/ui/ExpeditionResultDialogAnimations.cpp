#include "expeditions/ui/ExpeditionResultDialogAnimations.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void ExpeditionResultDialogAnimations::Describe(
    engine::Schema<ExpeditionResultDialogAnimations>& s) {
    using A = ExpeditionResultDialogAnimations;
    s.Field("elementAppearStartScale", &A::elementAppearStartScale);
    s.Field("elementAppearDelay", &A::elementAppearDelay);
    s.Field("elementAppearInterval", &A::elementAppearInterval);
    s.Field("elementAppearDuration", &A::elementAppearDuration);
    s.Field("headerRectTransform", &A::headerRectTransform);
    s.Field("incompleteQuestsRectTransform", &A::incompleteQuestsRectTransform);
    s.Field("collectedLootRectTransform", &A::collectedLootRectTransform);
    s.Field("collectedResourcesRectTransform", &A::collectedResourcesRectTransform);
    s.Field("buttonsHolderRecTransform", &A::buttonsHolderRecTransform);
}

void ExpeditionResultDialogAnimations::Open(bool animateHeader, bool completed) {
    for (engine::RectTransform* block :
         {headerRectTransform.Get(), incompleteQuestsRectTransform.Get(),
          collectedLootRectTransform.Get(), buttonsHolderRecTransform.Get()}) {
        if (block != nullptr) {
            block->gameObject()->SetActive(false);
        }
    }
    openAnimationTweenGroup_.Kill();
    if (engine::RectTransform* header = headerRectTransform.Get()) {
        header->gameObject()->SetActive(true);
        if (animateHeader) {
            ComeIn(header, 0.0F);
        } else {
            header->SetLocalScale(engine::Vector3::one);
        }
    }
    float delay = elementAppearDelay;
    if (!completed) {
        ComeIn(incompleteQuestsRectTransform.Get(), delay);
        delay += elementAppearInterval;
    }
    ComeIn(collectedLootRectTransform.Get(), delay);
    delay += elementAppearInterval;
    ComeIn(collectedResourcesRectTransform.Get(), delay);
    ComeIn(buttonsHolderRecTransform.Get(), delay + elementAppearInterval);
}

void ExpeditionResultDialogAnimations::ComeIn(engine::RectTransform* block, float delay) {
    if (block == nullptr) {
        return;
    }
    block->gameObject()->SetActive(true);
    block->SetLocalScale(engine::Vector3::one * elementAppearStartScale);
    openAnimationTweenGroup_.Add(engine::DoScale(*block, 1.0F, elementAppearDuration)
                                     .SetDelay(delay)
                                     .SetEase(engine::Ease::OutBack)
                                     .SetUpdate(true)
                                     .SetLink(block->Watch()));
}

}  // namespace game
