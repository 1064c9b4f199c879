#pragma once

#include "ui/dialogs/ResultBlocksAnimations.h"

namespace game {

// Brings the result's blocks in one after another on real time: the header (at once, or at
// full size when the finisher's completed card led to it), the objectives of an incomplete
// run, the loot, the resources and the buttons.
class ExpeditionResultDialogAnimations final : public ResultBlocksAnimations {
public:
    engine::Ref<engine::RectTransform> incompleteQuestsRectTransform;
    engine::Ref<engine::RectTransform> collectedLootRectTransform;
    engine::Ref<engine::RectTransform> collectedResourcesRectTransform;

    static void Describe(engine::Schema<ExpeditionResultDialogAnimations>& s);

    // animateHeader false shows the header at full size at once.
    void Open(bool animateHeader, bool completed);
};

}  // namespace game
