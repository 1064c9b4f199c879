#pragma once

#include <vector>

#include "config/records/TrinketConfig.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class IConfigsService;
class ITrinketsServices;
class TrinketItemWidget;

// The row of six trinkets with the selected one's large icon; on the charm page the row slides
// to a compact arrangement (`expandTransforms`) and back (`initialPositions`).
class TrinketsSlotsWidget final : public Widget {
public:
    engine::Ref<engine::Image> preview;  // set in the layout
    engine::Ref<engine::Image> icon;
    std::vector<engine::Ref<TrinketItemWidget>> itemWidgets;
    std::vector<engine::Ref<engine::RectTransform>> expandTransforms;
    std::vector<engine::Vector2> initialPositions;

    static void Describe(engine::Schema<TrinketsSlotsWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITrinketsServices& trinkets, IConfigsService& configs);

    void Setup();
    void UpdateView();
    void SelectTrinket(TrinketType type);
    void SelectCharm(TrinketType type, int charmIndex);
    void Expand();
    void Collapse();
    void Close();
    TrinketItemWidget* GetItemWidgetByType(TrinketType type) const;
    void SetupIcon(TrinketType type);
    // Records each item widget's anchored position as its normal place.
    void CachePositions();

    bool IsCharmsSelected() const { return isCharmsSelected_; }

private:
    void MoveItems(bool expanded);

    bool isCharmsSelected_ = false;
    ITrinketsServices* trinkets_ = nullptr;
    IConfigsService* configs_ = nullptr;
};

}  // namespace game
