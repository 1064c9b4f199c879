#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/hub/INpcSaving.h"
#include "foundation/contracts/hub/INpcService.h"

namespace engine {
class World;
}

namespace game {

class CaptiveNpcEncounter;
class ISaveDataService;
class ISceneService;

// Which NPCs are saved (the main record's list of their GUIDs) and the current scene's
// encounters, each of whose rescues saves its NPC here.
class NpcService final : public INpcService, public INpcSaving {
public:
    using Deps = engine::Deps<ISaveDataService, ISceneService, engine::World>;
    using Contracts = engine::Contracts<INpcService, INpcSaving>;

    NpcService(ISaveDataService& saveDataService, ISceneService& sceneService,
               engine::World& world);

    engine::Event<const std::string&>& OnNpcSave() override { return npcSaved_; }
    void RefreshEncounters() override;
    engine::Event<>& OnEncounterRefresh() override { return encounterRefresh_; }
    // Encounters destroyed since the last refresh are left out.
    const std::vector<INpcEncounter*>& NpcEncounters() override;
    // An empty GUID is never saved.
    bool IsNpcSaved(const std::string& npcGuid) override;
    // The GUIDs of the scene's encounters whose NPC is saved, in list order.
    std::vector<std::string> CurrentlySavedNpcs();
    // Appends the GUID and saves the record, then raises OnNpcSave; a GUID saved already
    // changes nothing.
    void SaveNpc(const std::string& npcGuid) override;

private:
    void ClearEncounters();

    ISaveDataService& saveDataService_;
    engine::World& world_;
    std::vector<engine::Ref<CaptiveNpcEncounter>> collected_;
    std::vector<INpcEncounter*> encounters_;
    engine::SubscriptionBag saveSubscriptions_;
    engine::Event<const std::string&> npcSaved_;
    engine::Event<> encounterRefresh_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
