#pragma once

#include "foundation/binding/Placeholders.h"

// The economy services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// Scene services.
struct MerchantShop final : Placeholder<MerchantShop> {};
struct MerchantInfo final : Placeholder<MerchantInfo, WithTick> {};
struct MerchantOfferFactory final : Placeholder<MerchantOfferFactory> {};

}  // namespace game::pending
