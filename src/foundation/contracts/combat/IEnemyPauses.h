#pragma once

namespace game {

// The switches that hold every registered enemy's fighting and walking, for the scene entries
// below the combat layer that resume them once the player is in.
class IEnemyPauses {
public:
    virtual ~IEnemyPauses() = default;
    virtual void PauseAllCombat(bool value) = 0;
    virtual void PauseAllNavigation(bool value) = 0;
};

}  // namespace game
