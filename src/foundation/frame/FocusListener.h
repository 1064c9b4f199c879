#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

// Relays the application's focus and quit notifications to static events while a listener
// exists in a loaded scene.
class FocusListener : public engine::Component {
public:
    // true when the application gains focus.
    static engine::Event<bool>& OnApplicationFocused();
    static engine::Event<>& OnApplicationQuitEvent();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ScopedSubscription focus_;
    engine::ScopedSubscription quit_;
};

}  // namespace game
