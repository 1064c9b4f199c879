#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/IConfigsService.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/states/IGameStateMachine.h"
#include "foundation/states/StateContracts.h"
#include "persistence/legacy/CloudSaveResult.h"
#include "persistence/legacy/IPlayfabCloudSaveService.h"
#include "persistence/legacy/IPlayfabSocialService.h"

namespace game {

// The one-time transfer of a linked account's progress from the legacy cloud. The device keeps
// its records when the legacy cloud holds less play time, or by the player's choice; either way
// the main record is marked transferred and the uploads that follow carry the mark into the
// account. When the legacy cloud cannot be reached or read, the device's records go up unmarked,
// so a later start tries again.
class TransferDataToNakamaState : public IState, public IEnter {
public:
    using Deps = engine::Deps<IGameStateMachine, IPlayfabSocialService, ISaveDataService,
                              IPlayfabCloudSaveService, IConfigsService>;

    TransferDataToNakamaState(IGameStateMachine& stateMachine, IPlayfabSocialService& socialService,
                              ISaveDataService& saveDataService,
                              IPlayfabCloudSaveService& cloudSaveService,
                              IConfigsService& configsService);

    void Enter() override;

private:
    using Self = std::shared_ptr<IState>;

    void OnLogin(const Self& self, CloudSaveResult result);
    void OnUserData(const Self& self, bool hasData);
    void OnCloudSaves(const Self& self, std::vector<SaveDataResult> results);
    void OfferLegacyConflict(const Self& self, std::int64_t localPlaytime,
                             std::int64_t legacyPlaytime);
    void KeepLocal();
    void TakeLegacyRecords();
    void GiveUp(const std::string& reason);
    IPlayfabCloudSaveService::Failure FailureHandler(const Self& self);

    IGameStateMachine& stateMachine_;
    IPlayfabSocialService& socialService_;
    ISaveDataService& saveDataService_;
    IPlayfabCloudSaveService& cloudSaveService_;
    IConfigsService& configsService_;
    std::vector<SaveDataResult> results_;
};

}  // namespace game
