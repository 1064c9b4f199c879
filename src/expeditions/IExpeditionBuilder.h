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

// Turns the chosen zone, level and seed into a playable level of the expedition scene, and
// keeps enemy waves coming while it is played. The build states set it up in this order:
// SetZoneConfig, SetLevelIndex, SetLevelConfig, SetGeneratingSeed, OnChunksGenerated (the
// map's Init), then await Build. A boss fight awaits BuildBossFight instead.
//
// Build faults when the zone or level is not set or a template load fails (logged with its
// key); missing content (no arrival point, too few markers, no spawner) is logged and the
// build goes on without that part.
class IExpeditionBuilder {
public:
    virtual ~IExpeditionBuilder() = default;

    virtual IExpeditionBuilder& SetZoneConfig(
        std::shared_ptr<const ExpeditionZoneConfigEditor> zone) = 0;
    // Accepted and kept nowhere.
    virtual IExpeditionBuilder& SetLevelIndex(int index) = 0;
    // Also sets up the run's progress with it. The level must live in the zone given.
    virtual IExpeditionBuilder& SetLevelConfig(const ExpeditionLevelConfigEditor* level) = 0;
    virtual IExpeditionBuilder& SetGeneratingSeed(std::uint32_t seed) = 0;
    // Runs once the chunks are placed, before anything looks for what they hold; dropped at
    // the end of Build.
    virtual IExpeditionBuilder& OnChunksGenerated(std::function<void()> callback) = 0;
    virtual std::shared_ptr<const ExpeditionZoneConfigEditor> GetCurrentZoneConfig() const = 0;

    // The current run's kind decides: a regular level, or the zone's boss fight.
    virtual engine::Task<void> Build() = 0;
    // Resolves to the arena; null when it could not be made.
    virtual engine::Task<engine::GameObject*> BuildBossFight(
        std::shared_ptr<const BossLevelConfig> bossLevelConfig, ExpeditionZoneName zoneName) = 0;
};

}  // namespace game
