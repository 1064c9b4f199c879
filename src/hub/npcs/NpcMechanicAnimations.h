#pragma once

#include "engine/schema/Schema.h"
#include "hub/npcs/NpcHubAnimations.h"

namespace game {

// The garage mechanic's figure as the garage hears it.
class NpcMechanicAnimations final : public NpcHubAnimations {
public:
    static void Describe(engine::Schema<NpcMechanicAnimations>& s) { s.Base<NpcHubAnimations>(); }
};

}  // namespace game
