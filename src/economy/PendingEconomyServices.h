#pragma once

#include <string>

#include "economy/converters/IConvertersInfo.h"
#include "foundation/binding/Placeholders.h"

// The economy services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// Scene services.
// Knows no building, tool, garage or scavenger goal yet: nothing is still required.
struct ConvertersInfo final : Placeholder<ConvertersInfo, Serves<IConvertersInfo>> {
    int SumCurrentConvertersRequirements(const std::string&) override { return 0; }
};
struct MerchantShop final : Placeholder<MerchantShop> {};
struct MerchantInfo final : Placeholder<MerchantInfo, WithTick> {};
struct MerchantOfferFactory final : Placeholder<MerchantOfferFactory> {};

}  // namespace game::pending
