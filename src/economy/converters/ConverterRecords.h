#pragma once

#include <string>

namespace game {

class GameSaveDataV2;
struct ConverterData;
class UIManagerProvider;
class ConverterConfig;
class ICompletedObjectives;

namespace ConverterRecords {

// The first saved record with the identifier, whatever its state; null when none.
ConverterData* Find(GameSaveDataV2& main, const std::string& identifier);
// No objectives listed, or any one of them completed.
bool IsUnlocked(const ConverterConfig& config, ICompletedObjectives& objectives);
// Queues the "COMPLETED" toast when the scene's UI has the toast dialog.
void ShowCompletedToast(UIManagerProvider& uiManagerProvider, const std::string& sprite,
                        const std::string& title);

}  // namespace ConverterRecords
}  // namespace game
