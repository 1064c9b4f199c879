#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// A tab of the merchant dialog; the chosen one is drawn over the other.
class MerchantPageButton final : public Button {
public:
    engine::Ref<engine::GameObject> activeState;
    engine::Ref<engine::GameObject> disabledState;
    engine::Ref<engine::Text> header;

    static void Describe(engine::Schema<MerchantPageButton>& s);

    void Enable(bool value);
};

}  // namespace game
