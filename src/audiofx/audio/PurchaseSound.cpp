/*
 * Listens to the purchase dialog on the same object and plays a flat sound chosen by the result.
 * Without a dialog the component does nothing.
 */
#include "audiofx/audio/PurchaseSound.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "shop/ui/PurchaseConfirmationDialog.h"

namespace game {

void PurchaseSound::Describe(engine::Schema<PurchaseSound>& s) {
    s.Field("PurchaseSuccessSoundSE", &PurchaseSound::PurchaseSuccessSoundSE);
    s.Field("PurchaseFailSoundSE", &PurchaseSound::PurchaseFailSoundSE);
}

void PurchaseSound::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &PurchaseSound::Construct);
}

void PurchaseSound::Construct(ISounds& sounds) {
    sounds_ = &sounds;
}

void PurchaseSound::Awake() {
    auto* dialog = GetComponent<PurchaseConfirmationDialog>();
    if (dialog == nullptr) {
        return;
    }
    // The handler captures this, so the subscription must not outlive the component; OnDestroy
    // ends it. The sound service is checked when the event fires, so Awake does not depend on
    // Construct having run.
    purchase_ = engine::ScopedSubscription(dialog->OnPurchase, [this](PurchaseResult result) {
        if (sounds_ != nullptr) {
            sounds_->Play2D(result == PurchaseResult::Success ? PurchaseSuccessSoundSE
                                                              : PurchaseFailSoundSE);
        }
    });
}

void PurchaseSound::OnDestroy() {
    purchase_.Reset();
}

}  // namespace game
