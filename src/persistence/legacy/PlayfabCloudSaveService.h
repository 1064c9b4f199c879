#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/Declarations.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/legacy/IPlayfabClient.h"
#include "persistence/legacy/IPlayfabCloudSaveService.h"
#include "persistence/legacy/IPlayfabSocialService.h"

namespace game {

// A legacy value that does not read as its record.
class LegacyRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the signed-in legacy player's data, stored under the record type names, and pairs each
// converted record with the device's own. A failed read answers the failure, never "no data":
// that answer would mark the account as transferred.
class PlayfabCloudSaveService final : public IPlayfabCloudSaveService {
public:
    static constexpr const char* kMainRecordKey = "GameSaveDataV2";
    // The keys asked for, in this order; "CloudUpdate" is read but not converted.
    static constexpr std::array<const char*, 11> kLegacyKeys{
        "GameSaveDataV2",       "ExpeditionsSaveData", "ShopSaveData",      "BattlepassData",
        "ChallengesSaveDataV2", "GarageSaveData",      "InventorySaveData", "CloudUpdate",
        "TradesSaveData",       "ScavengersSaveData",  "EventsSaveData"};

    using Deps = engine::Deps<ISaveDataService, IPlayfabSocialService, IPlayfabClient>;
    using Contracts = engine::Contracts<IPlayfabCloudSaveService>;

    PlayfabCloudSaveService(ISaveDataService& saveDataService, IPlayfabSocialService& socialService,
                            IPlayfabClient& client);

    // The player's data for all legacy keys.
    void GetUserCloudData(IPlayfabClient::Success<GetUserDataResult> onSuccess,
                          IPlayfabClient::Failure onFailure);
    void IsUserHasData(std::function<void(bool)> onDone, Failure onFailure) override;
    void GetCloudSaves(std::function<void(std::vector<SaveDataResult>)> onDone,
                       Failure onFailure) override;

    // The device's record of T and the legacy one (the device's when the data lacks T).
    // Throws LegacyRecordError when the legacy value does not read as T.
    template <typename T>
    SaveDataResult GetSaveDataResult(const GetUserDataResult& result) {
        return GetSaveDataResult(T::Type(), result);
    }
    SaveDataResult GetSaveDataResult(const SaveRecordType& type, const GetUserDataResult& result);

private:
    // The converted records, in the transfer's order.
    static const std::vector<const SaveRecordType*>& ConvertedTypes();
    void ReadData(std::vector<std::string> keys,
                  IPlayfabClient::Success<GetUserDataResult> onSuccess,
                  IPlayfabClient::Failure onFailure);

    ISaveDataService& saveDataService_;
    IPlayfabSocialService& socialService_;
    IPlayfabClient& client_;
};

}  // namespace game
