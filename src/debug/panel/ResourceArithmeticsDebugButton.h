#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include "engine/core/Event.h"
#include "ui/core/Button.h"

namespace engine {
template <typename T>
class Schema;
}  // namespace engine

namespace game::debugpanel {

// A button that reports its signed amount when clicked (the resource page's add and spend
// buttons).
class ResourceArithmeticsDebugButton final : public Button {
public:
    int amount = 0;  // set in the template

    engine::Event<int> OnButtonClicked;

    static void Describe(engine::Schema<ResourceArithmeticsDebugButton>& s);

    void ButtonClick() { OnButtonClicked.Raise(amount); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ScopedSubscription clicked_;
};

}  // namespace game::debugpanel

#endif
