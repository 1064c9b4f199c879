#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "ui/core/Widget.h"

namespace game {

class ExpeditionZoneLevelWidget;
class IConfigsService;
class IPlayerCoreFacade;
class IZonesFacade;

// A level card's drop information popup: item find, coin range and the chances of the three
// equipment qualities and of a perk booster. It keeps the last card until shown for another.
class DropInfoWidget final : public Widget {
public:
    static constexpr float kPivotSize = 0.13F;

    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::Text> mainValueText;
    engine::Ref<engine::Text> coinValueText;
    engine::Ref<engine::Text> commonValueText;
    engine::Ref<engine::Text> fineValueText;
    engine::Ref<engine::Text> greatValueText;
    engine::Ref<engine::Text> perkValueText;
    float showDuration = 0.2F;  // unscaled seconds the popup takes to grow in

    static void Describe(engine::Schema<DropInfoWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IConfigsService& configs, IZonesFacade& zonesFacade,
                   IPlayerCoreFacade& playerCore);

    // Nothing while the widget's object is inactive in the hierarchy; a shown popup is hidden
    // first, then grows in at the card.
    void Show(ExpeditionZoneLevelWidget& levelWidget, int enemyKills);
    float GetPivotSize() const { return kPivotSize; }
    const ExpeditionZoneLevelWidget* CachedWidget() const { return cachedWidget_.Get(); }

private:
    IConfigsService* configs_ = nullptr;
    IZonesFacade* zonesFacade_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    engine::Ref<ExpeditionZoneLevelWidget> cachedWidget_;
};

}  // namespace game
