/*
 * Runs the row of trinket items and the large preview icon, and moves the items between their
 * normal and their charms arrangement. Expand and Collapse flip one shared flag and start the
 * move; UpdateView later hands the same flag to each item. Selecting a trinket marks its item and
 * refreshes the icon, while selecting a charm refreshes the items and then marks the charm.
 * Positions are matched to items by index, so the position lists must follow the order of
 * itemWidgets.
 */
#include "items/enhancer/TrinketsSlotsWidget.h"

#include "config/IConfigsService.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "items/enhancer/EnhancerViews.h"
#include "items/enhancer/TrinketItemWidget.h"
#include "items/trinkets/ITrinketsServices.h"
#include "persistence/records/ItemRecords.h"

namespace game {
namespace {

constexpr float kArrangeDuration = 0.5f;
constexpr float kExpandedScale = 0.8f;
constexpr float kMissingPreviewAlpha = 0.25f;

}  // namespace

void TrinketsSlotsWidget::Describe(engine::Schema<TrinketsSlotsWidget>& s) {
    s.Field("preview", &TrinketsSlotsWidget::preview);
    s.Field("icon", &TrinketsSlotsWidget::icon);
    s.Field("itemWidgets", &TrinketsSlotsWidget::itemWidgets);
    s.Field("expandTransforms", &TrinketsSlotsWidget::expandTransforms);
    s.Field("initialPositions", &TrinketsSlotsWidget::initialPositions);
}

void TrinketsSlotsWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TrinketsSlotsWidget::Construct);
}

void TrinketsSlotsWidget::Construct(ITrinketsServices& trinkets, IConfigsService& configs) {
    trinkets_ = &trinkets;
    configs_ = &configs;
}

// The icon's sprite is not chosen here; that happens in SelectTrinket.
void TrinketsSlotsWidget::Setup() {
    SetShown(preview.Get(), true);
    SetShown(icon.Get(), true);
    UpdateView();
}

void TrinketsSlotsWidget::UpdateView() {
    for (const engine::Ref<TrinketItemWidget>& ref : itemWidgets) {
        if (TrinketItemWidget* item = ref.Get()) {
            item->Setup(isCharmsSelected_);
        }
    }
}

void TrinketsSlotsWidget::SelectTrinket(TrinketType type) {
    for (const engine::Ref<TrinketItemWidget>& ref : itemWidgets) {
        if (TrinketItemWidget* item = ref.Get()) {
            // Every item is told, not just the chosen one, so the earlier selection is cleared in
            // the same pass.
            item->SetSelected(item->Type() == type);
        }
    }
    SetupIcon(type);
}

void TrinketsSlotsWidget::SetupIcon(TrinketType type) {
    const TrinketData* data =
        trinkets_ != nullptr ? trinkets_->GetTrinketDataByType(type) : nullptr;
    // Without a record the rarity is None, and the icon is still looked up under it. When no entry
    // is found, an empty sprite address is set, which replaces the sprite of the trinket shown
    // before.
    const TrinketsRarity rarity = data != nullptr ? data->rarity : TrinketsRarity::None;
    auto config = configs_ != nullptr ? configs_->GetTrinketConfigByType(type) : nullptr;
    const TrinketRarities* entry = config != nullptr ? config->GetIconByRarity(rarity) : nullptr;
    SetSprite(icon.Get(), entry != nullptr ? entry->icon : SpriteAddress{});
    if (engine::Image* back = preview.Get()) {
        engine::Color color = back->GetColor();
        // Only the alpha changes, so the tint set in the layout is kept; a trinket not yet owned
        // gets the faint backdrop.
        color.a = rarity == TrinketsRarity::None ? kMissingPreviewAlpha : 1.0f;
        back->SetColor(color);
    }
}

void TrinketsSlotsWidget::SelectCharm(TrinketType type, int charmIndex) {
    // The refresh comes first because it runs Setup on every item; the charm is then selected on
    // top of that state.
    UpdateView();
    if (TrinketItemWidget* item = GetItemWidgetByType(type)) {
        item->SelectCharm(charmIndex);
    }
}

void TrinketsSlotsWidget::Expand() {
    // The flag makes a repeated call do nothing, so a move under way is not restarted. The items
    // themselves learn of the new mode only at the next UpdateView.
    if (!isCharmsSelected_) {
        isCharmsSelected_ = true;
        MoveItems(true);
    }
}

void TrinketsSlotsWidget::Collapse() {
    if (isCharmsSelected_) {
        isCharmsSelected_ = false;
        MoveItems(false);
    }
}

void TrinketsSlotsWidget::MoveItems(bool expanded) {
    for (std::size_t k = 0; k < itemWidgets.size(); ++k) {
        TrinketItemWidget* item = itemWidgets[k].Get();
        engine::RectTransform* rect = item != nullptr ? item->GetRectTransform() : nullptr;
        if (rect == nullptr) {
            continue;
        }
        // The present position is the fallback: an item with no entry in the list for this
        // direction stays in place and only changes scale.
        engine::Vector2 target = rect->AnchoredPosition();
        if (expanded && k < expandTransforms.size() && expandTransforms[k].Get() != nullptr) {
            target = expandTransforms[k].Get()->AnchoredPosition();
        } else if (!expanded && k < initialPositions.size()) {
            target = initialPositions[k];
        }
        // Earlier tweens on the rect are ended first; otherwise a quick Expand and Collapse would
        // leave two moves pulling the same item to different places.
        engine::TweenManager::Current().KillTarget(rect, true);
        engine::DoAnchorPos(*rect, target, kArrangeDuration)
            .SetEase(engine::Ease::OutQuart)
            .SetUpdate(true);
        engine::DoScale(*rect, expanded ? kExpandedScale : 1.0f, kArrangeDuration)
            .SetEase(engine::Ease::OutQuart)
            .SetUpdate(true);
    }
}

// Only the preview and the icon are hidden. The items, their arrangement and the charms flag stay
// as they are.
void TrinketsSlotsWidget::Close() {
    SetShown(preview.Get(), false);
    SetShown(icon.Get(), false);
}

TrinketItemWidget* TrinketsSlotsWidget::GetItemWidgetByType(TrinketType type) const {
    for (const engine::Ref<TrinketItemWidget>& ref : itemWidgets) {
        if (TrinketItemWidget* item = ref.Get(); item != nullptr && item->Type() == type) {
            return item;
        }
    }
    return nullptr;
}

// Call this while the items are in their normal arrangement, since Collapse moves them back to
// what is stored here. Taken when expanded, the positions would make Collapse a change of scale
// only.
void TrinketsSlotsWidget::CachePositions() {
    initialPositions.clear();
    for (const engine::Ref<TrinketItemWidget>& ref : itemWidgets) {
        TrinketItemWidget* item = ref.Get();
        engine::RectTransform* rect = item != nullptr ? item->GetRectTransform() : nullptr;
        // An item without a rect still adds a zero vector, which keeps the indices aligned: with
        // the second of three items missing, the third is still found at index 2 by MoveItems.
        initialPositions.push_back(rect != nullptr ? rect->AnchoredPosition() : engine::Vector2{});
    }
}

}  // namespace game
