#include "objectives/cinematics/DisableCameraLogic.h"

#include "engine/camera/Camera.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "objectives/cinematics/ICinematicsService.h"

namespace game {

void DisableCameraLogic::Describe(engine::Schema<DisableCameraLogic>& s) {
    s.Field("camera", &DisableCameraLogic::camera);
}

void DisableCameraLogic::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &DisableCameraLogic::Construct);
}

void DisableCameraLogic::Construct(ICinematicsService& cinematics, UIManagerProvider& ui) {
    cinematics_ = &cinematics;
    ui_ = &ui;
}

void DisableCameraLogic::Update() {
    engine::Camera* switched = camera.Get();
    if (switched == nullptr || cinematics_ == nullptr) {
        return;
    }
    const IUIManager* ui = ui_->UIManager;
    const bool enabled =
        (ui == nullptr || !ui->AnyFullScreenDialogOpen()) && !cinematics_->IsShowingCinematic();
    if (switched->Enabled() != enabled) {
        switched->SetEnabled(enabled);
    }
}

}  // namespace game
