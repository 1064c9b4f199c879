/*
 * Holds paid dialog requests open until the test answers them, and offers a premium state driven
 * by one flag. No dialog appears and no callback runs by itself.
 */
#pragma once

#include <utility>
#include <vector>

#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "support/PremiumReads.h"

namespace test_support {

// Keeps every paid dialog request, callbacks included, so a test can answer them.
class RecordingPaidDialogs : public game::IPaidSkipDialogs {
public:
    void OpenPaidSkipProgress(game::PaidSkipProgressRequest request) override {
        // The request arrives by value, so moving it hands its callbacks to the list without
        // copying them.
        skips.push_back(std::move(request));
    }
    void OpenPaidGetResource(game::PaidGetResourceRequest request) override {
        gets.push_back(std::move(request));
    }
    std::vector<game::PaidSkipProgressRequest> skips;
    std::vector<game::PaidGetResourceRequest> gets;
};

// A premium state the test switches.
class SwitchedPremium : public test_support::PremiumReads {
public:
    void RefreshBanner() override {}
    bool IsVipActive() override { return vip; }
    // Free rewards and free skips follow the VIP flag. Setting the flag does not raise
    // vipPurchased; a test of the purchase moment does both.
    bool CanGetRewardForFree() override { return vip; }
    bool CanSkipTimeForFree() override { return vip; }
    engine::Event<>& OnVipPurchased() override { return vipPurchased; }
    engine::Event<> vipPurchased;
    bool vip = false;
};

}  // namespace test_support
