#pragma once

#include <initializer_list>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utils/TweenGroup.h"

namespace game {

// A result dialog's blocks come in one after another on real time, each scaled up from a
// smaller size with a slight overshoot; the derived dialogs say which blocks and in what order.
class ResultBlocksAnimations : public engine::Component {
public:
    float elementAppearStartScale = 0.6F;
    float elementAppearDelay = 0.1F;
    float elementAppearInterval = 0.1F;
    float elementAppearDuration = 0.3F;
    engine::Ref<engine::RectTransform> headerRectTransform;
    engine::Ref<engine::RectTransform> buttonsHolderRecTransform;

    static void Describe(engine::Schema<ResultBlocksAnimations>& s);

protected:
    void OnDestroy() override { group_.Kill(); }

    // Hides the blocks and stops what an earlier opening left running.
    void Restart(std::initializer_list<engine::RectTransform*> blocks);
    // animate false shows the header at full size at once.
    void ShowHeader(bool animate);
    void ComeIn(engine::RectTransform* block, float delay);

private:
    TweenGroup group_;
};

}  // namespace game
