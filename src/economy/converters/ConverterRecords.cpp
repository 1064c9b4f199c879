/*
 * Offers the record lookup, the unlock rule and the completion toast as free functions that take
 * what they need as arguments. ConverterBase has the same three rules as methods, so a change to
 * one of them must be made in both places.
 */
#include "economy/converters/ConverterRecords.h"

#include <algorithm>

#include "config/records/ConverterConfig.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "persistence/records/GameSaveDataV2.h"
#include "ui/dialogs/HarvestingDialogs.h"

namespace game::ConverterRecords {

// The pointer leads into main and is valid no longer than that record and its list entry.
ConverterData* Find(GameSaveDataV2& main, const std::string& identifier) {
    auto& records = main.convertersData;
    const auto found = std::find_if(records.begin(), records.end(), [&](const ConverterData& data) {
        return data.identifier == identifier;
    });
    return found != records.end() ? &*found : nullptr;
}

bool IsUnlocked(const ConverterConfig& config, ICompletedObjectives& objectives) {
    const auto& required = config.requiredObjectives;
    // Without the empty check, any_of would report a converter with no requirements as locked.
    return required.empty() ||
           std::any_of(required.begin(), required.end(), [&](const std::string& guid) {
               return objectives.IsObjectiveCompleted(guid);
           });
}

void ShowCompletedToast(UIManagerProvider& uiManagerProvider, const std::string& sprite,
                        const std::string& title) {
    // Without a UI manager the toast is dropped silently.
    if (uiManagerProvider.UIManager == nullptr) {
        return;
    }
    if (auto* toasts =
            uiManagerProvider.UIManager->GetDialog<ActionCompletedNotificationDialog>()) {
        toasts->EnqueueNotification({sprite, title, "COMPLETED"});
    }
}

}  // namespace game::ConverterRecords
