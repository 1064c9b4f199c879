/*
 * Declares the starters that open the circuit, pipe and wire mini-games from a popup. Each derives
 * from the same base template, instantiated with its own dialog type, and fills in the same hooks,
 * so the base can work with a dialog, a service and a name without knowing the game. Construct
 * hands each starter the UI manager and the mini-games facade, which it holds as plain pointers.
 */
#pragma once

#include "engine/scenefile/Template.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/minigames/IMiniGamesFacade.h"
#include "foundation/contracts/minigames/PieceRotatingMinigameType.h"
#include "minigames/games/BaseModularPopupStartMiniGame.h"
#include "minigames/games/circuit/CircuitMiniGameDialog.h"
#include "minigames/games/pipe/WaterPipeMiniGameDialog.h"
#include "minigames/games/wire/WireMiniGameDialog.h"

namespace game {

class IUIManager;

// Opens the circuit dialog on a board: the scene's one, or one drawn at the first start and
// kept, so every later attempt in the scene plays the same board.
class ModularPopupStartCircuitMiniGame
    : public BaseModularPopupStartMiniGame<CircuitMiniGameDialog> {
public:
    PieceRotatingMinigameType type = PieceRotatingMinigameType::Unknown;
    bool isSpecificPiecesCount = false;
    // A template's own number is what CircuitBoardTemplate::Read counts: its active pieces,
    // leaving out those under inactive nodes.
    int piecesCount = 3;
    engine::AssetRef<engine::Template> prefab;

    static void Describe(engine::Schema<ModularPopupStartCircuitMiniGame>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IUIManager& uiManager, IMiniGamesFacade& miniGamesFacade);

protected:
    CircuitMiniGameDialog* Dialog() const override;
    IMiniGameService* SetMinigame() override;
    void StartMiniGame() override;
    // The literal has static storage, so the returned pointer stays valid; it is typed by hand and
    // does not follow a rename of the class.
    const char* HandlerName() const override { return "ModularPopupStartCircuitMiniGame"; }

private:
    // A board that fails to load ends only this opening.
    engine::Task<void> OpenBoard();

    // Both pointers are borrowed and start out null. The circuit dialog raises its win through the
    // same facade interface, with CircuitBoardMiniGame().Complete().
    IUIManager* uiManager_ = nullptr;
    IMiniGamesFacade* miniGamesFacade_ = nullptr;
};

class ModularPopupStartPipeMiniGame
    : public BaseModularPopupStartMiniGame<WaterPipeMiniGameDialog> {
public:
    // Registers no fields: this starter declares no settings of its own for a scene to fill.
    static void Describe(engine::Schema<ModularPopupStartPipeMiniGame>&) {}
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IUIManager& uiManager, IMiniGamesFacade& miniGamesFacade);

protected:
    WaterPipeMiniGameDialog* Dialog() const override;
    IMiniGameService* SetMinigame() override;
    void StartMiniGame() override;
    const char* HandlerName() const override { return "ModularPopupStartPipeMiniGame"; }

private:
    IUIManager* uiManager_ = nullptr;
    IMiniGamesFacade* miniGamesFacade_ = nullptr;
};

// The Left column shows the `inAmount` plugs, the Right column the `outAmount` ones.
class ModularPopupStartWireMiniGame : public BaseModularPopupStartMiniGame<WireMiniGameDialog> {
public:
    int outAmount = 3;
    int inAmount = 3;

    static void Describe(engine::Schema<ModularPopupStartWireMiniGame>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IUIManager& uiManager, IMiniGamesFacade& miniGamesFacade);

protected:
    WireMiniGameDialog* Dialog() const override;
    IMiniGameService* SetMinigame() override;
    void StartMiniGame() override;
    const char* HandlerName() const override { return "ModularPopupStartWireMiniGame"; }

private:
    IUIManager* uiManager_ = nullptr;
    IMiniGamesFacade* miniGamesFacade_ = nullptr;
};

}  // namespace game
