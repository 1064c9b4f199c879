#pragma once

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// One light that its owner switches on and off. The darkness it cuts into is not built yet,
// so for now it only keeps whether its owner wants it lit.
class LightSource final : public engine::Component {
public:
    static void Describe(engine::Schema<LightSource>&) {}

    void Enable() { lit_ = true; }
    void Disable() { lit_ = false; }
    bool Lit() const { return lit_; }

private:
    bool lit_ = true;
};

}  // namespace game
