/*
 * Holds the shown compasses in a map keyed by GUID and shares their ownership with whoever asks
 * for them. Adding refuses null and duplicates, and lookups report a missing compass by returning
 * null.
 */
#include "world/compass/CompassRepository.h"

#include "engine/core/Log.h"
#include "world/compass/CompassModel.h"

namespace game {

ICompassRepository::~ICompassRepository() = default;
CompassRepository::~CompassRepository() = default;

void CompassRepository::AddCompass(std::shared_ptr<CompassModel> compass) {
    if (compass == nullptr) {
        return;
    }
    // The string belongs to the model, not to the pointer, so the reference stays valid when the
    // pointer is moved into the map below.
    const std::string& guid = compass->Guid();
    if (compasses_.contains(guid)) {
        engine::log::Error("Compass with GUID " + guid + " already exists in the repository.");
        return;
    }
    compasses_.emplace(guid, std::move(compass));
}

void CompassRepository::RemoveCompass(const CompassModel& compass) {
    compasses_.erase(compass.Guid());
}

void CompassRepository::RemoveAll() {
    compasses_.clear();
}

// A separate list that shares ownership: callers can loop over it while the map changes.
std::vector<std::shared_ptr<CompassModel>> CompassRepository::GetCompasses() const {
    std::vector<std::shared_ptr<CompassModel>> compasses;
    compasses.reserve(compasses_.size());
    for (const auto& [guid, compass] : compasses_) {
        compasses.push_back(compass);
    }
    return compasses;
}

std::shared_ptr<CompassModel> CompassRepository::GetCompass(const std::string& guid) const {
    // Display returns an empty GUID while compasses are switched off, so passing that one back is
    // no error.
    if (guid.empty()) {
        return nullptr;
    }
    const auto found = compasses_.find(guid);
    if (found == compasses_.end()) {
        engine::log::Error("Compass with GUID " + guid + " not found in the repository.");
        return nullptr;
    }
    return found->second;
}

}  // namespace game
