/*
 * Runs a board of rotating pieces and decides when it is won. Awake gathers the pieces and Setup
 * resets them and subscribes to their events; each turn then hides the hint, shakes the board and
 * plays a sound, while each lock raises a count. When the count reaches the number of gathered
 * pieces, the dialog is told to complete. The count and the subscriptions are reset together.
 */
#include "minigames/games/circuit/PieceRotatingMinigameWidget.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "minigames/games/MiniGameClips.h"
#include "minigames/games/circuit/CircuitMiniGameDialog.h"
#include "minigames/games/circuit/CircuitWidget.h"

namespace game {

void PieceRotatingMinigameWidget::Describe(engine::Schema<PieceRotatingMinigameWidget>& s) {
    // CircuitBoardTemplate::Read finds the type in a template by this same key, so renaming it
    // here alone would leave that reader with Unknown.
    s.Field("minigameType", &PieceRotatingMinigameWidget::minigameType);
    s.Field("openAnimation", &PieceRotatingMinigameWidget::openAnimation);
    s.Field("circuitConnectedAnimation", &PieceRotatingMinigameWidget::circuitConnectedAnimation);
    s.Field("shakeAnimations", &PieceRotatingMinigameWidget::shakeAnimations);
    s.Field("tutorialHolder", &PieceRotatingMinigameWidget::tutorialHolder);
    s.Field("rotateSound", &PieceRotatingMinigameWidget::rotateSound);
    s.Field("completeSound", &PieceRotatingMinigameWidget::completeSound);
}

void PieceRotatingMinigameWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PieceRotatingMinigameWidget::Construct);
}

void PieceRotatingMinigameWidget::Construct(IUIManager& uiManager) {
    uiManager_ = &uiManager;
}

int PieceRotatingMinigameWidget::PiecesCount() const {
    int count = 0;
    // Inactive pieces are fetched too and then filtered by their own flag, so the result does not
    // depend on whether the board itself is active.
    for (CircuitWidget* piece : gameObject()->GetComponentsInChildren<CircuitWidget>(true)) {
        count += piece->gameObject()->ActiveSelf() ? 1 : 0;
    }
    return count;
}

void PieceRotatingMinigameWidget::Awake() {
    Widget::Awake();
    animationPlayer_ = gameObject()->GetComponent<engine::AnimationPlayer>();
    // The list is taken once, so a piece added or activated later is neither set up nor needed for
    // the win.
    circuitWidgets_ = gameObject()->GetComponentsInChildren<CircuitWidget>(false);
}

void PieceRotatingMinigameWidget::Setup() {
    // Old subscriptions go first; otherwise a second Setup would make each lock count twice.
    Unsubscribe();
    for (CircuitWidget* piece : circuitWidgets_) {
        piece->Setup();
        subscriptions_.emplace_back(piece->OnCompleted, [this] { OnCircuitCompleted(); });
        subscriptions_.emplace_back(piece->OnRotated, [this] { OnCircuitRotated(); });
    }
}

void PieceRotatingMinigameWidget::PlayOpenAnimation() {
    PlayClip(animationPlayer_, openAnimation);
    StartRoutine(ShowTutorialAfterOpen());
}

engine::Routine PieceRotatingMinigameWidget::ShowTutorialAfterOpen() {
    // The hint waits for the length of the open animation, so it does not appear while the board
    // is still coming in.
    co_yield engine::WaitForSeconds(ClipLength(openAnimation));
    if (engine::GameObject* hint = tutorialHolder.Get()) {
        hint->SetActive(true);
    }
}

// Skips the count, so the dialog completes however many pieces are locked; without a dialog the
// call has no effect.
void PieceRotatingMinigameWidget::Complete() {
    if (CircuitMiniGameDialog* dialog = Dialog()) {
        dialog->Complete();
    }
}

void PieceRotatingMinigameWidget::OnCircuitRotated() {
    if (engine::GameObject* hint = tutorialHolder.Get()) {
        hint->SetActive(false);
    }
    // An empty list has no index to draw, so the shake is skipped and only the sound is played.
    if (!shakeAnimations.empty()) {
        PlayClip(
            animationPlayer_,
            shakeAnimations[engine::Random::Range(0, static_cast<int>(shakeAnimations.size()))]);
    }
    PlaySound(rotateSound);
}

void PieceRotatingMinigameWidget::OnCircuitCompleted() {
    ++completedCount_;
    CircuitMiniGameDialog* dialog = Dialog();
    // A piece raises its event once per Setup, so on a board of five the fifth lock matches, and
    // only that one. A board without pieces gets no event and is not won this way.
    if (completedCount_ == static_cast<int>(circuitWidgets_.size()) && dialog != nullptr) {
        dialog->Complete();
    }
    PlayClip(animationPlayer_, circuitConnectedAnimation);
    if (dialog != nullptr) {
        dialog->PlayCircuitConnectedAnimation();
    }
    PlaySound(completeSound);
}

void PieceRotatingMinigameWidget::OnDisable() {
    // Disabling also forgets the progress, and enabling does not subscribe again: the board hears
    // its pieces only after another Setup.
    Unsubscribe();
    Widget::OnDisable();
}

void PieceRotatingMinigameWidget::OnDestroy() {
    Unsubscribe();
    Widget::OnDestroy();
}

void PieceRotatingMinigameWidget::Unsubscribe() {
    completedCount_ = 0;
    subscriptions_.clear();
}

CircuitMiniGameDialog* PieceRotatingMinigameWidget::Dialog() const {
    // Looked up on each call and not kept, so callers must allow for null, which is also the
    // answer before Construct has run.
    return uiManager_ != nullptr ? uiManager_->GetDialog<CircuitMiniGameDialog>() : nullptr;
}

void PieceRotatingMinigameWidget::PlaySound(const std::string& event) const {
    // An empty event name means the board has no sound for that moment, and it is passed over
    // silently, as is a missing sound service.
    if (ISounds* sounds = GetSounds(); sounds != nullptr && !event.empty()) {
        sounds->Play2D(event);
    }
}

}  // namespace game
