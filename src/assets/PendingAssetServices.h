#pragma once

#include <string>

#include "assets/pools/IUiPool.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/items/IItemsFactory.h"

// The pools and factories services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// Makes no drops; each request completes at once.
struct ItemsFactory final : Placeholder<ItemsFactory, WithInit, Serves<IItemsFactory>> {
    engine::Task<void> CreateResourceLootDrop(const ResourceLootDropRequest&) override {
        return engine::CompletedTask();
    }
};
struct RigFactory final : Placeholder<RigFactory> {};
struct EffectAreaFactory final : Placeholder<EffectAreaFactory, WithInit> {};
struct ProjectilePool final : Placeholder<ProjectilePool, WithInit> {};

// Scene services.
struct DeathSplashVfxPool final : Placeholder<DeathSplashVfxPool> {};
struct FloatingInfoPool final : Placeholder<FloatingInfoPool> {};
struct VfxPool final : Placeholder<VfxPool> {};
struct VfxFactory final : Placeholder<VfxFactory, WithInit> {};
struct FlyingBirdFactory final : Placeholder<FlyingBirdFactory> {};
struct FlyingBirdPool final : Placeholder<FlyingBirdPool> {};
struct DamageEffectAreaPool final : Placeholder<DamageEffectAreaPool> {};
struct ItemWidgetUiPool final : Placeholder<ItemWidgetUiPool> {};
// Makes no widgets: its callers log what they miss.
struct UiPool final : Placeholder<UiPool, WithInit, Serves<IUiPool>> {
    engine::Task<engine::GameObject*> TakeWidgetObject(std::string, engine::Transform&) override {
        return engine::Task<engine::GameObject*>::FromResult(nullptr);
    }
    void PutWidget(engine::Component&) override {}
};
struct PopupFactory final : Placeholder<PopupFactory> {};
struct EnvironmentFactory final : Placeholder<EnvironmentFactory, WithInit> {};
struct CellViewPool final : Placeholder<CellViewPool> {};

}  // namespace game::pending
