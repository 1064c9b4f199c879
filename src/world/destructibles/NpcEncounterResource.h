#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class NpcEncounter;
class ResourceBehaviour;

// Keeps a resource that belongs to an NPC rescue undamageable until the NPC is saved or the
// encounter completes without play; its chunk's unlock asks it before opening the resource.
class NpcEncounterResource final : public engine::Component {
public:
    engine::Ref<NpcEncounter> npcEncounter;
    engine::ClipTransition saveAnimation;

    static void Describe(engine::Schema<NpcEncounterResource>& s);

    // Whether the resource must stay undamageable, whatever its chunk says.
    bool HoldsDamage() const { return holding_; }

protected:
    void Awake() override;

private:
    void Release();

    engine::Ref<ResourceBehaviour> resourceBehavior_;
    engine::ScopedSubscription saved_;
    engine::ScopedSubscription forceCompleted_;
    bool holding_ = true;
};

}  // namespace game
