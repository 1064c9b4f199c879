#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

class CompassModel;

// The compasses on show, by GUID.
class ICompassRepository {
public:
    virtual ~ICompassRepository();
    // A GUID already present is logged and the old entry kept.
    virtual void AddCompass(std::shared_ptr<CompassModel> compass) = 0;
    virtual void RemoveCompass(const CompassModel& compass) = 0;
    virtual void RemoveAll() = 0;
    virtual std::vector<std::shared_ptr<CompassModel>> GetCompasses() const = 0;
    // None for an empty GUID, silently; an unknown one is logged.
    virtual std::shared_ptr<CompassModel> GetCompass(const std::string& guid) const = 0;
};

}  // namespace game
