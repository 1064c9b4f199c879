/*
 * Makes and swaps the visible look of a gamble chest and passes presentation calls on to it.
 * PlayAppear and PlayOpen go through VisualsOf, which returns the current look if its colour
 * matches or has the factory make another, and start the presentation after that wait.
 * PlayReadyToOpen makes nothing and acts only on a look that is already there.
 */
#include "expeditions/chests/WorldGambleChestAnimator.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "expeditions/chests/WorldGambleChestVisuals.h"
#include "world/chests/IWorldChestFactory.h"

namespace game {

void WorldGambleChestAnimator::Describe(engine::Schema<WorldGambleChestAnimator>& s) {
    s.Field("chestVisualsHolder", &WorldGambleChestAnimator::chestVisualsHolder);
    s.Field("arrow", &WorldGambleChestAnimator::arrow);
}

void WorldGambleChestAnimator::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &WorldGambleChestAnimator::Construct);
}

WorldGambleChestVisuals* WorldGambleChestAnimator::ChestVisuals() const {
    return chestVisuals_.Get();
}

engine::Task<WorldGambleChestVisuals*> WorldGambleChestAnimator::VisualsOf(
    WorldGambleChestTypeId typeId) {
    // Taken before the wait, because afterwards this may point to a destroyed component and only
    // the Ref can tell.
    const engine::Ref<WorldGambleChestAnimator> self(this);
    if (WorldGambleChestVisuals* shown = chestVisuals_.Get()) {
        if (shown->TypeId() == typeId) {
            co_return shown;
        }
        shown->gameObject()->Destroy();
        // Cleared before the wait, so no caller reaches the destroyed look. While a chest goes
        // from Green to Blue, ChestVisuals() returns null and PlayReadyToOpen does nothing until
        // Blue is made.
        chestVisuals_.Reset();
    }
    engine::Transform* holder = chestVisualsHolder.Get();
    // Null means there is nothing to play: PlayAppear and PlayOpen then complete without a
    // presentation.
    if (worldChestFactory_ == nullptr || holder == nullptr) {
        co_return nullptr;
    }
    WorldGambleChestVisuals* made = co_await worldChestFactory_->CreateGambleChestVisuals(
        typeId, engine::Vector3::zero, transform()->Rotation(), *holder);
    if (!self) {
        co_return nullptr;  // the chest went while its look loaded
    }
    if (WorldGambleChestVisuals* other = chestVisuals_.Get(); other != nullptr && made != nullptr) {
        other->gameObject()->Destroy();  // a second request finished first: one look at a time
    }
    chestVisuals_ = engine::Ref<WorldGambleChestVisuals>(made);
    co_return made;
}

engine::Task<void> WorldGambleChestAnimator::PlayAppear(WorldGambleChestTypeId typeId) {
    if (WorldGambleChestVisuals* visuals = co_await VisualsOf(typeId)) {
        visuals->PlayAppear();
    }
}

engine::Task<void> WorldGambleChestAnimator::PlayOpen(WorldGambleChestTypeId typeId) {
    if (WorldGambleChestVisuals* visuals = co_await VisualsOf(typeId)) {
        visuals->PlayOpen();
    }
}

void WorldGambleChestAnimator::PlayReadyToOpen() {
    if (WorldGambleChestVisuals* visuals = chestVisuals_.Get()) {
        visuals->PlayReadyToOpen();
    }
}

void WorldGambleChestAnimator::SetArrow(bool shown) {
    if (engine::GameObject* object = arrow.Get()) {
        object->SetActive(shown);
    }
}

}  // namespace game
