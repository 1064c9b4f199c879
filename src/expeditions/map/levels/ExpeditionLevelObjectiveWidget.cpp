/*
 * Fills one objective line from values its caller has already worked out, and keeps the running
 * amount and the sprite addresses for reading back. Setup sets the whole line, and AddAmount later
 * raises the number alone. Parts not set in the scene are passed over.
 */
#include "expeditions/map/levels/ExpeditionLevelObjectiveWidget.h"

#include "engine/core/Log.h"

namespace game {

void ExpeditionLevelObjectiveWidget::Describe(engine::Schema<ExpeditionLevelObjectiveWidget>& s) {
    s.Field("rectTransform", &ExpeditionLevelObjectiveWidget::rectTransform);
    s.Field("secondary", &ExpeditionLevelObjectiveWidget::secondary);
    s.Field("completed", &ExpeditionLevelObjectiveWidget::completed);
    s.Field("glowBackground", &ExpeditionLevelObjectiveWidget::glowBackground);
    s.Field("titleText", &ExpeditionLevelObjectiveWidget::titleText);
    s.Field("amountText", &ExpeditionLevelObjectiveWidget::amountText);
}

void ExpeditionLevelObjectiveWidget::Setup(std::string title, const SpriteAddress& icon, int amount,
                                           bool hasSecondary, const SpriteAddress& secondaryIcon,
                                           float secondaryScale, bool isCompleted,
                                           bool shouldGlow) {
    // Replaces the former amount, so a line set up again does not add to its old count.
    amount_ = amount;
    if (icon.empty()) {
        engine::log::Warning("[ExpeditionLevelObjectiveWidget] The line \"" + title +
                             "\" has no icon; it keeps its image");
    } else {
        shownIcon_ = icon;
    }
    // An empty address is a fault only on a line that should have a second icon; on other lines it
    // is stored as it comes.
    if (hasSecondary && secondaryIcon.empty()) {
        engine::log::Warning("[ExpeditionLevelObjectiveWidget] The line \"" + title +
                             "\" has no second icon; it keeps its image");
    } else {
        shownSecondaryIcon_ = secondaryIcon;
    }
    if (engine::GameObject* second = secondary.Get()) {
        second->SetActive(hasSecondary);
        second->transform()->SetLocalScale({secondaryScale, secondaryScale, secondaryScale});
    }
    if (engine::GameObject* tick = completed.Get()) {
        tick->SetActive(isCompleted);
    }
    if (engine::GameObject* glow = glowBackground.Get()) {
        glow->SetActive(shouldGlow);
    }
    if (engine::Text* text = titleText.Get()) {
        // The title is moved away here, so the warnings that quote it have to come earlier.
        text->SetText(std::move(title));
    }
    // Adding zero only writes the text: a line set up with 5 shows 5, and a later AddAmount(2)
    // shows 7.
    AddAmount(0);
}

void ExpeditionLevelObjectiveWidget::AddAmount(int amount) {
    amount_ += amount;
    if (engine::Text* text = amountText.Get()) {
        text->SetText(std::to_string(amount_));
    }
}

}  // namespace game
