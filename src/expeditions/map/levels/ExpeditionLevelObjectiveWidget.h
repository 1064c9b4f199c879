#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

// One objective line of a level card: a title, an amount, a tick and a glow.
class ExpeditionLevelObjectiveWidget final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::GameObject> secondary;
    engine::Ref<engine::GameObject> completed;
    engine::Ref<engine::GameObject> glowBackground;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> amountText;

    static void Describe(engine::Schema<ExpeditionLevelObjectiveWidget>& s);

    void Setup(std::string title, int amount, bool hasSecondary, float secondaryScale,
               bool isCompleted, bool shouldGlow);
    void AddAmount(int amount);
    int Amount() const { return amount_; }

private:
    int amount_ = 0;
};

}  // namespace game
