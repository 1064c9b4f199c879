/*
 * Refreshes the panel by letting the base dialog update first, then reading the producer's limit
 * state to pick the indicators and the shrink animation. The pose reached is kept in isShrinked_
 * and goes into the choice made at the next refresh.
 */
#include "economy/producers/SmallProduceDialog.h"

#include <string>

#include "economy/producers/Produce.h"
#include "economy/ui/ProduceShrink.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/controls/ProgressBar.h"

namespace game {

void SmallProduceDialog::Describe(engine::Schema<SmallProduceDialog>& s) {
    DescribeProduceDialog(s);
    s.Field("fullLabel", &SmallProduceDialog::fullLabel);
    s.Field("producedCountObject", &SmallProduceDialog::producedCountObject);
    s.Field("animation", &SmallProduceDialog::animation);
    s.Field("unshrinkClip", &SmallProduceDialog::unshrinkClip);
    s.Field("shrinkClip", &SmallProduceDialog::shrinkClip);
    s.Field("shrinkedClip", &SmallProduceDialog::shrinkedClip);
}

void SmallProduceDialog::Refresh() {
    ProduceDialog::Refresh();
    Produce* produce = ProduceReference();
    // With no producer the labels, the pose and the flag stay as the last refresh left them.
    if (produce == nullptr) {
        return;
    }
    const bool full = produce->IsLimitReached();
    ProduceShrink::ShowIndicators(fullLabel.Get(), producedCountObject.Get(), full,
                                  GetProducedCount());
    // Built anew at each use from pointers to this dialog's clips, so the pose has to be
    // remembered in the member.
    const ProduceShrink shrink{animation.Get(), &unshrinkClip, &shrinkClip, &shrinkedClip};
    isShrinked_ = shrink.Choose(full, isShrinked_);
}

std::string SmallProduceDialog::GetProducedCountString() {
    return std::to_string(GetProducedCount());
}

void SmallProduceDialog::OnDisable() {
    ProduceDialog::OnDisable();
    const ProduceShrink shrink{animation.Get(), &unshrinkClip, &shrinkClip, &shrinkedClip};
    // Pose and flag change together, because the next Refresh hands the flag to Choose.
    shrink.Play(&shrinkedClip);
    isShrinked_ = true;
}

}  // namespace game
