#include "foundation/curtains/CutoutTransition.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void CutoutTransition::Focus(std::function<void()> onCompleted) {
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->SetBlocksRaycasts(true);
    }
    playing_.Kill();
    playing_ = engine::TweenManager::Current()
                   .DelayedCall(
                       fadeClipLength,
                       [onCompleted = std::move(onCompleted)] {
                           if (onCompleted) {
                               onCompleted();
                           }
                       },
                       true)
                   .SetLink(Watch());
}

}  // namespace game
