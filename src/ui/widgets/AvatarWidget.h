#pragma once

#include "config/records/NpcConfig.h"
#include "ui/core/Widget.h"

namespace game {

// A portrait that remembers which NPC kind it shows.
class AvatarWidget : public Widget {
public:
    NpcTypeId npcTypeId = NpcTypeId::Unknown;  // set in the template or by Setup

    static void Describe(engine::Schema<AvatarWidget>& s) {
        s.Field("npcTypeId", &AvatarWidget::npcTypeId);
    }

    NpcTypeId GetNpcTypeId() const { return npcTypeId; }
    void Setup(const NpcConfig& npcConfig) { npcTypeId = npcConfig.typeId; }
};

}  // namespace game
