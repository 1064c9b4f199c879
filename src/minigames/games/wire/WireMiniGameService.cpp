/*
 * Owns the wire ends of the current game and decides when it is won. Start deals the ends and
 * hands the dialog raw pointers to them, which last until the next Start replaces wires_;
 * OnWireConnected checks the columns when it is told of a link.
 */
#include "minigames/games/wire/WireMiniGameService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "minigames/games/wire/WireMiniGameDialog.h"
#include "minigames/games/wire/WireMiniGameFactory.h"

namespace game {
namespace {

// A column without ends could never be linked, and the game never won.
int AtLeastOne(int count, const char* column) {
    if (count > 0) {
        return count;
    }
    engine::log::Error("[WireMiniGameService] " + std::string(column) + " wire count " +
                       std::to_string(count) + " raised to 1");
    return 1;
}

}  // namespace

void WireMiniGameService::Start(int leftCount, int rightCount) {
    wires_ = wireMiniGameFactory_.CreateWireData(AtLeastOne(leftCount, "Left"),
                                                 AtLeastOne(rightCount, "Right"));
    won_ = false;
    IUIManager* ui = uiManagerProvider_.UIManager;
    WireMiniGameDialog* dialog = ui != nullptr ? ui->GetDialog<WireMiniGameDialog>() : nullptr;
    if (dialog == nullptr) {
        engine::log::Error("[WireMiniGameService] the scene has no WireMiniGameDialog");
        return;
    }
    std::vector<WireConnector*> ends;
    for (const std::unique_ptr<WireConnector>& end : wires_) {
        ends.push_back(end.get());
    }
    dialog->Open(ends);
}

bool WireMiniGameService::ColumnLinked(WireAlignment alignment) const {
    // Ends of the other column pass unchecked, so a column without ends would count as linked.
    return std::all_of(wires_.begin(), wires_.end(), [alignment](const auto& end) {
        return end->Alignment() != alignment || end->IsConnected();
    });
}

void WireMiniGameService::OnWireConnected() {
    // One full column is enough: with 2 Left and 4 Right ends the second link fills Left and wins,
    // leaving two Right ends free.
    if (won_ || !(ColumnLinked(WireAlignment::Left) || ColumnLinked(WireAlignment::Right))) {
        return;
    }
    // Set before the dialog and the listeners run, so a further call can't report the win twice.
    won_ = true;
    IUIManager* ui = uiManagerProvider_.UIManager;
    if (WireMiniGameDialog* dialog =
            ui != nullptr ? ui->GetDialog<WireMiniGameDialog>() : nullptr) {
        dialog->Complete();
    }
    completed_.Raise();
}

}  // namespace game
