/*
 * Fills the buttons that offer resources or ask for gems. Each Setup hands its values to the same
 * few helpers, which shorten the amounts and skip views that are not assigned, so a layout may
 * leave some out. The buttons keep no copy of the amounts, so a changed offer needs another Setup
 * call. Only the missing-resource button has a service injected, for its text.
 */
#include "economy/ui/ResourceOfferButtons.h"

#include "engine/di/Instantiator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/NumberText.h"

namespace game {

namespace {

// The short form of an amount, after a plus sign.
std::string Plus(int amount) {
    // The plus goes in front whatever the sign of the amount, so this suits gains only; prices are
    // formatted without it.
    return "+" + Extensions::ToPrettyNumber(amount);
}

// Takes the sprite by value so that it can be moved on into the image; with no image assigned it
// is simply released on return.
void ShowIcon(const engine::Ref<engine::Image>& icon,
              std::shared_ptr<const engine::Sprite> sprite) {
    if (engine::Image* image = icon.Get()) {
        image->SetSprite(std::move(sprite));
    }
}

void Show(const engine::Ref<engine::Text>& field, std::string text) {
    if (engine::Text* shown = field.Get()) {
        shown->SetText(std::move(text));
    }
}

}  // namespace

void GetMissingResourceButton::Describe(engine::Schema<GetMissingResourceButton>& s) {
    // Button's own description comes in through Base, so just the views added by this class are
    // listed below.
    s.Base<Button>();
    s.Field("informationText", &GetMissingResourceButton::informationText);
    s.Field("rewardAmountText", &GetMissingResourceButton::rewardAmountText);
    s.Field("rewardResourceIcon", &GetMissingResourceButton::rewardResourceIcon);
}

void GetMissingResourceButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &GetMissingResourceButton::Construct);
}

void GetMissingResourceButton::Construct(ILocalizationService& localizationService) {
    localizationService_ = &localizationService;
}

void GetMissingResourceButton::Setup(std::shared_ptr<const engine::Sprite> sprite, int rewardAmount,
                                     const std::string& infoText) {
    ShowIcon(rewardResourceIcon, std::move(sprite));
    // infoText is a localization key, not finished text. When it is empty, or Construct has not
    // run yet, the line keeps what it showed before, while the icon and amount are still updated.
    if (!infoText.empty() && localizationService_ != nullptr) {
        Show(informationText, localizationService_->GetLocalizedString(infoText));
    }
    Show(rewardAmountText, Plus(rewardAmount));
}

void GetMoreResourcesButton::Describe(engine::Schema<GetMoreResourcesButton>& s) {
    s.Base<Button>();
    s.Field("rewardResourceAmountText", &GetMoreResourcesButton::rewardResourceAmountText);
    s.Field("rewardResourceIcon", &GetMoreResourcesButton::rewardResourceIcon);
}

void GetMoreResourcesButton::Setup(std::shared_ptr<const engine::Sprite> sprite, int rewardAmount) {
    ShowIcon(rewardResourceIcon, std::move(sprite));
    Show(rewardResourceAmountText, Plus(rewardAmount));
}

void SkipToolUpgradeWithGemsButton::Describe(engine::Schema<SkipToolUpgradeWithGemsButton>& s) {
    s.Base<Button>();
    s.Field("gemsResourceAmountText", &SkipToolUpgradeWithGemsButton::gemsResourceAmountText);
    s.Field("rewardResourceAmountText", &SkipToolUpgradeWithGemsButton::rewardResourceAmountText);
    s.Field("rewardResourceIcon", &SkipToolUpgradeWithGemsButton::rewardResourceIcon);
}

void SkipToolUpgradeWithGemsButton::Setup(std::shared_ptr<const engine::Sprite> sprite,
                                          int rewardAmount, int gemsAmount) {
    ShowIcon(rewardResourceIcon, std::move(sprite));
    Show(rewardResourceAmountText, Plus(rewardAmount));
    // The gem price goes without a plus, which sets what is paid apart from what is gained.
    Show(gemsResourceAmountText, Extensions::ToPrettyNumber(gemsAmount));
}

void SkipWithGemsButton::Describe(engine::Schema<SkipWithGemsButton>& s) {
    s.Base<Button>();
    s.Field("gemsResourceAmountText", &SkipWithGemsButton::gemsResourceAmountText);
}

void SkipWithGemsButton::Setup(int amount) {
    Show(gemsResourceAmountText, Extensions::ToPrettyNumber(amount));
}

}  // namespace game
