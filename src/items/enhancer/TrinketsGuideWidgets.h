#pragma once

#include <array>
#include <vector>

#include "config/balance/TrinketsRarity.h"
#include "config/records/TrinketConfig.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Widget.h"
#include "ui/widgets/ItemWidget.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Button;
class IConfigsService;
class ILocalizationService;
class ISceneService;
class ITrinketsServices;
class IUiPool;

// One trinket in a guide row: its look at the row's rarity, locked and tinted with grey stars
// while the player's trinket is below it, glowing when exactly at it.
class TrinketsPreviewWidget final : public ItemWidget {
public:
    TrinketType trinketType = TrinketType::Compass;  // set in the template
    engine::Ref<engine::Image> tintIcon;
    engine::Ref<engine::Image> lockIcon;
    engine::Ref<engine::Image> glowIcon;
    std::vector<engine::Ref<engine::Image>> stars;

    static void Describe(engine::Schema<TrinketsPreviewWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configs, ITrinketsServices& trinkets);

    void Setup(TrinketsRarity rarity);

private:
    IConfigsService* configs_ = nullptr;
    ITrinketsServices* trinkets_ = nullptr;
};

// One row of the guide: a rarity's name and every trinket at that rarity. Pooled.
class TrinketsGridWidget final : public Widget {
public:
    engine::Ref<engine::Text> headerText;  // set in the template
    std::vector<engine::Ref<TrinketsPreviewWidget>> previewWidgets;

    static void Describe(engine::Schema<TrinketsGridWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localization);

    void Setup(TrinketsRarity rarity);

private:
    ILocalizationService* localization_ = nullptr;
};

// The table of every trinket at every rarity; its rows are built once and set up again on
// every opening, so they follow upgrades.
class TrinketsGuideWidget final : public Widget {
public:
    static constexpr int kRows = static_cast<int>(TrinketsRarity::Gold_T2_3);

    engine::Ref<engine::Transform> content;  // set in the layout
    engine::Ref<Button> closeButton;
    engine::Ref<Button> secondaryCloseButton;

    static void Describe(engine::Schema<TrinketsGuideWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUiPool& uiPool, ISceneService& sceneService);

    engine::Task<void> Open();
    void Close();

    const std::array<TrinketsGridWidget*, kRows>& Rows() const { return rows_; }

private:
    engine::Task<void> BuildRows();

    bool isInitialized_ = false;
    std::array<TrinketsGridWidget*, kRows> rows_{};
    IUiPool* uiPool_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
