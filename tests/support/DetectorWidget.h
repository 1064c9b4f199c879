#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/MetalDetectorWidget.h"

namespace test_support {

// The metal detector widget as its template makes it: a distance text and five unlit bars,
// going back to `pool`.
inline game::MetalDetectorWidget* MakeDetectorWidget(engine::World& world, game::IUiPool& pool) {
    engine::GameObject* object = world.CreateGameObject("MetalDetectorWidget");
    auto* widget = object->AddComponent<game::MetalDetectorWidget>();
    widget->distanceText =
        world.CreateGameObject("Distance", *object->transform())->AddComponent<engine::Text>();
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* bar = world.CreateGameObject("Bar", *object->transform());
        widget->bars.emplace_back(bar->AddComponent<engine::Image>());
        bar->SetActive(false);
    }
    widget->ConstructMetalDetector(pool);
    return widget;
}

}  // namespace test_support
