/*
 * Picks the preview dialog for a kind of skin, gets it from the UI manager and opens it on the
 * skin. Made turns a std::exception from that request into a logged error and a null dialog, so
 * OpenPreview answers false and GetDialogsReady carries on. The UI manager is read from the
 * provider at each call rather than kept, and having none is logged too.
 */
#include "shop/offers/dialogs/skinspass/SkinsBattlepassPreviews.h"

#include <exception>
#include <string>

#include "config/records/SkinConfig.h"
#include "engine/core/Log.h"
#include "engine/di/TypeName.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "shop/offers/dialogs/skinspass/SkinsBattlepassPreviewDialogs.h"

namespace game {
namespace {

template <typename TDialog>
engine::Task<TDialog*> Made(IUIManager& uiManager) {
    TDialog* dialog = nullptr;
    try {
        dialog = co_await uiManager.GetDialogAsync<TDialog>();
    } catch (const std::exception& error) {
        engine::log::Error("[SkinsBattlepassPreviews] No " + engine::TypeName<TDialog>() + ": " +
                           error.what());
    }
    co_return dialog;
}

// True means that the dialog was obtained and its Open was called.
template <typename TDialog>
engine::Task<bool> OpenOn(IUIManager& uiManager, SkinTypeId skin) {
    TDialog* dialog = co_await Made<TDialog>(uiManager);
    if (dialog == nullptr) {
        co_return false;
    }
    dialog->Open(skin);
    co_return true;
}

}  // namespace

SkinsBattlepassPreviews::SkinsBattlepassPreviews(UIManagerProvider& uiManagerProvider)
    : uiManagerProvider_(uiManagerProvider) {}

engine::Task<bool> SkinsBattlepassPreviews::OpenPreview(SkinPreviewKind kind, SkinTypeId skin) {
    // Read once and then passed by reference through the awaits below, so this manager has to stay
    // alive until they finish.
    IUIManager* uiManager = uiManagerProvider_.UIManager;
    if (uiManager == nullptr) {
        engine::log::Error("[SkinsBattlepassPreviews] No UI manager to preview skin " +
                           EnumText(skin) + " on");
        co_return false;
    }
    if (kind == SkinPreviewKind::Premium) {
        co_return co_await OpenOn<SkinsBattlepassPremiumPreviewDialog>(*uiManager, skin);
    }
    co_return co_await OpenOn<SkinsBattlepassFreePreviewDialog>(*uiManager, skin);
}

engine::Task<void> SkinsBattlepassPreviews::GetDialogsReady() {
    IUIManager* uiManager = uiManagerProvider_.UIManager;
    if (uiManager == nullptr) {
        engine::log::Error("[SkinsBattlepassPreviews] No UI manager to make the previews on");
        co_return;
    }
    // One after the other, with the results dropped. If the free dialog fails, Made has logged it
    // and the premium one is still requested.
    co_await Made<SkinsBattlepassFreePreviewDialog>(*uiManager);
    co_await Made<SkinsBattlepassPremiumPreviewDialog>(*uiManager);
}

}  // namespace game
