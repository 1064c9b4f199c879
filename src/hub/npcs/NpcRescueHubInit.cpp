/*
 * Ties a captive encounter's start to its map chunk: injection checks the scene references and
 * subscribes, and the chunk's init event then hands the encounter its two positions. The start of
 * a scene change drops both subscriptions, so a chunk that initialises after that starts nothing
 * here.
 */
#include "hub/npcs/NpcRescueHubInit.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/npcs/CaptiveNpcEncounter.h"
#include "world/map/MapChunk.h"

namespace game {

void NpcRescueHubInit::Describe(engine::Schema<NpcRescueHubInit>& s) {
    s.Field("mapChunk", &NpcRescueHubInit::mapChunk);
    s.Field("saveTransform", &NpcRescueHubInit::saveTransform);
    s.Field("encounter", &NpcRescueHubInit::encounter);
}

void NpcRescueHubInit::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &NpcRescueHubInit::Construct);
}

void NpcRescueHubInit::Construct(ISceneService& sceneService) {
    MapChunk* chunk = mapChunk.Get();
    // One missing reference is enough to stop: nothing gets subscribed, so this component never
    // initialises the encounter.
    if (chunk == nullptr || !encounter || !saveTransform) {
        engine::log::Error("NpcRescueHubInit " + gameObject()->Name() +
                           " lacks its chunk, encounter or save point; its NPC never shows");
        return;
    }
    subscriptions_.Add(chunk->OnInit(), [this] { OnChunkInit(); });
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

// Resolves the references again, since either object may be gone by the time the chunk's event
// comes.
void NpcRescueHubInit::OnChunkInit() {
    CaptiveNpcEncounter* started = encounter.Get();
    engine::Transform* save = saveTransform.Get();
    if (started != nullptr && save != nullptr) {
        started->Initialise(transform()->Position(), save->Position());
    }
}

}  // namespace game
