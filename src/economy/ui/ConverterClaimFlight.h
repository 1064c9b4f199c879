#pragma once

#include "engine/math/Vector3.h"

namespace game {

class ICoroutineRunner;
class ISpriteFlight;
class IUIManager;
class ResourceBaseConfig;

// A claim's flight from a converter widget to the HUD counter of its resource, after a short
// real-time wait on the persistent runner, so a widget put away meanwhile still sends it.
namespace ConverterClaimFlight {

inline constexpr float kDelay = 0.15F;
inline constexpr int kMaxParticles = 100;

// Nothing for an amount below 1; without a HUD the flight is dropped.
void Start(ICoroutineRunner& runner, ISpriteFlight& flights, IUIManager* uiManager,
           const ResourceBaseConfig& resource, int amount, const engine::Vector3& from);

}  // namespace ConverterClaimFlight
}  // namespace game
