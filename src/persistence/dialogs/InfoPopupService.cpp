/*
 * Opens the remote information dialog when the configured message is not empty and differs from
 * the one stored in the main record. Opening stores nothing: until SaveInfoMessageAsViewed runs,
 * each call of TryShowInfoPopup may open the same message again.
 */
#include "persistence/dialogs/InfoPopupService.h"

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "persistence/records/GameSaveDataV2.h"
#include "ui/dialogs/InfoRemoteDialog.h"

namespace game {

InfoPopupService::InfoPopupService(ISaveDataService& saveDataService,
                                   IConfigsService& configsService,
                                   UIManagerProvider& uiManagerProvider)
    : saveDataService_(saveDataService),
      configsService_(configsService),
      uiManagerProvider_(uiManagerProvider) {}

std::string InfoPopupService::GetInfoPopupMessage() {
    return configsService_.RemoteGameConfig().infoPopupMessage;
}

void InfoPopupService::SaveInfoMessageAsViewed() {
    auto record = saveDataService_.LoadData<GameSaveDataV2>();
    // The text itself is stored, not a flag, so a changed message counts as new: with "A" stored
    // and "B" configured, the comparison in TryShowInfoPopup fails and the dialog opens.
    record->displayedInfoMessage = GetInfoPopupMessage();
    saveDataService_.SaveData(record);
}

engine::Task<void> InfoPopupService::TryShowInfoPopup() {
    const std::string message = GetInfoPopupMessage();
    if (message.empty()) {
        co_return;
    }
    const auto record = saveDataService_.LoadData<GameSaveDataV2>();
    if (record->displayedInfoMessage == message) {
        co_return;
    }
    IUIManager* uiManager = uiManagerProvider_.UIManager;
    if (uiManager == nullptr) {
        engine::log::Error("[InfoPopupService] no scene UI manager to open InfoRemoteDialog on");
        co_return;
    }
    co_await uiManager->OpenDialogAsync<InfoRemoteDialog>();
}

}  // namespace game
