#pragma once

#include <map>
#include <memory>
#include <string>

#include "debug/diagnosis/IDiagnosisInfo.h"
#include "engine/core/Event.h"

namespace game {

// The named timing samples the diagnosis overlay lists, one shared entry per name.
class IDiagnosisRepository {
public:
    using Samples = std::map<std::string, std::shared_ptr<IDiagnosisInfo>, std::less<>>;

    virtual ~IDiagnosisRepository() = default;
    // A known name adds the new time to the stored entry and raises OnDiagnosisUpdated with
    // that entry; a new name is stored and raises OnDiagnosisAdded.
    virtual void Register(std::shared_ptr<IDiagnosisInfo> diagnosisInfo) = 0;
    // Removing an unknown name is logged as an error and raises nothing.
    virtual void Remove(const IDiagnosisInfo& diagnosisInfo) = 0;
    // The live map, not a copy.
    virtual const Samples& GetDiagnosisInfo() const = 0;
    virtual engine::Event<const IDiagnosisInfo&>& OnDiagnosisAdded() = 0;
    virtual engine::Event<const IDiagnosisInfo&>& OnDiagnosisUpdated() = 0;
};

}  // namespace game
