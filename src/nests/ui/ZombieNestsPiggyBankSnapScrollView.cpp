/*
 * Wires the carousel's two buttons to the inherited stepping methods and plays a sound from the
 * inherited index event. The handlers live from enable to disable, held by scoped subscriptions.
 */
#include "nests/ui/ZombieNestsPiggyBankSnapScrollView.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "ui/core/Button.h"

namespace game {

void ZombieNestsPiggyBankSnapScrollView::Describe(
    engine::Schema<ZombieNestsPiggyBankSnapScrollView>& s) {
    s.Base<SnapScrollView>();
    s.Field("previousButton", &ZombieNestsPiggyBankSnapScrollView::previousButton);
    s.Field("nextButton", &ZombieNestsPiggyBankSnapScrollView::nextButton);
    s.Field("scrollSound", &ZombieNestsPiggyBankSnapScrollView::scrollSound);
}

void ZombieNestsPiggyBankSnapScrollView::InjectFrom(engine::IInstantiator& instantiator) {
    SnapScrollView::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ZombieNestsPiggyBankSnapScrollView::ConstructSounds);
}

void ZombieNestsPiggyBankSnapScrollView::ConstructSounds(ISounds& sounds) {
    sounds_ = &sounds;
}

void ZombieNestsPiggyBankSnapScrollView::OnEnable() {
    SnapScrollView::OnEnable();
    if (Button* previous = previousButton.Get()) {
        previousClicked_ =
            engine::ScopedSubscription(previous->OnClick, [this] { MovePrevious(); });
    }
    if (Button* next = nextButton.Get()) {
        nextClicked_ = engine::ScopedSubscription(next->OnClick, [this] { MoveNext(); });
    }
    // Tied to the index event rather than to the buttons, so the sound follows a reported change
    // of card whatever caused it. The sound name and service are checked when the event fires, so
    // a service injected after enabling is still used.
    indexChanged_ = engine::ScopedSubscription(OnIndexChanged, [this](int) {
        if (!scrollSound.empty() && sounds_ != nullptr) {
            sounds_->Play2D(scrollSound);
        }
    });
}

void ZombieNestsPiggyBankSnapScrollView::OnDisable() {
    SnapScrollView::OnDisable();
    // The handlers capture this, so they are dropped here; OnEnable makes them again.
    previousClicked_.Reset();
    nextClicked_.Reset();
    indexChanged_.Reset();
}

}  // namespace game
