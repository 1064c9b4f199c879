#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class GameObject;
}

namespace game {

class ISceneService;
class NpcSequenceElement;

// Switches scene objects on (or off) once a script's NPC stands at its element's point; at
// once when it already does.
class SetObjectsActiveOnSequenceDestinationReached final : public engine::Component,
                                                           public engine::IInjectable {
public:
    bool doSetActive = true;  // set in the scene
    std::vector<engine::Ref<engine::GameObject>> objects;
    engine::Ref<NpcSequenceElement> npcSequenceElement;

    static void Describe(engine::Schema<SetObjectsActiveOnSequenceDestinationReached>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService);

protected:
    void Start() override;

private:
    void Apply();

    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
