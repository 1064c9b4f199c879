#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Transform;
}

namespace game {

// One currency counter of the top header: the icon flights land on, and its pop per arrival.
class CurrencyWidget : public Widget {
public:
    engine::Ref<engine::Transform> icon;  // set in the scene

    static void Describe(engine::Schema<CurrencyWidget>& s);

    // The icon, or the widget itself when none is set.
    engine::Transform* Icon() const;
    // A short punch of the icon; a pop under way restarts.
    void Pop();
};

}  // namespace game
