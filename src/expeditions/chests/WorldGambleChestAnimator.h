#pragma once

#include "config/records/WorldGambleChestTypeId.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"

namespace engine {
class Transform;
}

namespace game {

class IWorldChestFactory;
class WorldGambleChestVisuals;

// Shows one colour's look at a time under the holder: a change of colour destroys the old
// look before the new one is made. Keeps the arrow over the chest.
class WorldGambleChestAnimator : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::Transform> chestVisualsHolder;
    engine::Ref<engine::GameObject> arrow;

    static void Describe(engine::Schema<WorldGambleChestAnimator>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IWorldChestFactory& worldChestFactory) {
        worldChestFactory_ = &worldChestFactory;
    }

    WorldGambleChestVisuals* ChestVisuals() const;
    // Complete once the colour's look exists (or could not be made) and its presentation began.
    engine::Task<void> PlayAppear(WorldGambleChestTypeId typeId);
    engine::Task<void> PlayOpen(WorldGambleChestTypeId typeId);
    void PlayReadyToOpen();
    void ShowArrow() { SetArrow(true); }
    void HideArrow() { SetArrow(false); }

private:
    // The look of the colour, made when another (or none) is shown.
    engine::Task<WorldGambleChestVisuals*> VisualsOf(WorldGambleChestTypeId typeId);
    void SetArrow(bool shown);

    IWorldChestFactory* worldChestFactory_ = nullptr;
    engine::Ref<WorldGambleChestVisuals> chestVisuals_;
};

}  // namespace game
