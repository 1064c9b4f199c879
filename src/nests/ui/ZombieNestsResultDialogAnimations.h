#pragma once

#include "ui/dialogs/ResultBlocksAnimations.h"

namespace game {

// Brings the nest result's blocks in one after another on real time: the header (scaled in, or
// at full size at once after the completed banner), the incomplete panel of a run not won, the
// collected resources, the mutagen and, when asked, the buttons.
class ZombieNestsResultDialogAnimations final : public ResultBlocksAnimations {
public:
    engine::Ref<engine::RectTransform> incompleteStateRectTransform;
    engine::Ref<engine::RectTransform> collectedResourcesRectTransform;
    engine::Ref<engine::RectTransform> mutagenWidgetRectTransform;

    static void Describe(engine::Schema<ZombieNestsResultDialogAnimations>& s);

    void Open(bool animateHeader, bool allCollected);
    void PlayButtonsOpen();
};

}  // namespace game
