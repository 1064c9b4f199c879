#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class Button;

// Asks the player to confirm spending this many gems before going on.
class OverspendingGemsWidget final : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::Text> gemsAmountText;
    engine::Ref<Button> continueButton;
    engine::Ref<Button> closeButton;

    static void Describe(engine::Schema<OverspendingGemsWidget>& s);

    void Setup(int overspendingGems, std::function<void()> onContinueClicked);
    void Open();
    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Continue();

    std::function<void()> onContinueClicked_;
    engine::ScopedSubscription continue_;
    engine::ScopedSubscription close_;
};

}  // namespace game
