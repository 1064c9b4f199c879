/*
 * Merges samples by name and tells listeners after the map has changed, so a handler that reads
 * the map sees the new state.
 */
#include "debug/diagnosis/DiagnosisRepository.h"

#include "engine/core/Log.h"

namespace game {

void DiagnosisRepository::Register(std::shared_ptr<IDiagnosisInfo> diagnosisInfo) {
    if (diagnosisInfo == nullptr) {
        engine::log::Error("[DiagnosisRepository] Register was given no sample");
        return;
    }
    const auto found = diagnosisInfo_.find(diagnosisInfo->SampleName());
    if (found != diagnosisInfo_.end()) {
        IDiagnosisInfo& stored = *found->second;
        // Times add up: a stored 2 seconds and a new 3 seconds become 5. The stored object stays
        // the same, so rows holding it see the sum.
        stored.SetElapsedTime(stored.ElapsedTime() + diagnosisInfo->ElapsedTime());
        onUpdated_.Raise(stored);
        return;
    }
    // Taken before the pointer is moved into the map; it stays valid because the map entry now
    // owns the object.
    const IDiagnosisInfo& added = *diagnosisInfo;
    diagnosisInfo_.emplace(added.SampleName(), std::move(diagnosisInfo));
    onAdded_.Raise(added);
}

void DiagnosisRepository::Remove(const IDiagnosisInfo& diagnosisInfo) {
    const auto found = diagnosisInfo_.find(diagnosisInfo.SampleName());
    if (found == diagnosisInfo_.end()) {
        engine::log::Error("DiagnosisInfo with SampleName " + diagnosisInfo.SampleName() +
                           " does not exist");
        return;
    }
    // The entry may be the argument itself: keep it alive through the event.
    const std::shared_ptr<IDiagnosisInfo> removed = std::move(found->second);
    diagnosisInfo_.erase(found);
    onUpdated_.Raise(diagnosisInfo);
}

}  // namespace game
