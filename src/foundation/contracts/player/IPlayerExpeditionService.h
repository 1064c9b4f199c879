#pragma once

namespace game {

// Whether the player is inside the main combat area of an expedition level.
class IPlayerExpeditionService {
public:
    virtual ~IPlayerExpeditionService() = default;
    // False in every scene that is not an expedition.
    virtual bool IsInsideMainCombatArea() = 0;
    // Only in expeditions.
    virtual void EnterMainCombatArea() = 0;
    virtual void ExitMainCombatArea() = 0;
};

}  // namespace game
