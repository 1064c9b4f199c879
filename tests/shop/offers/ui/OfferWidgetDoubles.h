#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/ui/RewardPackWidget.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiTestScene.h"
#include "shop/offers/IOfferServices.h"
#include "shop/ui/pagination/PaginationBubble.h"
#include "support/NullUiPool.h"
#include "tests/shop/offers/OffersRig.h"

namespace game::offers_ui_test {

// The facade's services over the offer rig.
class RigServices final : public IOfferServices {
public:
    // Keeps a reference only, so the rig must outlive this object.
    explicit RigServices(offers_test::OffersRig& rig) : rig_(rig) {}
    IOffersTimeService& Time() override { return rig_.timing; }
    IOfferSaveService& Saves() override { return rig_.offerSaves; }
    IOfferInfoService& Info() override { return rig_.info; }

private:
    offers_test::OffersRig& rig_;
};

// Makes a reward widget or a page dot per address, parks what is put back and hands parked
// ones out again; after `failAfter` takes it gives none.
class CountingPool final : public test_support::NullUiPool {
public:
    explicit CountingPool(engine::UiTestScene& scene) : scene_(scene) {}
    Taken TakeByAddress(std::string path, const ComponentKind&,
                        engine::CancellationToken) override {
        taken.push_back(path);
        // The request is logged before this check, so refused ones count too. With failAfter 1 the
        // first take is served and the second gets null; a negative value sets no limit. Clearing
        // `taken` starts the count afresh.
        if (failAfter >= 0 && static_cast<int>(taken.size()) > failAfter) {
            return Taken::FromResult(nullptr);
        }
        std::vector<engine::Component*>& parked = parked_[path];
        if (!parked.empty()) {
            engine::Component* reused = parked.back();
            parked.pop_back();
            reused->gameObject()->SetActive(true);
            return Taken::FromResult(reused);
        }
        engine::GameObject& object = *scene_.AddRect(path).gameObject();
        engine::Component* made =
            path == "Prefabs/UI/PaginationBubble"
                ? static_cast<engine::Component*>(object.AddComponent<PaginationBubble>())
                : object.AddComponent<RewardPackWidget>();
        // PutComponent receives just the pointer, so the address is remembered here to find the
        // right parking list later.
        addresses_[made] = path;
        ++created;
        return Taken::FromResult(made);
    }
    // Expects a component made by this pool, since its address is looked up. The object is
    // switched off while parked and on again when reused.
    void PutComponent(engine::Component* item) override {
        ++puts;
        item->gameObject()->SetActive(false);
        parked_[addresses_[item]].push_back(item);
    }

    std::vector<std::string> taken;
    int created = 0;
    int puts = 0;
    int failAfter = -1;

private:
    engine::UiTestScene& scene_;
    std::map<std::string, std::vector<engine::Component*>> parked_;
    std::map<engine::Component*, std::string> addresses_;
};

}  // namespace game::offers_ui_test
