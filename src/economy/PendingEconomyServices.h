#pragma once

#include <string>

#include "assets/pools/IPoolable.h"
#include "economy/converters/IConvertersInfo.h"
#include "economy/resources/CustomItemData.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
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

// A pooled reward cell of the live-ops widgets, which sit above this subsystem: it keeps what
// it shows and after how many seconds it appears.
class DisplayResource final : public engine::Component, public IPoolable {
public:
    static void Describe(engine::Schema<DisplayResource>&) {}
    void Setup(const CustomItemData& item, bool withBackground, float appearDelay) {
        shown = item;
        if (!withBackground) {
            shown.background = {};
        }
        delay = appearDelay;
    }
    CustomItemData shown;
    float delay = 0.0F;
};

}  // namespace game::pending
