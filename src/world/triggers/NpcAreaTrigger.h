#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "world/triggers/SmallWidgetsTrigger.h"

namespace game {

class INpcService;
class INpcView;
class NpcConfig;

// The area of an NPC to rescue: a saved NPC stands and walks in the hub, an unsaved one is
// away and its area offers the rescue.
class NpcAreaTrigger : public SmallWidgetsTrigger {
public:
    engine::AssetRef<NpcConfig> npcConfig;
    engine::Ref<INpcView> npc;

    static void Describe(engine::Schema<NpcAreaTrigger>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(INpcService& npcService);

protected:
    void ShowDialog() override;

private:
    void Init();
    bool NpcSaved() const;

    INpcService* npcService_ = nullptr;
};

}  // namespace game
