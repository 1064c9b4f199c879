#pragma once

#include "foundation/scenes/Scene.h"

namespace game {

class UIManagerProvider;

// The root of the "Intro" scene: it hands its UI manager to the project and sends no load
// analytics.
class Intro : public Scene {
public:
    static void Describe(engine::Schema<Intro>& s) { s.Base<Scene>(); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(UIManagerProvider& uiManagerProvider);
};

}  // namespace game
