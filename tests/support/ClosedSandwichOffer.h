/*
 * Gives tests a sandwich offer facade that answers every question as if nothing were on sale. The
 * facade owns its time, save and type services and hands them out by reference, so they live as
 * long as it does. Its own answers are constants and don't consult those services, so a test that
 * opens the offer may have to override both sides.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "config/remote/OfferTypeId.h"
#include "shop/sandwich/ISandwichOfferFacade.h"
#include "shop/sandwich/ISandwichOfferServices.h"

namespace test_support {

// A sandwich offer whose window stays closed and whose ladders are empty; tests override what
// they open.
class ClosedSandwichWindow final : public game::ISandwichOfferTimeService {
public:
    void Initialize() override {}
    bool IsOfferActive() const override { return false; }
    engine::Event<bool>& OnOfferActivityChanged() override { return activityChanged; }
    std::int64_t GetOfferSecondsLeft() override { return 0; }
    // Public, so a test can raise it directly. Doing so doesn't change IsOfferActive, which stays
    // false.
    engine::Event<bool> activityChanged;
};

class NoSandwichType final : public game::ISandwichOfferTypeService {
public:
    game::OfferTypeId CurrentOfferTypeId() const override { return game::OfferTypeId::Unknown; }
    void CheckForOfferTypeSwitch() override {}
    engine::Event<game::OfferTypeId>& OnOfferTypeChanged() override { return typeChanged; }
    engine::Event<game::OfferTypeId> typeChanged;
};

class SandwichRecord final : public game::ISandwichOfferSaveService {
public:
    int GetLastShownOfferIndex() override { return 0; }
    std::int64_t GetLastOfferInitializationTime() override { return 0; }
    std::int64_t GetLastOfferDuration() override { return 0; }
    // This setter and the two below discard their value, so the matching getters still return 0.
    // The scroll flag is the one thing this record remembers.
    void SetShownOfferIndex(int) override {}
    void SetLastOfferInitializationTime(std::int64_t) override {}
    void SetLastOfferDuration(std::int64_t) override {}
    void SetScrollFromBottomToTopShown(bool shown) override { scrollShown = shown; }
    bool IsScrollFromBottomToTopShown() override { return scrollShown; }
    bool scrollShown = false;
};

class ClosedSandwichOffer : public game::ISandwichOfferFacade {
public:
    using OfferTypeId = game::OfferTypeId;

    // The service classes are final, so a test that needs another window overrides this method and
    // returns its own service.
    game::ISandwichOfferTimeService& Time() override { return window; }
    game::ISandwichOfferSaveService& Saves() override { return record; }
    game::ISandwichOfferTypeService& Type() override { return type; }

    Step GetLastNotPurchasedReward(OfferTypeId) override { return nullptr; }
    // -1 goes with the null step above: there is no reward, and 0 could be taken for a real
    // position.
    int GetLastNotPurchasedRewardIndex(OfferTypeId) override { return -1; }
    int GetPurchasedProductsAmount(OfferTypeId) override { return 0; }
    bool IsFirstRewardPurchased(OfferTypeId) override { return false; }
    bool IsLastRewardPurchased(OfferTypeId) override { return false; }
    bool CanBePurchased(OfferTypeId, const Step&) override { return false; }
    std::vector<Step> GetStoreProducts(OfferTypeId) override { return {}; }
    bool ShouldHaveLock(OfferTypeId, const Step&) override { return false; }
    bool IsCurrentReward(OfferTypeId, const Step&) override { return false; }
    bool IsSingleRewardLeft(OfferTypeId) override { return false; }
    bool IsOfferStarted() override { return false; }
    std::vector<Step> GetNotPurchasedStoreProducts(OfferTypeId) override { return {}; }

    bool IsOfferActive() override { return false; }
    double GetOfferSecondsLeft() override { return 0.0; }
    // Fixed here too: overriding Type() leaves this answer Unknown.
    OfferTypeId CurrentOfferTypeId() override { return OfferTypeId::Unknown; }

    ClosedSandwichWindow window;
    SandwichRecord record;
    NoSandwichType type;
};

}  // namespace test_support
