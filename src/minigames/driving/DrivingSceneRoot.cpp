/*
 * Runs the start sequence shared by the driving scenes. The banner refresh waits in the background
 * for the wrapper to initialize, while volumes, curtain and OnDriveInit go ahead at once. Derived
 * scenes plug in through RefreshesBanner and OnDriveInit.
 */
#include "minigames/driving/DrivingSceneRoot.h"

#include "engine/core/Log.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "foundation/utils/Async.h"

namespace game {

void DrivingSceneRoot::InjectFrom(engine::IInstantiator& instantiator) {
    Scene::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DrivingSceneRoot::Construct);
}

void DrivingSceneRoot::Construct(IVantrelWrapper& vantrel, IPremiumFacade& premiumFacade,
                                 ISounds& sounds) {
    vantrel_ = &vantrel;
    premiumFacade_ = &premiumFacade;
    sounds_ = &sounds;
}

void DrivingSceneRoot::OnInit() {
    // The code below, including the delayed banner callback, uses these pointers unchecked, so one
    // missing service ends the start here and OnDriveInit is not called.
    if (vantrel_ == nullptr || premiumFacade_ == nullptr || sounds_ == nullptr) {
        engine::log::Error("DrivingSceneRoot: started without its services; the drive starts bare");
        return;
    }
    const engine::Ref<DrivingSceneRoot> self(this);
    Async::WaitUntil([vantrel = vantrel_] { return vantrel->Initialized(); },
                     [self] {
                         DrivingSceneRoot* root = self.Get();
                         // The scene may be gone when the wait ends, hence the Ref.
                         // RefreshesBanner is asked only now, so it answers from the state at this
                         // moment.
                         if (root != nullptr && root->RefreshesBanner()) {
                             root->premiumFacade_->RefreshBanner();
                         }
                     });
    sounds_->InitVolumes();
    if (ILoadingCurtain* curtain = GetLoadingCurtain()) {
        curtain->Hide(kCurtainFade, {});
    }
    OnDriveInit();
}

}  // namespace game
