/*
 * Animates a bank's bar, its amount text and its icon from the last seen amount to the collected
 * one. Setup paints the starting state and locks the buy button, then either finishes at once or
 * waits briefly and hands over to Fill. A FillEnd guard lives across both waits, so EndFill runs
 * however the coroutine leaves. The tweens sit in one group, which lets Setup, Fill, EndFill and
 * OnDestroy stop them together.
 */
#include "shop/offers/dialogs/piggy/PiggyBankOfferProgressbarWidget.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/di/Instantiator.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/utils/TweenWaits.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsPiggyBankService.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"

namespace game {

// Ends a fill however it stops (a cancelled one too): the icon at rest, the button usable.
class PiggyBankOfferProgressbarWidget::FillEnd {
public:
    explicit FillEnd(PiggyBankOfferProgressbarWidget& widget)
        : widget_(widget), alive_(widget.Watch()) {}
    // The coroutine can finish after the widget is destroyed, so the watch is checked before the
    // reference is used.
    ~FillEnd() {
        if (!alive_.Expired()) {
            widget_.EndFill();
        }
    }
    // A copy would run EndFill a second time, possibly while the fill is still going.
    FillEnd(const FillEnd&) = delete;
    FillEnd& operator=(const FillEnd&) = delete;

private:
    PiggyBankOfferProgressbarWidget& widget_;
    engine::LifetimeWatch alive_;
};

void PiggyBankOfferProgressbarWidget::Describe(engine::Schema<PiggyBankOfferProgressbarWidget>& s) {
    s.Field("progressbar", &PiggyBankOfferProgressbarWidget::progressbar);
    s.Field("progressText", &PiggyBankOfferProgressbarWidget::progressText);
    s.Field("icon", &PiggyBankOfferProgressbarWidget::icon);
    s.Field("purchaseButton", &PiggyBankOfferProgressbarWidget::purchaseButton);
    s.Field("progressSound", &PiggyBankOfferProgressbarWidget::progressSound);
}

void PiggyBankOfferProgressbarWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PiggyBankOfferProgressbarWidget::ConstructNests);
}

void PiggyBankOfferProgressbarWidget::ConstructNests(IZombieNestsCoreFacade& core) {
    core_ = &core;
}

void PiggyBankOfferProgressbarWidget::OnDestroy() {
    tweens_.Kill();
}

// With a capacity of 200, 50 last seen and 120 collected, the bar starts at 0.25 with the text
// 50/200, then runs to 0.6 and ends on 120/200.
engine::Task<void> PiggyBankOfferProgressbarWidget::Setup(ZombieNestsPiggyBankData piggyBank,
                                                          engine::CancellationToken token) {
    // A fill still running from an earlier call would overwrite the starting value set below.
    tweens_.Kill();
    const int capacity = core_ != nullptr ? core_->PiggyBank().GetCapacity(piggyBank.number) : 0;
    if (ProgressBar* bar = progressbar.Get(); bar != nullptr && capacity > 0) {
        bar->DirectValue(static_cast<float>(piggyBank.lastSeenCollectedMutagen) /
                         static_cast<float>(capacity));
    }
    ShowProgress(piggyBank.lastSeenCollectedMutagen, capacity);
    gameObject()->SetActive(true);

    SetButtonInteractable(false);
    // Nothing to animate, so the button is released here, as no FillEnd exists yet. A capacity of
    // zero must also stop here, because Fill divides by it.
    if (piggyBank.collectedMutagen == piggyBank.lastSeenCollectedMutagen || capacity <= 0) {
        SetButtonInteractable(true);
        co_return;
    }
    // Made before the first wait, so that a cancellation during the delay also gives the button
    // back.
    const FillEnd end(*this);
    co_await engine::DelayRealtime(kFillAnimationDelay, token);
    co_await Fill(piggyBank, capacity, token);
}

void PiggyBankOfferProgressbarWidget::EndFill() {
    tweens_.Kill(true);
    // A punch stopped halfway can leave the icon off its normal size, so the scale is set back by
    // hand.
    if (engine::GameObject* mutagen = icon.Get()) {
        mutagen->transform()->SetLocalScale(engine::Vector3::one);
    }
    SetButtonInteractable(true);
}

engine::Task<void> PiggyBankOfferProgressbarWidget::Fill(ZombieNestsPiggyBankData piggyBank,
                                                         int capacity,
                                                         engine::CancellationToken token) {
    tweens_.Kill(true);
    if (engine::GameObject* mutagen = icon.Get()) {
        tweens_.Add(engine::DoPunchScale(*mutagen->transform(), engine::Vector3::one * kIconPunch,
                                         kIconPunchSeconds, 10, 1.0F)
                        .SetLoops(-1, engine::LoopType::Yoyo)
                        .SetUpdate(true)
                        .SetLink(mutagen->Watch()));
    }
    const float total = static_cast<float>(capacity);
    // Shared by the getter and setter lambdas, which the tween keeps; it holds the animated value
    // between steps and starts where Setup left the bar.
    auto fraction =
        std::make_shared<float>(static_cast<float>(piggyBank.lastSeenCollectedMutagen) / total);
    const int collected = piggyBank.collectedMutagen;
    engine::Tween fill =
        engine::TweenManager::Current()
            .To<float>([fraction] { return *fraction; },
                       [this, fraction, capacity, total](const float& value) {
                           *fraction = value;
                           if (ProgressBar* bar = progressbar.Get()) {
                               bar->DirectValue(value);
                           }
                           // Partial units are cut off: at 0.333 of 200 the text reads 66. The cut
                           // can also land one short at the end through float rounding, so
                           // OnComplete writes the exact collected amount.
                           ShowProgress(static_cast<int>(std::trunc(total * value)), capacity);
                           PlayProgressSound();
                       },
                       static_cast<float>(collected) / total, kFillSeconds)
            .SetUpdate(true)
            .SetLink(Watch())
            .OnComplete([this, collected, capacity] { ShowProgress(collected, capacity); });
    tweens_.Add(fill);
    // Waiting here keeps the guard in Setup alive, and with it the button locked, until the tween
    // ends.
    co_await UntilTweenEnds(fill, std::move(token));
}

void PiggyBankOfferProgressbarWidget::ShowProgress(int amount, int capacity) {
    if (engine::Text* text = progressText.Get()) {
        text->SetText(std::to_string(amount) + "/" + std::to_string(capacity));
    }
}

void PiggyBankOfferProgressbarWidget::SetButtonInteractable(bool interactable) {
    if (Button* button = purchaseButton.Get()) {
        button->SetInteractable(interactable, false);
    }
}

void PiggyBankOfferProgressbarWidget::PlayProgressSound() {
    // The frame is recorded only when a sound is really played, so later steps in that same frame
    // return early.
    const std::int64_t frame = engine::Time::FrameCount();
    if (progressSound.empty() || GetSounds() == nullptr || frame == soundFrame_) {
        return;
    }
    soundFrame_ = frame;
    GetSounds()->Play2D(progressSound);
}

}  // namespace game
