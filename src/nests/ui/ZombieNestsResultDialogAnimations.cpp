/*
 * Brings in the result blocks one by one with growing delays. Open hands the header, incomplete
 * panel and buttons to Restart before scheduling anything, and the buttons then wait for a
 * separate PlayButtonsOpen call.
 */
#include "nests/ui/ZombieNestsResultDialogAnimations.h"

namespace game {

void ZombieNestsResultDialogAnimations::Describe(
    engine::Schema<ZombieNestsResultDialogAnimations>& s) {
    using A = ZombieNestsResultDialogAnimations;
    s.Base<ResultBlocksAnimations>();
    s.Field("incompleteStateRectTransform", &A::incompleteStateRectTransform);
    s.Field("collectedResourcesRectTransform", &A::collectedResourcesRectTransform);
    s.Field("mutagenWidgetRectTransform", &A::mutagenWidgetRectTransform);
}

void ZombieNestsResultDialogAnimations::Open(bool animateHeader, bool allCollected) {
    Restart({headerRectTransform.Get(), incompleteStateRectTransform.Get(),
             buttonsHolderRecTransform.Get()});
    ShowHeader(animateHeader);
    // A won run gives the incomplete panel's slot to the resources, so no gap is left; otherwise
    // they start one interval later. The mutagen follows them by one interval either way.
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

}  // namespace game
