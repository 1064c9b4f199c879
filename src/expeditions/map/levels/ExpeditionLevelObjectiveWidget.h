#pragma once

#include <string>

#include "config/records/SpriteAddress.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

// One objective line of a level card: a title, an icon, an amount, a second icon, a tick and a
// glow.
class ExpeditionLevelObjectiveWidget final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::GameObject> secondary;
    engine::Ref<engine::GameObject> completed;
    engine::Ref<engine::GameObject> glowBackground;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> amountText;

    static void Describe(engine::Schema<ExpeditionLevelObjectiveWidget>& s);

    // The second icon shows only on lines that have one; a missing icon or second icon keeps the
    // image it had, logged.
    void Setup(std::string title, const SpriteAddress& icon, int amount, bool hasSecondary,
               const SpriteAddress& secondaryIcon, float secondaryScale, bool isCompleted,
               bool shouldGlow);
    void AddAmount(int amount);
    int Amount() const { return amount_; }
    // The sprites shown, by address (nothing is drawn headless).
    const SpriteAddress& ShownIcon() const { return shownIcon_; }
    const SpriteAddress& ShownSecondaryIcon() const { return shownSecondaryIcon_; }

private:
    int amount_ = 0;
    SpriteAddress shownIcon_;
    SpriteAddress shownSecondaryIcon_;
};

}  // namespace game
