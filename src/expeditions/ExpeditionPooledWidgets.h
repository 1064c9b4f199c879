#pragma once

#include "engine/scene/Component.h"

namespace game {

// Map info, boss difficulty and collected-loot widgets that the UI widget pool hands out; their
// screens fill them in.
class ExpeditionMapHubInfoWidget final : public engine::Component {};
class BossDifficultyButtonWidget final : public engine::Component {};
class BossLimitedResourceRewardWidget final : public engine::Component {};
class BossLimitedEquipmentRewardWidget final : public engine::Component {};
class BossAvatarWidget final : public engine::Component {};
class SingleCollectedItemWidget final : public engine::Component {};

}  // namespace game
