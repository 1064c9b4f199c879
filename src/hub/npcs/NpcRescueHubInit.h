#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class Transform;
}

namespace game {

class CaptiveNpcEncounter;
class ISceneService;
class MapChunk;

// Starts a hub's rescue encounter once its chunk has initialised, at this component's place;
// the rescued NPC runs to `saveTransform`.
class NpcRescueHubInit final : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<MapChunk> mapChunk;  // set in the scene
    engine::Ref<engine::Transform> saveTransform;
    engine::Ref<CaptiveNpcEncounter> encounter;

    static void Describe(engine::Schema<NpcRescueHubInit>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService);

private:
    void OnChunkInit();

    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
