#pragma once

namespace game {

class Button;
class IEnemyTrigger;
class IUIManager;

inline constexpr const char* ENEMIES_NEAR = "ENEMIES_NEAR";
inline constexpr float kEnemiesNearMessageSeconds = 1.5F;

// True when a living enemy stands in `enemies`; then the localized "ENEMIES_NEAR" floats over
// `button` for 1.5 s. A missing trigger counts as one without enemies.
bool RefuseWhileEnemiesNear(const IEnemyTrigger* enemies, IUIManager* uiManager,
                            const Button* button);

}  // namespace game
