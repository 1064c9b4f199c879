#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

// Opens the way once the mini-game started from its own object is won: the listed objects
// are switched on, then the others off (so one in both lists ends off).
class EnableObjectsOnMiniGameCompleted final : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objectsToEnable;
    std::vector<engine::Ref<engine::GameObject>> objectsToDisable;

    static void Describe(engine::Schema<EnableObjectsOnMiniGameCompleted>& s);

protected:
    void Awake() override;

private:
    void OnMiniGameCompleted();

    engine::ScopedSubscription completed_;
};

}  // namespace game
