#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class IConfigsService;
class ILocalizationService;
class TrinketBonus;

// One stat of an upgrade: its icon and name, the value now and (below the maximum) after the
// upgrade. Pooled.
class TrinketBonusWidget final : public Widget {
public:
    engine::Ref<engine::Text> currentValueText;  // set in the template
    engine::Ref<engine::Text> nextValueText;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::GameObject> nextValueHolder;
    engine::Ref<engine::Image> icon;

    static void Describe(engine::Schema<TrinketBonusWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configs, ILocalizationService& localization);

    void Setup(const TrinketBonus& bonus, bool isMaxLevel);

private:
    IConfigsService* configs_ = nullptr;
    ILocalizationService* localization_ = nullptr;
};

}  // namespace game
