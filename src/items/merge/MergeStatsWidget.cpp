/*
 * Shows one old-to-new stat comparison and plays its reveal clip. Setup does the whole job in one
 * call: it writes the texts, activates the object, rebuilds the layout and then starts the clip or
 * jumps to its end.
 */
#include "items/merge/MergeStatsWidget.h"

#include "engine/animation/AnimationState.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/utils/NumberText.h"
#include "items/equipment/EquipmentMergeStats.h"

namespace game {

void MergeStatsWidget::Describe(engine::Schema<MergeStatsWidget>& s) {
    s.Field("headerText", &MergeStatsWidget::headerText);
    s.Field("oldValueText", &MergeStatsWidget::oldValueText);
    s.Field("newValueText", &MergeStatsWidget::newValueText);
    s.Field("showClip", &MergeStatsWidget::showClip);
    s.Field("animationPlayer", &MergeStatsWidget::animationPlayer);
}

// Null hides the line. Otherwise the stats are read during this call and not kept, so the caller
// may pass a local object.
void MergeStatsWidget::Setup(const IMergeStats* stats, bool instant) {
    if (stats == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Text* header = headerText.Get()) {
        header->SetText(stats->Header());
    }
    if (engine::Text* old = oldValueText.Get()) {
        old->SetText(Extensions::ToPrettyNumber(stats->OldValue(), kCompactFrom));
    }
    if (engine::Text* now = newValueText.Get()) {
        now->SetText(Extensions::ToPrettyNumber(stats->NewValue(), kCompactFrom));
    }
    gameObject()->SetActive(true);
    // The new texts can change the line's size, so the layout is rebuilt now, before the clip
    // starts.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    engine::LegacyAnimation* player = animationPlayer.Get();
    const engine::AnimationClip* clip = showClip.Get();
    if (player == nullptr || clip == nullptr) {
        return;
    }
    // Stopping first makes a clip that is still running from an earlier call start over.
    player->Stop();
    player->Play(clip->name);
    if (instant) {
        if (engine::AnimationState* state = player->State(clip->name)) {
            // Normalized time runs from 0 to 1, so 1.0 is the clip's end whatever its length.
            state->SetNormalizedTime(1.0F);
        }
        player->Stop();
    }
}

}  // namespace game
