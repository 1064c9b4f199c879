#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/schema/Schema.h"
#include "expeditions/IExpeditionBuilder.h"
#include "foundation/binding/Placeholders.h"

// The expeditions services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// Scene services.
struct ExpeditionMapZoneWidgetPool final : Placeholder<ExpeditionMapZoneWidgetPool> {};
struct ExpeditionMapHubPool final : Placeholder<ExpeditionMapHubPool> {};

// The expedition scene's own services; the generator is a component of the scene.
struct ExpeditionLocationGenerator final : ComponentPlaceholder<ExpeditionLocationGenerator> {
    static void Describe(engine::Schema<ExpeditionLocationGenerator>&) {}
};
// Generates no level yet: a build only reports its chunks as generated, and no boss arena
// exists.
struct ExpeditionBuilder final
    : Placeholder<ExpeditionBuilder, WithInit, Serves<IExpeditionBuilder>> {
    IExpeditionBuilder& SetZoneConfig(
        std::shared_ptr<const ExpeditionZoneConfigEditor> zoneConfig) override {
        zone = std::move(zoneConfig);
        return *this;
    }
    IExpeditionBuilder& SetLevelIndex(int) override { return *this; }
    IExpeditionBuilder& SetLevelConfig(const ExpeditionLevelConfigEditor*) override {
        return *this;
    }
    IExpeditionBuilder& SetGeneratingSeed(std::uint32_t) override { return *this; }
    IExpeditionBuilder& OnChunksGenerated(std::function<void()> callback) override {
        chunksGenerated = std::move(callback);
        return *this;
    }
    engine::Task<void> Build() override {
        if (auto generated = std::exchange(chunksGenerated, {})) {
            generated();
        }
        return engine::CompletedTask();
    }
    std::shared_ptr<const ExpeditionZoneConfigEditor> GetCurrentZoneConfig() const override {
        return zone;
    }
    engine::Task<engine::GameObject*> BuildBossFight(std::shared_ptr<const BossLevelConfig>,
                                                     ExpeditionZoneName) override {
        engine::log::Error("[ExpeditionBuilder] No boss arena can be built yet");
        return engine::Task<engine::GameObject*>::FromResult(nullptr);
    }

    std::shared_ptr<const ExpeditionZoneConfigEditor> zone;
    std::function<void()> chunksGenerated;
};
struct ExpeditionFinisher final : Placeholder<ExpeditionFinisher, WithInit, WithTick> {};
struct ExpeditionsFactory final : Placeholder<ExpeditionsFactory> {};

}  // namespace game::pending
