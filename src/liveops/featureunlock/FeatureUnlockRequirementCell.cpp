/*
 * Draws one unlock requirement as met or not met. Setup asks the unlock service once and uses that
 * single answer for both the background and the glow, so the two agree. Nothing here listens for
 * changes, so a requirement met later needs another Setup to show.
 */
#include "liveops/featureunlock/FeatureUnlockRequirementCell.h"

#include "config/records/FeatureUnlockConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "liveops/featureunlock/IFeatureUnlockService.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void FeatureUnlockRequirementCell::Describe(engine::Schema<FeatureUnlockRequirementCell>& s) {
    using C = FeatureUnlockRequirementCell;
    s.Field("backgroundImage", &C::backgroundImage);
    s.Field("iconImage", &C::iconImage);
    s.Field("glowHolder", &C::glowHolder);
    s.Field("description", &C::description);
}

void FeatureUnlockRequirementCell::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &FeatureUnlockRequirementCell::Construct);
}

void FeatureUnlockRequirementCell::Construct(ILocalizationService& localization,
                                             IFeatureUnlockService& unlocks) {
    localization_ = &localization;
    unlocks_ = &unlocks;
}

void FeatureUnlockRequirementCell::Setup(const FeatureUnlockRequirement& requirement) {
    // Without the service the requirement is shown as not met.
    const bool met = unlocks_ != nullptr && unlocks_->IsRequirementMet(requirement);
    ShowSprite(backgroundImage.Get(),
               met ? requirement.completedBackgroundSprite : requirement.defaultBackgroundSprite);
    ShowSprite(iconImage.Get(), requirement.iconSprite);
    // The requirement holds a localization key, looked up here; without the service the label
    // keeps its present text.
    if (engine::Text* text = description.Get(); text != nullptr && localization_ != nullptr) {
        text->SetText(localization_->GetLocalizedString(requirement.requirementText));
    }
    if (engine::GameObject* glow = glowHolder.Get()) {
        // Set in both cases, so a cell set up again loses the glow of its earlier requirement.
        glow->SetActive(met);
    }
}

}  // namespace game
