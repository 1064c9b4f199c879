/*
 * Declares the map-backed store through which the service finds its compasses; it keeps a compass
 * alive for as long as the entry stays.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Declarations.h"
#include "world/compass/ICompassRepository.h"

namespace game {

class CompassRepository final : public ICompassRepository {
public:
    using Contracts = engine::Contracts<ICompassRepository>;

    ~CompassRepository() override;
    void AddCompass(std::shared_ptr<CompassModel> compass) override;
    void RemoveCompass(const CompassModel& compass) override;
    void RemoveAll() override;
    std::vector<std::shared_ptr<CompassModel>> GetCompasses() const override;
    std::shared_ptr<CompassModel> GetCompass(const std::string& guid) const override;

private:
    // Never holds null, since AddCompass turns it away; each key equals its compass's own GUID.
    std::map<std::string, std::shared_ptr<CompassModel>, std::less<>> compasses_;
};

}  // namespace game
