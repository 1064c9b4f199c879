#pragma once

#include <utility>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/minigames/IMiniGamesFacade.h"
#include "ui/core/Button.h"
#include "ui/core/Dialog.h"
#include "ui/popups/ICompletable.h"
#include "ui/popups/IMinigameStarter.h"
#include "ui/popups/ModularPopupDisplay.h"
#include "ui/popups/ModularPopupHandler.h"

namespace game {

// Starts a mini-game from the popup's primary button: the popup hides while the game runs and
// comes back when the game's dialog closes without a win. The win is told once per scene load,
// whether the game was won or the starter forced to completion.
template <typename TDialog>
class BaseModularPopupStartMiniGame : public ModularPopupHandler,
                                      public ICompletable,
                                      public IMinigameStarter {
public:
    engine::Event<>& OnComplete() override { return onComplete_; }
    void Complete() override { HandleMiniGameCompleted(); }
    bool IsCompleted() const { return isCompleted_; }

protected:
    // The scene's dialog of the game; none when the UI has no such dialog.
    virtual TDialog* Dialog() const = 0;
    // The game whose win the starter waits for.
    virtual IMiniGameService* SetMinigame() = 0;
    // Starts the game, once the starter is listening.
    virtual void StartMiniGame() = 0;
    virtual const char* HandlerName() const = 0;

    // A game that could not start: the attempt no longer waits for its win or its dialog, and
    // the popup comes back for another try.
    void AbandonAttempt() {
        gameCompleted_.Reset();
        dialogClosing_.Reset();
        if (!isCompleted_) {
            ShowPopup();
        }
    }

    void Awake() override {
        Button* button = PrimaryButton(HandlerName());
        minigame_ = SetMinigame();
        if (button != nullptr) {
            click_ = engine::ScopedSubscription(button->OnClick, [this] { HandleButtonClick(); });
        }
    }

private:
    void HandleButtonClick() {
        if (minigame_ != nullptr) {
            gameCompleted_ = engine::ScopedSubscription(minigame_->OnCompleted(),
                                                        [this] { HandleMiniGameCompleted(); });
        }
        if (TDialog* dialog = Dialog()) {
            dialogClosing_ = engine::ScopedSubscription(dialog->OnBeforeClose,
                                                        [this] { OnMiniGameDialogClosed(); });
        }
        HidePopup();
        StartMiniGame();
    }
    // A won spot offers its popup no more in this scene.
    void HandleMiniGameCompleted() {
        gameCompleted_.Reset();
        if (!std::exchange(isCompleted_, true)) {
            if (ModularPopupDisplay* display = Display()) {
                display->SetEnabled(false);
            }
            onComplete_.Raise();
        }
    }
    void OnMiniGameDialogClosed() {
        gameCompleted_.Reset();
        dialogClosing_.Reset();
        if (!isCompleted_) {
            ShowPopup();
        }
    }

    IMiniGameService* minigame_ = nullptr;
    bool isCompleted_ = false;
    engine::Event<> onComplete_;
    engine::ScopedSubscription click_;
    engine::ScopedSubscription gameCompleted_;
    engine::ScopedSubscription dialogClosing_;
};

}  // namespace game
