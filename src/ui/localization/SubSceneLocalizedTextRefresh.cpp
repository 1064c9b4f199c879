/*
 * Makes the localized text on its own object fill itself again after a language change, holding
 * back until the localization service is initialized. Refresh applies at once when the service is
 * ready and otherwise starts a routine that waits for it. The target is found by interface, so its
 * concrete class does not matter.
 */
#include "ui/localization/SubSceneLocalizedTextRefresh.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Routine.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "ui/localization/ILocalizedText.h"

namespace game {

void SubSceneLocalizedTextRefresh::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &SubSceneLocalizedTextRefresh::Construct);
}

void SubSceneLocalizedTextRefresh::Construct(ILocalizationService& localizationService) {
    localizationService_ = &localizationService;
    localizedText_ = GetComponent<ILocalizedText>();
    languageSubscription_ =
        localizationService.OnLanguageChanged().Subscribe(Watch(), [this] { Refresh(); });
}

bool SubSceneLocalizedTextRefresh::Ready() const {
    return localizationService_ != nullptr && localizationService_->Initialized();
}

void SubSceneLocalizedTextRefresh::Refresh() {
    if (Ready()) {
        Apply();
        return;
    }
    // Waiting needs an active object; enabling it again starts the wait anew.
    if (!gameObject()->ActiveInHierarchy()) {
        return;
    }
    // The object is passed as a parameter because a coroutine keeps its parameters in its own
    // frame, whereas captures would vanish with this temporary lambda before the routine resumes.
    StartRoutine([](SubSceneLocalizedTextRefresh* self) -> engine::Routine {
        // Named: GCC 12 destroys temporaries in a co_await expression twice.
        const engine::Wait ready = engine::WaitUntil([self] { return self->Ready(); });
        co_await ready;
        self->Apply();
    }(this));
}

void SubSceneLocalizedTextRefresh::Apply() {
    // The text may not have been there yet when Construct looked, so it is searched for once more;
    // if there is still none, nothing happens.
    if (localizedText_ == nullptr) {
        localizedText_ = GetComponent<ILocalizedText>();
    }
    if (localizedText_ != nullptr) {
        localizedText_->SetLocalizedText();
    }
}

void SubSceneLocalizedTextRefresh::OnDestroy() {
    if (localizationService_ != nullptr) {
        // A non-null service means Construct has run, and Construct also stored the id used here.
        localizationService_->OnLanguageChanged().Unsubscribe(languageSubscription_);
    }
}

}  // namespace game
