/*
 * Fills the charm slots of a trinket by joining its configuration with the saved levels, then
 * marks and enlarges the selected one. Open redraws with the stored index, while Setup can change
 * it. CharmPage keeps an index of its own and hands each one it accepts to Setup, which keeps the
 * two equal.
 */
#include "items/enhancer/CharmsSlotsWidget.h"

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "items/enhancer/CharmWidget.h"
#include "items/trinkets/ITrinketsServices.h"
#include "persistence/records/ItemRecords.h"

namespace game {

void CharmsSlotsWidget::Describe(engine::Schema<CharmsSlotsWidget>& s) {
    s.Field("charmWidgets", &CharmsSlotsWidget::charmWidgets);
}

void CharmsSlotsWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CharmsSlotsWidget::Construct);
}

void CharmsSlotsWidget::Construct(ITrinketsServices& trinkets, IConfigsService& configs) {
    trinkets_ = &trinkets;
    configs_ = &configs;
}

void CharmsSlotsWidget::Open(TrinketType type) {
    gameObject()->SetActive(true);
    Setup(type, charmIndex_);
}

// An index outside the slots is logged and changes nothing: with slot 1 selected, a call with 3
// leaves slot 1 stored and drawn.
void CharmsSlotsWidget::Setup(TrinketType type, int charmIndex) {
    if (charmIndex < 0 || charmIndex >= TrinketData::CHARM_SLOTS) {
        engine::log::Error("[CharmsSlotsWidget] Charm index " + std::to_string(charmIndex) +
                           " is outside 0 to 2; kept " + std::to_string(charmIndex_));
        return;
    }
    // Stored before the service check, so a choice made before injection is kept and the next Open
    // uses it.
    charmIndex_ = charmIndex;
    ClearAll();
    if (trinkets_ == nullptr || configs_ == nullptr) {
        return;
    }
    auto config = configs_->GetTrinketConfigByType(type);
    for (int k = 0; k < static_cast<int>(charmWidgets.size()); ++k) {
        CharmWidget* widget = charmWidgets[static_cast<std::size_t>(k)].Get();
        if (widget == nullptr) {
            continue;
        }
        // Starts as a charm with no configuration and level 0. Either of them left that way makes
        // the widget show no icon.
        CharmRequest request{type, nullptr, 0, k};
        if (config != nullptr && k < static_cast<int>(config->charms.size())) {
            request.charmConfig = &config->charms[static_cast<std::size_t>(k)];
        }
        if (const CharmData* saved = trinkets_->GetCharmDataByIndex(type, k)) {
            request.level = saved->level;
        }
        widget->Setup(request);
        widget->SetSelected(k == charmIndex_);
    }
    // The layout may hold fewer widgets than there are slots, so the index is checked against the
    // list as well.
    if (charmIndex_ < static_cast<int>(charmWidgets.size())) {
        if (CharmWidget* focused = charmWidgets[static_cast<std::size_t>(charmIndex_)].Get()) {
            focused->Focus();
        }
    }
}

void CharmsSlotsWidget::ClearAll() {
    for (const engine::Ref<CharmWidget>& ref : charmWidgets) {
        if (CharmWidget* widget = ref.Get()) {
            widget->SetSelected(false);
            widget->UnFocus();
        }
    }
}

// An index without a widget leaves no slot marked. No slot is enlarged here, as ClearAll sends
// them all back to normal size.
void CharmsSlotsWidget::Select(int charmIndex) {
    ClearAll();
    if (charmIndex >= 0 && charmIndex < static_cast<int>(charmWidgets.size())) {
        if (CharmWidget* widget = charmWidgets[static_cast<std::size_t>(charmIndex)].Get()) {
            widget->SetSelected(true);
        }
    }
}

void CharmsSlotsWidget::Deselect() {
    ClearAll();
}

void CharmsSlotsWidget::Close() {
    gameObject()->SetActive(false);
}

}  // namespace game
