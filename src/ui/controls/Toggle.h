#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Toggle.h"

namespace game {

// The engine's on/off switch that also shows one set of objects for on and another for off.
// The sets follow value changes only: enabling the toggle leaves them as the scene put them.
class Toggle : public engine::Toggle {
public:
    std::vector<engine::Ref<engine::GameObject>> onStateObjects;  // set in the scene
    std::vector<engine::Ref<engine::GameObject>> offStateObjects;

    static void Describe(engine::Schema<Toggle>& s);
    // Shows a stored value without raising OnValueChanged, so its listeners do not act on it.
    void MirrorState(bool isOn);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState(bool isOn);

    engine::ScopedSubscription valueChanged_;
};

}  // namespace game
