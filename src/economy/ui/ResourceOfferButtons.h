#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;

// Offers a missing resource: its icon, an optional localized line and an optional "+amount".
// Its owner handles the click.
class GetMissingResourceButton final : public Button {
public:
    engine::Ref<engine::Text> informationText;
    engine::Ref<engine::Text> rewardAmountText;
    engine::Ref<engine::Image> rewardResourceIcon;

    static void Describe(engine::Schema<GetMissingResourceButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService);
    void Setup(std::shared_ptr<const engine::Sprite> sprite, int rewardAmount,
               const std::string& infoText);

private:
    ILocalizationService* localizationService_ = nullptr;
};

// Offers more of a resource: its icon and "+amount".
class GetMoreResourcesButton final : public Button {
public:
    engine::Ref<engine::Text> rewardResourceAmountText;
    engine::Ref<engine::Image> rewardResourceIcon;

    static void Describe(engine::Schema<GetMoreResourcesButton>& s);

    void Setup(std::shared_ptr<const engine::Sprite> sprite, int rewardAmount);
};

// Buys a tool upgrade's missing resource with gems: its icon, "+amount" and the gem price.
class SkipToolUpgradeWithGemsButton final : public Button {
public:
    engine::Ref<engine::Text> gemsResourceAmountText;
    engine::Ref<engine::Text> rewardResourceAmountText;
    engine::Ref<engine::Image> rewardResourceIcon;

    static void Describe(engine::Schema<SkipToolUpgradeWithGemsButton>& s);

    void Setup(std::shared_ptr<const engine::Sprite> sprite, int rewardAmount, int gemsAmount);
};

// Skips a wait with gems: the gem price.
class SkipWithGemsButton final : public Button {
public:
    engine::Ref<engine::Text> gemsResourceAmountText;

    static void Describe(engine::Schema<SkipWithGemsButton>& s);

    void Setup(int amount);
};

}  // namespace game
