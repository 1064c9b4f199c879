#pragma once

#include "combat/actors/ActorComponent.h"
#include "config/records/LootTableConfig.h"
#include "engine/core/Event.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"

namespace game {

class IActorHealth;
class ILootDropService;

// Drops the actor's loot table half a metre above where it died. Switched off (a wave enemy's
// life) it drops nothing; the pool switches it on again for the body's next spawn.
class DropLootOnDeath final : public ActorComponent {
public:
    static constexpr float kDropLift = 0.5F;

    engine::AssetRef<LootTableConfig> config;
    float interval = 0.0F;

    static void Describe(engine::Schema<DropLootOnDeath>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILootDropService& lootDropService);

protected:
    void OnEnable() override;
    void OnDisable() override { death_.Reset(); }

private:
    void OnDeath();

    ILootDropService* lootDropService_ = nullptr;
    IActorHealth* actorHealth_ = nullptr;
    engine::ScopedSubscription death_;
};

}  // namespace game
