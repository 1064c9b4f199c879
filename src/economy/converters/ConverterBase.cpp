/*
 * Gives both kinds of converter their shared access to saved data, objectives, inventory and UI.
 * GetConverterData loads the main record on first use and keeps it in gameSaveData_, which later
 * unforced calls reuse. The objective, inventory and toast helpers ask their services on each call
 * and store nothing.
 */
#include "economy/converters/ConverterBase.h"

#include <algorithm>
#include <utility>

#include "config/records/ConverterConfig.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "ui/dialogs/HarvestingDialogs.h"

namespace game {

ConverterBase::ConverterBase(IConverterFacade& converterFacade,
                             std::shared_ptr<IConverterSkipStrategy> skipStrategy,
                             IInventory& inventory, ISaveDataService& saveDataService,
                             ITimeService& timeService, UIManagerProvider& uiManagerProvider,
                             ICompletedObjectives& objectiveSystem)
    : skipStrategy_(std::move(skipStrategy)),
      converterFacade_(converterFacade),
      inventory_(inventory),
      saveDataService_(saveDataService),
      timeService_(timeService),
      uiManagerProvider_(uiManagerProvider),
      objectiveSystem_(objectiveSystem) {}

void ConverterBase::ReloadMainRecord() {
    gameSaveData_ = saveDataService_.LoadData<GameSaveDataV2>();
}

// The pointer leads into the record held by gameSaveData_. A forced call or ReloadMainRecord
// replaces that record, so fetch the pointer again afterwards instead of keeping it.
ConverterData* ConverterBase::GetConverterData(bool forceUpdate) {
    if (!gameSaveData_ || forceUpdate) {
        ReloadMainRecord();
    }
    auto& records = gameSaveData_->convertersData;
    const std::string identifier = Config().Identifier();
    const auto found = std::find_if(records.begin(), records.end(), [&](const ConverterData& data) {
        return data.identifier == identifier;
    });
    return found != records.end() ? &*found : nullptr;
}

bool ConverterBase::AnyRequiredObjectiveCompleted() {
    const auto& required = Config().requiredObjectives;
    // The empty check is needed because any_of gives false for an empty list, which would lock a
    // converter that has no requirements.
    return required.empty() ||
           std::any_of(required.begin(), required.end(), [this](const std::string& guid) {
               return objectiveSystem_.IsObjectiveCompleted(guid);
           });
}

// A resource the inventory has no entry for counts as 0, so callers need no null check.
int ConverterBase::HeldOf(const std::string& key) {
    const Resource* held = inventory_.GetResource(key);
    return held != nullptr ? held->Amount() : 0;
}

void ConverterBase::ShowCompletedToast(const std::string& sprite, const std::string& title) {
    // Read at the time of the call, as the provider may hold no UI manager; the toast is then
    // dropped, not kept for later.
    IUIManager* uiManager = uiManagerProvider_.UIManager;
    if (uiManager == nullptr) {
        return;
    }
    if (auto* toasts = uiManager->GetDialog<ActionCompletedNotificationDialog>()) {
        toasts->EnqueueNotification({sprite, title, "COMPLETED"});
    }
}

}  // namespace game
