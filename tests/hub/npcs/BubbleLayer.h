#pragma once

#include "assets/pools/GameObjectPool.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "objectives/popups/SpeechBubble.h"
#include "ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/world/WorldSpaceDialog.h"

namespace npc_test {

// The world-space layer with one pooled bubble of a text and a button, registered with the UI.
struct BubbleLayer {
    game::WorldSpaceDialog* layer = nullptr;
    game::SpeechBubble* bubble = nullptr;
};

inline BubbleLayer MakeBubbleLayer(engine::UiTestScene& scene, engine::DiContainer& container,
                                   game::testing::FakeUiManager& ui) {
    using namespace game;
    BubbleLayer made;
    auto dormant = scene.GetWorld().Dormant();
    engine::RectTransform& root = scene.AddRect("WorldSpaceDialog");
    root.gameObject()->AddComponent<engine::CanvasGroup>();
    made.layer = root.gameObject()->AddComponent<WorldSpaceDialog>();
    engine::RectTransform& pool = scene.AddRect("Bubbles", &root);
    made.layer->floatingInfoPool = pool.gameObject()->AddComponent<GameObjectPool>();
    engine::RectTransform& element = scene.AddRect("SpeechBubble", &pool);
    element.gameObject()->AddComponent<engine::CanvasGroup>();
    made.bubble = element.gameObject()->AddComponent<SpeechBubble>();
    made.bubble->holderCanvasGroup = element.gameObject()->GetComponent<engine::CanvasGroup>();
    made.bubble->backgroundRect = &scene.AddRect("Background", &element);
    made.bubble->bubbleText =
        scene.AddRect("Text", &element).gameObject()->AddComponent<engine::Text>();
    made.bubble->button = scene.AddRect("Button", &element).gameObject()->AddComponent<Button>();
    element.gameObject()->SetActive(false);
    container.Instantiator().InjectGameObject(*root.gameObject());
    ui.Register(*made.layer);
    return made;
}

}  // namespace npc_test
