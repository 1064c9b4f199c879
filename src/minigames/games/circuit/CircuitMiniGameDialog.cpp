/*
 * Runs one opening of the circuit screen from board creation to the reported win. Both Open
 * overloads end in Show, which removes the earlier board, makes a new one from the remembered
 * template or the random factory, places it under the dialog and only then opens the dialog. When
 * the board is won it calls Complete, which plays the closing sequence as a routine.
 */
#include "minigames/games/circuit/CircuitMiniGameDialog.h"

#include <exception>
#include <utility>

#include "assets/IAssets.h"
#include "assets/factories/IUiFactory.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scenefile/Template.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/minigames/IMiniGamesFacade.h"
#include "minigames/games/MiniGameClips.h"
#include "minigames/games/circuit/PieceRotatingMinigameWidget.h"
#include "ui/core/Button.h"

namespace game {

void CircuitMiniGameDialog::Describe(engine::Schema<CircuitMiniGameDialog>& s) {
    // The cast turns the pointer to an inherited member into one of this class, the type the other
    // fields have, so the schema sees a single owner type.
    s.Field("closeButton", static_cast<engine::Ref<Button> CircuitMiniGameDialog::*>(
                               &CircuitMiniGameDialog::closeButton));
    s.Field("completedWindow", &CircuitMiniGameDialog::completedWindow);
    s.Field("completedWindowAnimator", &CircuitMiniGameDialog::completedWindowAnimator);
    s.Field("completedWindowAnimation", &CircuitMiniGameDialog::completedWindowAnimation);
    s.Field("closeAnimation", &CircuitMiniGameDialog::closeAnimation);
    s.Field("circuitConnectedAnimation", &CircuitMiniGameDialog::circuitConnectedAnimation);
}

void CircuitMiniGameDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CircuitMiniGameDialog::Construct);
}

void CircuitMiniGameDialog::Construct(IUiFactory& uiFactory, IAssets& assets,
                                      IMiniGamesFacade& miniGamesFacade) {
    uiFactory_ = &uiFactory;
    assets_ = &assets;
    miniGamesFacade_ = &miniGamesFacade;
}

void CircuitMiniGameDialog::OnInit() {
    animationPlayer_ = GetComponent<engine::AnimationPlayer>();
}

engine::Task<void> CircuitMiniGameDialog::Open(PieceRotatingMinigameType type) {
    type_ = type;
    return Show();
}

engine::Task<void> CircuitMiniGameDialog::Open(std::shared_ptr<const engine::Template> board) {
    // A null board is refused before any state changes: the template remembered earlier and the
    // board now shown both stay.
    if (board == nullptr) {
        engine::log::Error("[CircuitMiniGameDialog] " + Name() + " was given no board");
        return engine::CompletedTask();
    }
    template_ = std::move(board);
    return Show();
}

PieceRotatingMinigameWidget* CircuitMiniGameDialog::Board() const {
    return board_.Get();
}

engine::Task<void> CircuitMiniGameDialog::Show() {
    // The dialog can be destroyed while the factory is awaited, so after the wait its members are
    // reached only through this reference, not through this.
    const engine::Ref<CircuitMiniGameDialog> self(this);
    if (engine::GameObject* window = completedWindow.Get()) {
        window->SetActive(false);
    }
    if (PieceRotatingMinigameWidget* earlier = board_.Get()) {
        earlier->gameObject()->Destroy();
    }
    // Board() returns null from here until the new board is ready, and stays null if making it
    // fails.
    board_ = {};
    PieceRotatingMinigameWidget* board = nullptr;
    // A remembered template wins over the type: after Open(board), a later Open(type) shows
    // another copy of that board and does not use the type.
    if (template_ != nullptr && assets_ != nullptr) {
        board = assets_->Instantiate<PieceRotatingMinigameWidget>(*template_);
        if (board == nullptr) {
            engine::log::Error("[CircuitMiniGameDialog] " + template_->Source() +
                               " holds no PieceRotatingMinigameWidget");
        }
    } else if (uiFactory_ != nullptr) {
        // A failed creation is logged and leaves the board null, so the task ends normally below
        // with the dialog not opened by it.
        try {
            board = co_await uiFactory_->CreateRandomCircuitBoard(type_);
        } catch (const std::exception& error) {
            engine::log::Error(std::string("[CircuitMiniGameDialog] no board to show: ") +
                               error.what());
        }
    }
    CircuitMiniGameDialog* live = self.Get();
    if (live == nullptr) {
        // The new board has no parent yet, so with its dialog gone it must be destroyed here or it
        // would stay behind in the scene.
        if (board != nullptr) {
            board->gameObject()->Destroy();
        }
        co_return;
    }
    if (board == nullptr) {
        co_return;
    }
    live->board_ = engine::Ref<PieceRotatingMinigameWidget>(board);
    engine::Transform* placed = board->transform();
    placed->SetParent(live->transform(), false);
    placed->SetLocalPosition(engine::Vector3::zero);
    placed->SetLocalRotation(engine::Quaternion::identity);
    placed->SetLocalScale(engine::Vector3::one);
    // Setup walks the pieces the board gathered in its Awake, so it has to come after the board is
    // instantiated.
    board->Setup();
    board->PlayOpenAnimation();
    if (engine::GameObject* window = live->completedWindow.Get()) {
        // The board was just added as a child, so the completed window moves behind it in sibling
        // order again, which lets it be drawn on top.
        window->transform()->SetAsLastSibling();
    }
    live->Dialog::Open();
}

void CircuitMiniGameDialog::Complete() {
    StartRoutine(Completion());
}

engine::Routine CircuitMiniGameDialog::Completion() {
    // Each helper starts its animation and returns the seconds to wait, so the window has its time
    // before the close animation begins.
    co_yield engine::WaitForSeconds(ShowCompletedWindow(
        completedWindow.Get(), completedWindowAnimator.Get(), completedWindowAnimation));
    co_yield engine::WaitForSeconds(PlayForLength(animationPlayer_, closeAnimation));
    if (miniGamesFacade_ != nullptr) {
        // The win is raised before Close, so its listeners run while the dialog is still open.
        miniGamesFacade_->CircuitBoardMiniGame().Complete();
    }
    Close();
}

void CircuitMiniGameDialog::PlayCircuitConnectedAnimation() {
    PlayClip(animationPlayer_, circuitConnectedAnimation);
}

}  // namespace game
