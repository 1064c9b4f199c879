#include "nests/ui/ZombieNestsResultDialogAnimations.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void ZombieNestsResultDialogAnimations::Describe(
    engine::Schema<ZombieNestsResultDialogAnimations>& s) {
    using A = ZombieNestsResultDialogAnimations;
    s.Field("elementAppearStartScale", &A::elementAppearStartScale);
    s.Field("elementAppearDelay", &A::elementAppearDelay);
    s.Field("elementAppearInterval", &A::elementAppearInterval);
    s.Field("elementAppearDuration", &A::elementAppearDuration);
    s.Field("headerRectTransform", &A::headerRectTransform);
    s.Field("incompleteStateRectTransform", &A::incompleteStateRectTransform);
    s.Field("collectedResourcesRectTransform", &A::collectedResourcesRectTransform);
    s.Field("mutagenWidgetRectTransform", &A::mutagenWidgetRectTransform);
    s.Field("buttonsHolderRecTransform", &A::buttonsHolderRecTransform);
}

void ZombieNestsResultDialogAnimations::Open(bool animateHeader, bool allCollected) {
    for (engine::RectTransform* block :
         {headerRectTransform.Get(), incompleteStateRectTransform.Get(),
          buttonsHolderRecTransform.Get()}) {
        if (block != nullptr) {
            block->gameObject()->SetActive(false);
        }
    }
    group_.Kill();
    if (engine::RectTransform* header = headerRectTransform.Get()) {
        if (animateHeader) {
            ComeIn(header, 0.0F);
        } else {
            header->gameObject()->SetActive(true);
            header->SetLocalScale(engine::Vector3::one);
        }
    }
    float delay = elementAppearDelay;
    if (!allCollected) {
        ComeIn(incompleteStateRectTransform.Get(), delay);
        delay += elementAppearInterval;
    }
    ComeIn(collectedResourcesRectTransform.Get(), delay);
    ComeIn(mutagenWidgetRectTransform.Get(), delay + elementAppearInterval);
}

void ZombieNestsResultDialogAnimations::PlayButtonsOpen() {
    ComeIn(buttonsHolderRecTransform.Get(), elementAppearDelay);
}

void ZombieNestsResultDialogAnimations::ComeIn(engine::RectTransform* block, float delay) {
    if (block == nullptr) {
        return;
    }
    block->gameObject()->SetActive(true);
    block->SetLocalScale(engine::Vector3::one * elementAppearStartScale);
    group_.Add(engine::DoScale(*block, 1.0F, elementAppearDuration)
                   .SetDelay(delay)
                   .SetEase(engine::Ease::OutBack)
                   .SetUpdate(true)
                   .SetLink(block->Watch()));
}

}  // namespace game
