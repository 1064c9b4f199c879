#pragma once

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/hub/INpcView.h"

namespace game {

class NpcHubAnimations;

// A walking hub NPC as the buildings see it: its figure's animations, when they are a hub
// NPC's. The rest of the NPC comes with the hub's NPCs; until then it keeps what it was
// started with.
class Npc : public engine::Component, public INpcView {
public:
    static void Describe(engine::Schema<Npc>& s) { s.Implements<INpcView>(); }

    NpcHubAnimations* HubAnimations() const;

    void StartLocomotionAnimation() override { walking_ = true; }
    void Init(const NpcConfig& config) override { config_ = &config; }
    bool Walking() const { return walking_; }
    const NpcConfig* Config() const { return config_; }

private:
    bool walking_ = false;
    const NpcConfig* config_ = nullptr;
};

}  // namespace game
