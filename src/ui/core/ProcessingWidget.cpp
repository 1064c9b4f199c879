#include "ui/core/ProcessingWidget.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ProcessingWidget::OnInit() {
    if (engine::RectTransform* rect = loadingRect.Get()) {
        // A repeated Init restarts the spin rather than adding a second one.
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(rect));
        engine::DoLocalRotate(*rect, {0.0f, 0.0f, 10.0f}, 0.1f)
            .SetUpdate(true)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
}

}  // namespace game
