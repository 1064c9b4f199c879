#pragma once

#include <string>

#include "assets/pools/IPoolable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"

namespace game {

// One stat line of a tooltip: its localised name and its value.
class StatDisplay final : public engine::Component, public IPoolable {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> valueText;

    static void Describe(engine::Schema<StatDisplay>& s) {
        s.Field("nameText", &StatDisplay::nameText);
        s.Field("valueText", &StatDisplay::valueText);
    }

    // A panel row: the name followed by ":".
    void Setup(const std::string& name, const std::string& value) { Set(name + ":", value); }
    void Set(const std::string& name, const std::string& value) {
        if (engine::Text* text = nameText.Get()) {
            text->SetText(name);
        }
        if (engine::Text* text = valueText.Get()) {
            text->SetText(value);
        }
    }
};

}  // namespace game
