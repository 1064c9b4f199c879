#pragma once

#include <functional>
#include <string>
#include <vector>

#include "persistence/legacy/SaveDataResult.h"

namespace game {

// Reads a signed-in player's progress from the legacy cloud and turns it into save records.
// Nothing here writes records. Every request answers exactly once: with its result, or with
// the failure's message when the read or a conversion failed.
class IPlayfabCloudSaveService {
public:
    using Failure = std::function<void(const std::string& errorMessage)>;

    virtual ~IPlayfabCloudSaveService() = default;
    // Whether the legacy cloud holds the main record for the player.
    virtual void IsUserHasData(std::function<void(bool)> onDone, Failure onFailure) = 0;
    // One pair per converted record type, in the transfer's order (ten entries).
    virtual void GetCloudSaves(std::function<void(std::vector<SaveDataResult>)> onDone,
                               Failure onFailure) = 0;
};

}  // namespace game
