#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/controls/ProgressBar.h"

namespace game {

// One objective line of the expedition HUD or result: icons, a bar with its "n/m" text, and a
// checkmark that stays once the goal was reached.
class ExpeditionSingleObjectiveWidget final : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> iconPrimary;
    engine::Ref<engine::Image> iconSecondary;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> progressBarText;
    engine::Ref<engine::Image> checkmarkImage;

    static void Describe(engine::Schema<ExpeditionSingleObjectiveWidget>& s);

    // No secondary sprite hides the secondary icon.
    void Setup(std::shared_ptr<const engine::Sprite> primary,
               std::shared_ptr<const engine::Sprite> secondary, float progress);
    void RefreshProgress(float progress, float totalProgress);
    void RefreshProgressText(std::string text);
};

}  // namespace game
