/*
 * Asks the legacy cloud for a set of keys and turns the text values that come back into typed
 * records, each paired with the device's record of the same type. The cloud reads go through
 * ReadData, which takes the player id from the social service at the moment of the call, so a
 * login has to succeed first. Results arrive through callbacks, and the one in GetCloudSaves uses
 * this object, which must therefore outlive the request.
 */
#include "persistence/legacy/PlayfabCloudSaveService.h"

#include "engine/core/Log.h"
#include "persistence/records/BattlepassData.h"
#include "persistence/records/ChallengesSaveDataV2.h"
#include "persistence/records/EventsSaveData.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/GarageSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ScavengersSaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "persistence/records/TradesSaveData.h"

namespace game {

PlayfabCloudSaveService::PlayfabCloudSaveService(ISaveDataService& saveDataService,
                                                 IPlayfabSocialService& socialService,
                                                 IPlayfabClient& client)
    : saveDataService_(saveDataService), socialService_(socialService), client_(client) {}

// Sets the order of the pairs GetCloudSaves delivers, which is not the order of kLegacyKeys: the
// shop is second here and third there. A type added here also needs its key in kLegacyKeys;
// otherwise its value is not asked for and the device's record ends up on both sides of the pair.
const std::vector<const SaveRecordType*>& PlayfabCloudSaveService::ConvertedTypes() {
    static const std::vector<const SaveRecordType*> types{
        &GameSaveDataV2::Type(),    &ShopSaveData::Type(),         &ExpeditionsSaveData::Type(),
        &BattlepassData::Type(),    &ChallengesSaveDataV2::Type(), &GarageSaveData::Type(),
        &InventorySaveData::Type(), &TradesSaveData::Type(),       &ScavengersSaveData::Type(),
        &EventsSaveData::Type(),
    };
    return types;
}

void PlayfabCloudSaveService::ReadData(std::vector<std::string> keys,
                                       IPlayfabClient::Success<GetUserDataResult> onSuccess,
                                       IPlayfabClient::Failure onFailure) {
    GetUserDataRequest request;
    request.PlayFabId = socialService_.PlayfabId();
    request.Keys = std::move(keys);
    client_.GetUserData(request, std::move(onSuccess), std::move(onFailure));
}

void PlayfabCloudSaveService::GetUserCloudData(IPlayfabClient::Success<GetUserDataResult> onSuccess,
                                               IPlayfabClient::Failure onFailure) {
    ReadData({kLegacyKeys.begin(), kLegacyKeys.end()}, std::move(onSuccess), std::move(onFailure));
}

// Presence of the main record's key is the whole answer. The value is not parsed, so one that does
// not read still counts as data.
void PlayfabCloudSaveService::IsUserHasData(std::function<void(bool)> onDone, Failure onFailure) {
    ReadData(
        {kMainRecordKey},
        [onDone](const GetUserDataResult& result) { onDone(result.Data.contains(kMainRecordKey)); },
        [onFailure](const PlayfabError& error) {
            engine::log::Error("Failed to check if user exists:" + error.ErrorMessage);
            onFailure(error.ErrorMessage);
        });
}

void PlayfabCloudSaveService::GetCloudSaves(std::function<void(std::vector<SaveDataResult>)> onDone,
                                            Failure onFailure) {
    const auto fail = [onFailure](const std::string& message) {
        engine::log::Error("Failed to get cloud saves:" + message);
        onFailure(message);
    };
    GetUserCloudData(
        [this, onDone, fail](const GetUserDataResult& result) {
            std::vector<SaveDataResult> results;
            // One unreadable value fails the whole batch: if the third type throws, the two pairs
            // already built are dropped and only the failure is reported.
            try {
                for (const SaveRecordType* type : ConvertedTypes()) {
                    results.push_back(GetSaveDataResult(*type, result));
                }
            } catch (const LegacyRecordError& error) {
                fail(error.what());
                return;
            }
            // Kept outside the try block, so an exception from the caller's own callback is not
            // taken for an unreadable record.
            onDone(std::move(results));
        },
        [fail](const PlayfabError& error) { fail(error.ErrorMessage); });
}

SaveDataResult PlayfabCloudSaveService::GetSaveDataResult(const SaveRecordType& type,
                                                          const GetUserDataResult& result) {
    SaveDataResult pair;
    pair.localData = saveDataService_.LoadData(type);
    const auto legacy = result.Data.find(type.Key());
    if (legacy == result.Data.end()) {
        // Both sides point to the same object here, so a change made through one shows in the
        // other.
        pair.cloudData = pair.localData;
        return pair;
    }
    pair.cloudData = type.Create();
    const engine::ReadResult read = type.Read(legacy->second.Value, *pair.cloudData);
    if (!read.Ok()) {
        throw LegacyRecordError("The legacy value of " + type.Key() +
                                " does not read as its record: " + read.error);
    }
    return pair;
}

}  // namespace game
