/*
 * Shows an information panel until its closing has been recorded as a checkpoint. Injection wires
 * the close button, Open consults the checkpoint, and Close hides the panel and completes it.
 */
#include "economy/ui/CourierUnlockedInfoWidget.h"

#include <string>

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/scenes/ISceneService.h"
#include "ui/core/Button.h"

namespace game {

void CourierUnlockedInfoWidget::Describe(engine::Schema<CourierUnlockedInfoWidget>& s) {
    s.Field("closeButton", &CourierUnlockedInfoWidget::closeButton);
}

void CourierUnlockedInfoWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CourierUnlockedInfoWidget::ConstructInfo);
}

void CourierUnlockedInfoWidget::ConstructInfo(ISceneService& sceneService,
                                              ICheckpointService& checkpointService) {
    checkpointService_ = &checkpointService;
    if (Button* button = closeButton.Get()) {
        closeClick_ = engine::ScopedSubscription(button->OnClick, [this] { Close(); });
    }
    // Once a scene change starts, the button no longer reaches Close, so a late click cannot
    // complete the checkpoint.
    sceneChange_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] {
        closeClick_ = {};
        sceneChange_ = {};
    });
}

// Without the service the panel stays as it is, since there is no telling whether it was already
// closed.
void CourierUnlockedInfoWidget::Open() {
    if (checkpointService_ != nullptr &&
        !checkpointService_->IsCheckpointCompleted(std::string(kShownCheckpoint))) {
        gameObject()->SetActive(true);
    }
}

// Completing the checkpoint here and not in Open means a panel that was shown but never closed
// appears again.
void CourierUnlockedInfoWidget::Close() {
    gameObject()->SetActive(false);
    if (checkpointService_ != nullptr) {
        checkpointService_->CompleteCheckpoint(std::string(kShownCheckpoint));
    }
}

}  // namespace game
