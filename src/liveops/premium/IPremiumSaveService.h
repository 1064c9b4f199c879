#pragma once

namespace game {

// Brings the SDK's no-ads switch in line with the saved state at start.
class IPremiumSaveService {
public:
    virtual ~IPremiumSaveService() = default;
    virtual void Initialize() = 0;
};

}  // namespace game
