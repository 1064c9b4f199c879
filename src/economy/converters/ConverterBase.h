#pragma once

#include <memory>
#include <string>

#include "economy/converters/IConverter.h"

namespace game {

class GameSaveDataV2;
class ICompletedObjectives;
class IConverterFacade;
class IConverterSkipStrategy;
class IInventory;
class ISaveDataService;
class ITimeService;
class UIManagerProvider;
struct ConverterData;

// What both kinds of machine share: their collaborators, the held main record with their saved
// record in it, the unlock rule and the completion toast.
class ConverterBase : public IConverter {
public:
    // The first saved record with this converter's identifier, whatever its state; the main
    // record is reloaded first when forced or when none is held. Null when there is none.
    ConverterData* GetConverterData(bool forceUpdate);

protected:
    ConverterBase(IConverterFacade& converterFacade,
                  std::shared_ptr<IConverterSkipStrategy> skipStrategy, IInventory& inventory,
                  ISaveDataService& saveDataService, ITimeService& timeService,
                  UIManagerProvider& uiManagerProvider, ICompletedObjectives& objectiveSystem);

    void ReloadMainRecord();
    // No objectives listed, or any one of them completed.
    bool AnyRequiredObjectiveCompleted();
    int HeldOf(const std::string& key);
    // Queues the "COMPLETED" toast when the scene's UI has the toast dialog.
    void ShowCompletedToast(const std::string& sprite, const std::string& title);

    std::shared_ptr<IConverterSkipStrategy> skipStrategy_;
    IConverterFacade& converterFacade_;
    IInventory& inventory_;
    ISaveDataService& saveDataService_;
    ITimeService& timeService_;
    UIManagerProvider& uiManagerProvider_;
    ICompletedObjectives& objectiveSystem_;
    std::shared_ptr<GameSaveDataV2> gameSaveData_;
    // The ready state was reported in this scene.
    bool isCompleted_ = false;
};

}  // namespace game
