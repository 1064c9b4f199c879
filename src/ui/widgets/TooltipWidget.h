#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/balance/ItemHolders.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/economy/CustomItemData.h"
#include "ui/widgets/InfoWidget.h"

namespace engine {
class Text;
}

namespace game {

class GameObjectPool;
class IConfigsService;
class IIdleCoinsCalculator;
class ILocalizationService;

// The screen's one general tooltip: a label over either an explaining text or a row of
// reward items.
class TooltipWidget final : public InfoWidget {
public:
    engine::Ref<engine::Text> tooltipText;
    engine::Ref<engine::Text> tooltipLabelText;
    engine::Ref<GameObjectPool> itemPool;  // of reward cells; optional

    static void Describe(engine::Schema<TooltipWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService, ILocalizationService& localizationService,
                   IIdleCoinsCalculator& idleCoins);

    // Both texts are written as given.
    void Show(engine::Transform& followTransform, const std::string& label,
              const std::string& text);
    // The label is a localization key; one cell per reward.
    void Show(engine::Transform& followTransform, const std::string& label,
              const std::vector<std::shared_ptr<ItemHolder>>& items);
    // One entry per holder; an unknown kind or configuration is an empty entry, logged.
    std::vector<CustomItemData> ParseReward(const std::vector<std::shared_ptr<ItemHolder>>& items);

private:
    CustomItemData Parse(const ItemHolder* holder);

    IConfigsService* configsService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IIdleCoinsCalculator* idleCoins_ = nullptr;
};

}  // namespace game
