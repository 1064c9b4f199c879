#pragma once

#include <string>
#include <vector>

#include "engine/schema/Schema.h"

namespace game {

struct VantrelCrossPromoItem {
    std::string app_id;
    std::string icon;
    std::string name;
    int sequence = 0;
    std::string store_url;

    static void Describe(engine::Schema<VantrelCrossPromoItem>& schema);
};

// The promoted apps of the configuration document ("cross_promo").
struct VantrelCrossPromoData {
    std::vector<VantrelCrossPromoItem> cross_promo;

    static void Describe(engine::Schema<VantrelCrossPromoData>& schema);
};

}  // namespace game
