#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utils/TweenGroup.h"

namespace game {

// Brings the nest result's blocks in one after another on real time: the header (scaled in, or
// at full size at once after the completed banner), the incomplete panel of a run not won, the
// collected resources, the mutagen and, when asked, the buttons.
class ZombieNestsResultDialogAnimations final : public engine::Component {
public:
    float elementAppearStartScale = 0.6F;
    float elementAppearDelay = 0.1F;
    float elementAppearInterval = 0.1F;
    float elementAppearDuration = 0.3F;
    engine::Ref<engine::RectTransform> headerRectTransform;
    engine::Ref<engine::RectTransform> incompleteStateRectTransform;
    engine::Ref<engine::RectTransform> collectedResourcesRectTransform;
    engine::Ref<engine::RectTransform> mutagenWidgetRectTransform;
    engine::Ref<engine::RectTransform> buttonsHolderRecTransform;

    static void Describe(engine::Schema<ZombieNestsResultDialogAnimations>& s);

    void Open(bool animateHeader, bool allCollected);
    void PlayButtonsOpen();

protected:
    void OnDestroy() override { group_.Kill(); }

private:
    void ComeIn(engine::RectTransform* block, float delay);

    TweenGroup group_;
};

}  // namespace game
