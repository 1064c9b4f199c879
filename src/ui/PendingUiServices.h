#pragma once

#include "assets/pools/IPoolable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/economy/CustomItemData.h"

// The UI framework and HUD services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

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
