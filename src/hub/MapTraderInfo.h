#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "hub/MapStaticNpcInfo.h"

namespace game {

// The hub-map marker of a trader: also labels it as a trader or as the train.
class MapTraderInfo final : public MapStaticNpcInfo {
public:
    engine::Ref<engine::GameObject> traderLabel;  // template
    engine::Ref<engine::GameObject> trainLabel;   // template
    engine::Ref<engine::GameObject> notification;

    static void Describe(engine::Schema<MapTraderInfo>& s);

    void Setup(StaticNpc& npc) override;
    // The dot that says a completed trade waits to be claimed.
    void SetTradesNotificationActive(bool active);
};

}  // namespace game
