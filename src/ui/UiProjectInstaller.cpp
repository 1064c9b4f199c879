/*
 * Registers the UI manager provider under its interfaces and its own type, but the input service
 * under its interfaces only.
 */
#include "ui/UiProjectInstaller.h"

#include "engine/di/DiContainer.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "ui/PendingUiServices.h"
#include "ui/input/InputService.h"

namespace game {

void UiProjectInstaller::BindUiManagerProvider(engine::DiContainer& container) {
    container.BindInterfacesAndSelfTo<UIManagerProvider>();
}

void UiProjectInstaller::BindInput(engine::DiContainer& container) {
    container.BindInterfacesTo<InputService>();
}

}  // namespace game
