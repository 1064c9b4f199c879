/*
 * Wires the rating dialog's buttons and turns its two shines. Injection runs Construct, which
 * stores the rating service, connects the buttons and records each shine's starting angle; Process
 * then derives the angles from one shared clock.
 */
#include "platform/ui/RateUpDialog.h"

#include <cmath>

#include "engine/di/Instantiator.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/scenes/ISceneService.h"
#include "ui/core/Button.h"

namespace game {

void RateUpDialog::Describe(engine::Schema<RateUpDialog>& s) {
    s.Field("yesButton", &RateUpDialog::yesButton);
    s.Field("noButton", &RateUpDialog::noButton);
    s.Field("shineRect", &RateUpDialog::shineRect);
    s.Field("backlitShineRect", &RateUpDialog::backlitShineRect);
    s.Field("shineRotationSpeed", &RateUpDialog::shineRotationSpeed);
}

void RateUpDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RateUpDialog::Construct);
}

void RateUpDialog::Construct(ISceneService& sceneService, IVantrelWrapper& vantrel) {
    vantrel_ = &vantrel;
    // Dropping earlier connections first lets Construct run again without one click calling a
    // handler twice.
    connections_.Clear();
    if (Button* yes = yesButton.Get()) {
        connections_.Add(yes->OnClick, [this] { OnYesClicked(); });
    }
    if (Button* no = noButton.Get()) {
        connections_.Add(no->OnClick, [this] { OnNoClicked(); });
    }
    connections_.Add(sceneService.OnSceneChangeStarted(), [this] { connections_.Clear(); });
    StartShine();
}

void RateUpDialog::StartShine() {
    shines_.clear();
    shineTime_ = 0.0;
    // The negated comparison rejects NaN as well as zero and negatives, and isfinite rejects
    // infinity. TurnShine divides by this period, so with a bad value the list stays empty and the
    // shines stand still.
    if (!(shineRotationSpeed > 0.0F) || !std::isfinite(shineRotationSpeed)) {
        return;
    }
    const float periods[] = {shineRotationSpeed, 2.0F * shineRotationSpeed};
    const engine::Ref<engine::RectTransform> rects[] = {shineRect, backlitShineRect};
    for (int i = 0; i < 2; ++i) {
        // An unset rect is skipped, so the list holds zero to two entries.
        if (engine::RectTransform* rect = rects[i].Get()) {
            shines_.push_back({rects[i], rect->LocalEulerAngles().z, periods[i]});
        }
    }
}

// Linear from the starting angle to a full turn, then again from the start.
void RateUpDialog::TurnShine(Shine& shine) const {
    engine::RectTransform* rect = shine.rect.Get();
    if (rect == nullptr) {
        return;
    }
    // With a start of 90, a period of 30 and a clock of 37.5, the remainder is 7.5, the share 0.25
    // and the angle 90 + 0.25 * 270 = 157.5.
    const double share = std::fmod(shineTime_, shine.period) / shine.period;
    const float angle = shine.startAngle + static_cast<float>(share) * (360.0F - shine.startAngle);
    // Reads the current angles first so that x and y keep their values.
    engine::Vector3 euler = rect->LocalEulerAngles();
    euler.z = angle;
    rect->SetLocalEulerAngles(euler);
}

void RateUpDialog::Process(float deltaTime) {
    Dialog::Process(deltaTime);
    // Uses unscaled time, not deltaTime, so slowing or pausing game time does not affect the
    // shine.
    shineTime_ += engine::Time::UnscaledDeltaTime();
    for (Shine& shine : shines_) {
        TurnShine(shine);
    }
}

void RateUpDialog::OnYesClicked() {
    // The pointer is null until Construct has run; the dialog still closes in that case.
    if (vantrel_ != nullptr) {
        vantrel_->ShowRatePopup();
    }
    Close();
}

void RateUpDialog::OnNoClicked() {
    Close();
}

}  // namespace game
