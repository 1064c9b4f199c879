#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/records/StoreProductConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/offers/dialogs/resources/OfferedResourcePack.h"
#include "shop/offers/dialogs/resources/ResourcePickCell.h"
#include "support/FakeLocalization.h"
#include "support/NullUiPool.h"
#include "tests/shop/offers/FeatureOffersRig.h"
#include "tests/ui/UiFixture.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/widgets/ItemWidget.h"

namespace game::offers_test {

// "KEY value" for a key with a value, the key alone without.
class KeyTexts final : public test_support::FakeLocalization {
public:
    KeyTexts() { untranslatedPrefix = ""; }
    std::string GetLocalizedString(const std::string& key, const TextValues& values) override {
        std::string text = FakeLocalization::GetLocalizedString(key, values);
        return values[0] ? text + " " + *values[0] : text;
    }
};

// Builds a pick cell as its template does: an item widget with icon and amount, the plus,
// the flash and the outline.
template <typename Cell>
Cell* MakePickCell(engine::UiTestScene& scene, const std::string& name,
                   engine::RectTransform* parent, bool selected) {
    auto dormant = scene.GetWorld().Dormant();
    engine::RectTransform& root = scene.AddRect(name, parent);
    auto* cell = root.gameObject()->AddComponent<Cell>();
    cell->isSelectedCell = selected;
    engine::RectTransform& item = scene.AddRect("Item", &root);
    auto* widget = item.gameObject()->AddComponent<ItemWidget>();
    widget->itemIcon = scene.AddRect("Icon", &item).gameObject()->AddComponent<engine::Image>();
    widget->backgroundImage = item.gameObject()->AddComponent<engine::Image>();
    widget->infoText = scene.AddRect("Info", &item).gameObject()->AddComponent<engine::Text>();
    cell->itemWidget = widget;
    cell->plusImage = scene.AddRect("Plus", &root).gameObject();
    cell->flashImage = scene.AddRect("Flash", &root).gameObject()->AddComponent<engine::Image>();
    cell->activeOutline = scene.AddRect("Outline", &root).gameObject();
    return cell;
}

// The pool of one kind of pick cell: a cell put back is handed out again.
template <typename Cell>
class PickCellPool final : public test_support::NullUiPool {
public:
    explicit PickCellPool(engine::UiTestScene& scene) : scene_(scene) {}

    Taken TakeByAddress(std::string, const ComponentKind&, engine::CancellationToken) override {
        ++takes;
        Cell* cell = nullptr;
        if (!parked_.empty()) {
            cell = parked_.back();
            parked_.pop_back();
            cell->gameObject()->SetActive(true);
        } else {
            cell = MakePickCell<Cell>(scene_, "Pooled", nullptr, false);
        }
        return Taken::FromResult(cell);
    }
    void PutComponent(engine::Component* item) override {
        ++puts;
        item->gameObject()->SetActive(false);
        parked_.push_back(static_cast<Cell*>(item));
    }

    int takes = 0;
    int puts = 0;

private:
    engine::UiTestScene& scene_;
    std::vector<Cell*> parked_;
};

// What a pick cell shows: its pack's key and amount, "+" while empty.
inline std::string Shown(const ResourcePickCell& cell) {
    if (cell.IsEmpty()) {
        return "+";
    }
    return cell.Pack()->Key() + " " + std::to_string(cell.Pack()->Amount());
}

// The shipped products and offers, the informational dialog that reports its messages in the
// log (no text pool), and the screen's UI.
class ResourceOfferRig : public testing::UiFixture {
protected:
    ResourceOfferRig() {
        auto dormant = scene.GetWorld().Dormant();
        info = scene.AddRect("Info").gameObject()->AddComponent<InformationalDialog>();
        info->Construct(texts);
        ui.Register(*info);
        offers.uiProvider.UIManager = &ui;
    }

    std::shared_ptr<const StoreProductConfig> Product(StoreProductTypeId type) {
        return offers.configs.service.GetStoreProductConfigByType(type);
    }
    void Gather(const std::vector<std::pair<std::string, int>>& held) {
        for (const auto& [key, amount] : held) {
            offers.inventory.gatherable.insert(key);
            offers.inventory.Hold(key, amount);
        }
    }

    // The records of the kinds these dialogs serve, as shipped.
    static std::vector<ExtraRecord> Records() {
        return {
            {"Test Combat Power",
             R"({"offerType": 4, "isLimitedOffer": true, "duration": 24,
                 "hasMultipleProductTypes": true, "storeProductTypes": [23, 24, 25, 26, 27]})"},
            {"Test Daily 1x", R"({"offerType": 10, "storeProductType": 60})"},
            {"Test Daily 3x",
             R"({"offerType": 11, "storeProductType": 32, "isLimitedOffer": true, "duration": 24})"},
        };
    }

    FeatureOffersRig offers{{}, Records()};
    KeyTexts texts;
    InformationalDialog* info = nullptr;
};

}  // namespace game::offers_test
