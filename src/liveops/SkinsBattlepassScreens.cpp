/*
 * Fetches the skins battle pass dialog from the UI manager and opens it on a page, reporting
 * success as a bool so that the caller need not handle exceptions from the lookup.
 */
#include "liveops/SkinsBattlepassScreens.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "liveops/skinspass/ui/SkinsBattlepassDialog.h"

namespace game {

engine::Task<bool> SkinsBattlepassScreens::OpenOnPage(IUIManager& uiManager, int page) {
    SkinsBattlepassDialog* dialog = nullptr;
    try {
        dialog = co_await uiManager.GetDialogAsync<SkinsBattlepassDialog>();
    } catch (const std::exception& error) {
        engine::log::Error(std::string("[SkinsBattlepassScreens] No SkinsBattlepassDialog: ") +
                           error.what());
    }
    // Covers both failures: a lookup that threw leaves dialog null, just like one that returned
    // null.
    if (dialog == nullptr) {
        engine::log::Error("[SkinsBattlepassScreens] The skins battle pass cannot open on page " +
                           std::to_string(page));
        co_return false;
    }
    dialog->OpenOnPage(page);
    co_return true;
}

// Behaves exactly like OpenOnPage.
engine::Task<bool> SkinsBattlepassScreens::OpenOnPageFromShop(IUIManager& uiManager, int page) {
    co_return co_await OpenOnPage(uiManager, page);
}

}  // namespace game
