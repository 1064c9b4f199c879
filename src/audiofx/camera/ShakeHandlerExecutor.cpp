/*
 * Ties a scene's transform to the shake service: injection stores the service and hands it the
 * transform, and LateUpdate then runs it.
 */
#include "audiofx/camera/ShakeHandlerExecutor.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/audiofx/IShakeHandlerService.h"

namespace game {

void ShakeHandlerExecutor::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ShakeHandlerExecutor::Construct);
}

void ShakeHandlerExecutor::Construct(IShakeHandlerService& shakeHandlerService) {
    shakeHandlerService_ = &shakeHandlerService;
    shakeHandlerService.SetTransform(*transform());
}

void ShakeHandlerExecutor::LateUpdate() {
    // The pointer stays null until Construct has run, so earlier frames do nothing.
    if (shakeHandlerService_ != nullptr) {
        shakeHandlerService_->Process();
    }
}

}  // namespace game
