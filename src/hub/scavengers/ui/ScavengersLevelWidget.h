#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Widget.h"

namespace game {

class IConfigsService;
class ILocalizationService;
class IScavengersFacade;
class ISceneService;
class ScavengersItemFindWidget;

// The scavengers' level: caption, experience bar of the level and the item find it grants. A
// filled bar plays the item-find flight, then shows the next level empty.
class ScavengersLevelWidget final : public Widget {
public:
    engine::Ref<ProgressBar> levelProgressBar;
    engine::Ref<engine::Text> levelProgressBarText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> nextItemFindIcon;
    engine::Ref<engine::Text> nextLevelItemFindRewardText;
    engine::Ref<engine::Image> progressBarFillImage;
    engine::Ref<ScavengersItemFindWidget> scavengersItemFindWidget;
    engine::Ref<engine::Image> scavIcon;

    static void Describe(engine::Schema<ScavengersLevelWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IScavengersFacade& scavengers, ISceneService& scenes,
                   ILocalizationService& localization, IConfigsService& configs);

    void RefreshForCurrentLevel();
    // The bar, its text and the item find of that level; the caption stays.
    void RefreshFor(int levelIndex);
    std::string GetItemFindRewardText(int levelIndex);
    // Where the experience flights land.
    engine::Image* ScavIcon() const { return scavIcon.Get(); }

private:
    void ShowBar(int levelIndex, bool snapWhenEmpty);
    void ShowNextItemFind(int levelIndex);
    void RefreshBarColor(float value);
    void LevelFilled();

    IScavengersFacade* scavengers_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IConfigsService* configs_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
