#pragma once

#include "foundation/binding/Placeholders.h"

// The pools and factories services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct ItemsFactory final : Placeholder<ItemsFactory, WithInit> {};
struct RigFactory final : Placeholder<RigFactory> {};
struct IndicatorsPool final : Placeholder<IndicatorsPool, WithInit> {};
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
struct UiPool final : Placeholder<UiPool, WithInit> {};
struct PopupFactory final : Placeholder<PopupFactory> {};
struct EnvironmentFactory final : Placeholder<EnvironmentFactory, WithInit> {};
struct CellViewPool final : Placeholder<CellViewPool> {};

}  // namespace game::pending
