/*
 * Opens the steering lesson as this scene's own start step and decides from the remote
 * configuration whether the banner may be refreshed.
 */
#include "minigames/driving/DrivingGame.h"

#include "config/IConfigsService.h"
#include "minigames/driving/CarTutorialDialog.h"

namespace game {

void DrivingGame::InjectFrom(engine::IInstantiator& instantiator) {
    DrivingSceneRoot::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DrivingGame::Construct);
}

void DrivingGame::Construct(IConfigsService& configsService) {
    configsService_ = &configsService;
}

bool DrivingGame::RefreshesBanner() const {
    // A value of -1 allows the banner, while 0 or more refuses it, as does a missing configuration
    // service.
    return configsService_ != nullptr &&
           configsService_->RemoteGameConfig().startShowingBannerAfterEvent < 0;
}

void DrivingGame::OnDriveInit() {
    if (IUIManager* ui = GetUIManager()) {
        ui->OpenDialog<CarTutorialDialog>();
    }
}

}  // namespace game
