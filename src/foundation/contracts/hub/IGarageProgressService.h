#pragma once

namespace game {

// The truck's upgrade progress.
class IGarageProgressService {
public:
    virtual ~IGarageProgressService() = default;
    // 0-based; zone requirements count from 1.
    virtual int GetVehicleCurrentLevelIndex() = 0;
};

}  // namespace game
