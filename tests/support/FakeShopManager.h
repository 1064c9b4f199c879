#pragma once

#include <map>
#include <memory>

#include "support/ShopManagerDouble.h"

namespace test_support {

// A shop whose availability the test sets, with viewed flags in memory, each setting counted;
// nothing can be paid.
class FakeShopManager : public ShopManagerDouble {
public:
    std::shared_ptr<game::ShopSaveData> GetShopData() override { return nullptr; }
    bool IsShopAvailable() override { return available; }
    void SetGroupNotificationViewed(game::ShopGroupType type, bool value) override {
        viewed[type] = value;
        ++settings;
        notificationViewed.Raise();
    }
    bool IsGroupViewed(game::ShopGroupType type) override {
        const auto found = viewed.find(type);
        return found != viewed.end() && found->second;
    }
    engine::Event<>& OnShopNotificationViewed() override { return notificationViewed; }

    bool available = true;
    std::map<game::ShopGroupType, bool> viewed;
    int settings = 0;
    engine::Event<> notificationViewed;
};

}  // namespace test_support
