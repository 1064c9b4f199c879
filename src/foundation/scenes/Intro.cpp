/*
 * Adds to scene injection a step that publishes the scene's UI manager.
 */
#include "foundation/scenes/Intro.h"

#include "foundation/contracts/ui/UIManagerProvider.h"

namespace game {

void Intro::InjectFrom(engine::IInstantiator& instantiator) {
    // Goes first because Construct reads the UI manager stored here.
    Scene::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &Intro::Construct);
}

void Intro::Construct(UIManagerProvider& uiManagerProvider) {
    uiManagerProvider.UIManager = GetUIManager();
}

}  // namespace game
