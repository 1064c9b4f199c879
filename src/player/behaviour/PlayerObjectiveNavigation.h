/*
 * Declares a player plugin that holds an arrow transform and a map type provider, which injection
 * has to hand over before Init for the arrow to be hidden.
 */
#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "player/behaviour/IPlayerPlugin.h"

namespace game {

class MapTypeProvider;

// Carries the player's objective arrow, which expeditions do not show.
class PlayerObjectiveNavigation final : public engine::Component,
                                        public IPlayerPlugin,
                                        public engine::IInjectable {
public:
    engine::Ref<engine::Transform> arrowTransform;  // set in the template

    static void Describe(engine::Schema<PlayerObjectiveNavigation>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // Keeps a bare pointer, so the provider must still be alive when Init reads it.
    void Construct(MapTypeProvider& mapTypeProvider) { mapTypeProvider_ = &mapTypeProvider; }
    void Init(PlayerBehaviour& player) override;

private:
    // Null until Construct runs; Init checks for that.
    MapTypeProvider* mapTypeProvider_ = nullptr;
};

}  // namespace game
