/*
 * Staggers the entrance of the result's blocks by giving each one a later start than the one
 * before.
 */
#include "expeditions/ui/ExpeditionResultDialogAnimations.h"

namespace game {

void ExpeditionResultDialogAnimations::Describe(
    engine::Schema<ExpeditionResultDialogAnimations>& s) {
    using A = ExpeditionResultDialogAnimations;
    s.Base<ResultBlocksAnimations>();
    s.Field("incompleteQuestsRectTransform", &A::incompleteQuestsRectTransform);
    s.Field("collectedLootRectTransform", &A::collectedLootRectTransform);
    s.Field("collectedResourcesRectTransform", &A::collectedResourcesRectTransform);
}

void ExpeditionResultDialogAnimations::Open(bool animateHeader, bool completed) {
    Restart({headerRectTransform.Get(), incompleteQuestsRectTransform.Get(),
             collectedLootRectTransform.Get(), buttonsHolderRecTransform.Get()});
    ShowHeader(animateHeader);
    float delay = elementAppearDelay;
    // A completed run has no objectives to bring in, and the later blocks move up one step. With
    // delay d and interval i, an incomplete run starts objectives at d, loot at d+i, resources at
    // d+2i and buttons at d+3i; a completed one starts loot at d and buttons at d+2i.
    if (!completed) {
        ComeIn(incompleteQuestsRectTransform.Get(), delay);
        delay += elementAppearInterval;
    }
    ComeIn(collectedLootRectTransform.Get(), delay);
    delay += elementAppearInterval;
    ComeIn(collectedResourcesRectTransform.Get(), delay);
    ComeIn(buttonsHolderRecTransform.Get(), delay + elementAppearInterval);
}

}  // namespace game
