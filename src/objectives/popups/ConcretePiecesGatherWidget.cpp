/*
 * Shows how much of a piece set the player owns. Setup reads the amount from the inventory once
 * and passes that number to the piece toggles, the clip choice and the counter, so they agree with
 * each other. Later inventory changes show only after another Setup. Construct must run before
 * Setup, which uses the sounds without a null check.
 */
#include "objectives/popups/ConcretePiecesGatherWidget.h"

#include "config/records/ResourceConfigs.h"

#include <algorithm>
#include <string>

#include "config/records/PieceGatherConfig.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/items/IInventory.h"
#include "objectives/popups/PieceGatherDialog.h"
#include "persistence/records/Resource.h"
#include "ui/core/Button.h"

namespace game {

void ConcretePiecesGatherWidget::Describe(engine::Schema<ConcretePiecesGatherWidget>& s) {
    s.Field("animationPlayer", &ConcretePiecesGatherWidget::animationPlayer);
    s.Field("defaultClip", &ConcretePiecesGatherWidget::defaultClip);
    s.Field("collectedPiecesClips", &ConcretePiecesGatherWidget::collectedPiecesClips);
    s.Field("pieces", &ConcretePiecesGatherWidget::pieces);
    s.Field("lockedPieces", &ConcretePiecesGatherWidget::lockedPieces);
    s.Field("collectedAmountText", &ConcretePiecesGatherWidget::collectedAmountText);
    s.Field("closeButton", &ConcretePiecesGatherWidget::closeButton);
}

void ConcretePiecesGatherWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ConcretePiecesGatherWidget::Construct);
}

void ConcretePiecesGatherWidget::Construct(IInventory& inventory, ISounds& sounds) {
    inventory_ = &inventory;
    sounds_ = &sounds;
}

// The click subscription lives only while the widget is enabled; OnDisable drops it and the next
// enable makes a new one.
void ConcretePiecesGatherWidget::OnEnable() {
    if (Button* button = closeButton.Get()) {
        closeClick_ = engine::ScopedSubscription(button->OnClick, [this] { Close(); });
    }
}

void ConcretePiecesGatherWidget::OnDisable() {
    closeClick_.Reset();
}

// The widget does not close itself but asks the dialog above it in the hierarchy; without such a
// parent the click does nothing.
void ConcretePiecesGatherWidget::Close() {
    if (auto* dialog = gameObject()->GetComponentInParent<PieceGatherDialog>(true)) {
        dialog->Close();
    }
}

// Each missing link, be it the config, its observed resource, the inventory or the inventory's
// entry, counts as 0 pieces instead of failing.
int ConcretePiecesGatherWidget::CollectedAmount() const {
    const ResourceConfig* observed =
        config_ != nullptr ? config_->observableResource.Get() : nullptr;
    Resource* resource = observed != nullptr && inventory_ != nullptr
                             ? inventory_->GetResource(observed->key)
                             : nullptr;
    return resource != nullptr ? resource->Amount() : 0;
}

// The shared pointer keeps the config alive for as long as the widget shows it. The opening sound
// plays in both cases, after the arrival sound if there was one.
void ConcretePiecesGatherWidget::Setup(std::shared_ptr<const PieceGatherConfig> config,
                                       bool showCollectedAnimation) {
    config_ = std::move(config);
    const int collected = CollectedAmount();
    HandleCollectedPieces(collected);
    if (showCollectedAnimation) {
        ShowPieceAnimation(collected);
    } else {
        Play(defaultClip);
    }
    RefreshGatheredAmount(collected);
    sounds_->Play2D(sounds_->Events().suppliesOpen);
}

// Piece i and locked piece i are opposites: with 2 collected of 5, pieces 0 and 1 are on and
// locked pieces 2 to 4 are on. An amount above the number of pieces is capped. The locked list may
// be shorter than the pieces list, and empty references in either are skipped.
void ConcretePiecesGatherWidget::HandleCollectedPieces(int collected) {
    const int shown = std::min(collected, static_cast<int>(pieces.size()));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const bool found = static_cast<int>(i) < shown;
        if (engine::GameObject* piece = pieces[i].Get()) {
            piece->SetActive(found);
        }
        if (i < lockedPieces.size()) {
            if (engine::GameObject* locked = lockedPieces[i].Get()) {
                locked->SetActive(!found);
            }
        }
    }
}

// With nothing collected, or no arrival clips, the resting clip plays and the arrival sound is
// left out.
void ConcretePiecesGatherWidget::ShowPieceAnimation(int collected) {
    if (collected < 1 || collectedPiecesClips.empty()) {
        Play(defaultClip);
        return;
    }
    const int last = static_cast<int>(collectedPiecesClips.size()) - 1;
    // The count is one-based and the list zero-based, so 3 collected plays entry 2. With 5 clips
    // and 9 collected, 8 is clamped to 4 and the last clip plays.
    Play(collectedPiecesClips[static_cast<std::size_t>(std::clamp(collected - 1, 0, last))]);
    sounds_->Play2D(sounds_->Events().supplyCollected);
}

// The count is not capped here, so 7 owned of a target of 5 reads "7/5". Without a config the
// target reads 0.
void ConcretePiecesGatherWidget::RefreshGatheredAmount(int collected) {
    if (engine::Text* text = collectedAmountText.Get()) {
        text->SetText(std::to_string(collected) + "/" +
                      std::to_string(config_ != nullptr ? config_->targetPiecesAmount : 0));
    }
}

void ConcretePiecesGatherWidget::Play(const engine::ClipTransition& clip) {
    // Recorded before the checks, so PlayedClip names the chosen clip even when no player is set
    // or the clip has a problem. The pointer refers to defaultClip or an entry of
    // collectedPiecesClips, so changing that list would leave it dangling.
    playedClip_ = &clip;
    engine::AnimationPlayer* player = animationPlayer.Get();
    if (player == nullptr || !engine::TransitionProblem(clip).empty()) {
        return;
    }
    player->Play(clip, 0.0F, engine::FadeMode::FromStart);
}

}  // namespace game
