#pragma once

namespace game {

// The premium state as the game flow reaches it.
class IPremiumFacade {
public:
    virtual ~IPremiumFacade() = default;
    virtual void RefreshBanner() = 0;
};

}  // namespace game
