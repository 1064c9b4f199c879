#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tasks/Task.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class BossLevelConfig;
class ExpeditionZoneConfigEditor;
struct ExpeditionLevelConfigEditor;

// Builds the expedition scene's level. The setters store what the next Build uses and return
// the builder; SetLevelIndex stores nothing. Build generates the chunks from the seed (the
// chunks-generated callback runs right after generation), places what the level holds and
// lets the arriving truck bring the player in; then it forgets the callback.
class IExpeditionBuilder {
public:
    virtual ~IExpeditionBuilder() = default;
    virtual IExpeditionBuilder& SetZoneConfig(
        std::shared_ptr<const ExpeditionZoneConfigEditor> zoneConfig) = 0;
    virtual IExpeditionBuilder& SetLevelIndex(int levelIndex) = 0;
    // Also sets the expedition progress up with the level.
    virtual IExpeditionBuilder& SetLevelConfig(const ExpeditionLevelConfigEditor* levelConfig) = 0;
    virtual IExpeditionBuilder& SetGeneratingSeed(std::uint32_t seed) = 0;
    virtual IExpeditionBuilder& OnChunksGenerated(std::function<void()> callback) = 0;
    virtual engine::Task<void> Build() = 0;
    // The boss arena's root object.
    virtual engine::Task<engine::GameObject*> BuildBossFight(const BossLevelConfig& bossLevelConfig,
                                                             ExpeditionZoneName zoneName) = 0;
};

}  // namespace game
