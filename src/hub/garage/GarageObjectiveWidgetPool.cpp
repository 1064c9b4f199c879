/*
 * Reuses garage cards: returned ones are deactivated and parked under a shared parent, and a take
 * prefers the one parked last before asking the factory for a new one.
 */
#include "hub/garage/GarageObjectiveWidgetPool.h"

#include "assets/factories/IUiFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "hub/garage/GarageObjectiveWidget.h"

namespace game {

engine::GameObject& GarageObjectiveWidgetPool::Parent() {
    // Created on first use, and again if the parent object has since been destroyed.
    if (!parent_) {
        parent_ = world_.CreateGameObject(PARENT_NAME);
    }
    return *parent_;
}

engine::Task<GarageObjectiveWidget*> GarageObjectiveWidgetPool::Take() {
    while (!free_.empty()) {
        engine::Ref<GarageObjectiveWidget> card = free_.back();
        free_.pop_back();
        // A card destroyed while parked leaves an empty Ref, which is dropped before trying the
        // next.
        if (card) {
            card->gameObject()->SetActive(true);
            co_return card.Get();
        }
    }
    GarageObjectiveWidget* made = co_await factory_.CreateGarageObjectiveWidget();
    if (made != nullptr) {
        made->gameObject()->SetActive(true);
    }
    co_return made;
}

void GarageObjectiveWidgetPool::Put(GarageObjectiveWidget& widget) {
    widget.gameObject()->SetActive(false);
    widget.transform()->SetParent(Parent().transform(), false);
    free_.emplace_back(&widget);
}

}  // namespace game
