/*
 * Connects three popup buttons to their mini-games. Injection fills the UI manager and facade, and
 * has to come before the base's Awake, which asks SetMinigame for the service whose win it will
 * await. On a click the base subscribes to the win and the dialog's closing, hides the popup and
 * calls StartMiniGame. The pipe and wire starters then start their service directly, while the
 * circuit starter first obtains a board, possibly over several frames. A start that fails calls
 * AbandonAttempt to bring the popup back.
 */
#include "minigames/games/ModularPopupStartMiniGames.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/ValueTypeSchemas.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game {

void ModularPopupStartCircuitMiniGame::Describe(
    engine::Schema<ModularPopupStartCircuitMiniGame>& s) {
    s.Field("type", &ModularPopupStartCircuitMiniGame::type);
    s.Field("isSpecificPiecesCount", &ModularPopupStartCircuitMiniGame::isSpecificPiecesCount);
    s.Field("piecesCount", &ModularPopupStartCircuitMiniGame::piecesCount);
    s.Field("prefab", &ModularPopupStartCircuitMiniGame::prefab);
}

void ModularPopupStartCircuitMiniGame::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ModularPopupStartCircuitMiniGame::Construct);
}

// Injection comes after construction, so the two are kept as pointers that stay null until this
// runs. Both are set together, and the component owns neither.
void ModularPopupStartCircuitMiniGame::Construct(IUIManager& uiManager,
                                                 IMiniGamesFacade& miniGamesFacade) {
    uiManager_ = &uiManager;
    miniGamesFacade_ = &miniGamesFacade;
}

// Looked up on each call and not cached, so the answer follows whatever dialog the UI manager has
// at that moment.
CircuitMiniGameDialog* ModularPopupStartCircuitMiniGame::Dialog() const {
    return uiManager_ != nullptr ? uiManager_->GetDialog<CircuitMiniGameDialog>() : nullptr;
}

// Null before injection; the base then skips the win subscription.
IMiniGameService* ModularPopupStartCircuitMiniGame::SetMinigame() {
    return miniGamesFacade_ != nullptr ? &miniGamesFacade_->CircuitBoardMiniGame() : nullptr;
}

void ModularPopupStartCircuitMiniGame::StartMiniGame() {
    // Nobody awaits this task, so OpenBoard itself has to catch a failed board draw and restore
    // the popup.
    OpenBoard().Forget();
}

// Uses the board set in prefab, or draws one and then opens the dialog with it. The component may
// be destroyed while the draw is pending, so every path after the wait checks that it still exists
// before touching a member.
engine::Task<void> ModularPopupStartCircuitMiniGame::OpenBoard() {
    const engine::Ref<ModularPopupStartCircuitMiniGame> self(this);
    if (prefab.Shared() == nullptr && miniGamesFacade_ != nullptr) {
        // piecesCount counts only when isSpecificPiecesCount is set: a value of 5 then asks for
        // five-piece boards, and otherwise any size will do.
        const std::optional<int> count =
            isSpecificPiecesCount ? std::optional<int>(piecesCount) : std::nullopt;
        std::shared_ptr<const engine::Template> board;
        try {
            board = co_await miniGamesFacade_->Assets().GetRandomCircuitBoardPrefab(type, count);
        } catch (const std::exception& error) {
            // The error handler goes through the checked pointer, because the draw can fail after
            // the starter is gone. In that case there is no popup left to restore.
            if (ModularPopupStartCircuitMiniGame* live = self.Get()) {
                engine::log::Error("[ModularPopupStartCircuitMiniGame] " +
                                   live->gameObject()->Name() +
                                   ": no circuit board to play: " + error.what());
                live->AbandonAttempt();
            }
            co_return;
        }
        // The dialog lookup and the write to prefab below both use this object, so a destroyed
        // starter has to leave here.
        if (self.Get() == nullptr) {
            co_return;
        }
        // Keeping the drawn board means a retry after closing the dialog without a win gets the
        // same board, with no second draw.
        prefab = engine::AssetRef<engine::Template>("circuitBoard", std::move(board));
    }
    // Looked up after the wait, so a dialog that disappeared during loading is not used.
    if (CircuitMiniGameDialog* dialog = Dialog()) {
        dialog->Open(prefab.Shared()).Forget();
    } else {
        engine::log::Error("[ModularPopupStartCircuitMiniGame] " + gameObject()->Name() +
                           ": the scene has no CircuitMiniGameDialog");
        AbandonAttempt();
    }
}

void ModularPopupStartPipeMiniGame::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ModularPopupStartPipeMiniGame::Construct);
}

void ModularPopupStartPipeMiniGame::Construct(IUIManager& uiManager,
                                              IMiniGamesFacade& miniGamesFacade) {
    uiManager_ = &uiManager;
    miniGamesFacade_ = &miniGamesFacade;
}

WaterPipeMiniGameDialog* ModularPopupStartPipeMiniGame::Dialog() const {
    return uiManager_ != nullptr ? uiManager_->GetDialog<WaterPipeMiniGameDialog>() : nullptr;
}

IMiniGameService* ModularPopupStartPipeMiniGame::SetMinigame() {
    return miniGamesFacade_ != nullptr ? &miniGamesFacade_->WaterPipeMiniGame() : nullptr;
}

void ModularPopupStartPipeMiniGame::StartMiniGame() {
    // Checked before the game starts: the base brings the popup back when the dialog closes, and
    // without a dialog that event would never come. The popup is already hidden by now, so
    // AbandonAttempt has to show it again.
    if (Dialog() == nullptr) {
        engine::log::Error("[ModularPopupStartPipeMiniGame] " + gameObject()->Name() +
                           ": the scene has no WaterPipeMiniGameDialog");
        AbandonAttempt();
        return;
    }
    if (miniGamesFacade_ != nullptr) {
        // The service is started without opening the dialog here, unlike the circuit starter,
        // which opens its dialog itself.
        miniGamesFacade_->WaterPipeMiniGame().Start();
    }
}

void ModularPopupStartWireMiniGame::Describe(engine::Schema<ModularPopupStartWireMiniGame>& s) {
    s.Field("outAmount", &ModularPopupStartWireMiniGame::outAmount);
    s.Field("inAmount", &ModularPopupStartWireMiniGame::inAmount);
}

void ModularPopupStartWireMiniGame::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ModularPopupStartWireMiniGame::Construct);
}

void ModularPopupStartWireMiniGame::Construct(IUIManager& uiManager,
                                              IMiniGamesFacade& miniGamesFacade) {
    uiManager_ = &uiManager;
    miniGamesFacade_ = &miniGamesFacade;
}

WireMiniGameDialog* ModularPopupStartWireMiniGame::Dialog() const {
    return uiManager_ != nullptr ? uiManager_->GetDialog<WireMiniGameDialog>() : nullptr;
}

IMiniGameService* ModularPopupStartWireMiniGame::SetMinigame() {
    return miniGamesFacade_ != nullptr ? &miniGamesFacade_->WireMiniGame() : nullptr;
}

// Follows the same order as the pipe starter: the dialog has to exist before the service starts,
// or the popup would stay hidden with no closing event to wait for.
void ModularPopupStartWireMiniGame::StartMiniGame() {
    if (Dialog() == nullptr) {
        engine::log::Error("[ModularPopupStartWireMiniGame] " + gameObject()->Name() +
                           ": the scene has no WireMiniGameDialog");
        AbandonAttempt();
        return;
    }
    if (miniGamesFacade_ != nullptr) {
        // The in amount is passed first, the reverse of the order in which Describe lists the two
        // fields.
        miniGamesFacade_->WireMiniGame().Start(inAmount, outAmount);
    }
}

}  // namespace game
