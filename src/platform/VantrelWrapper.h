#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Declarations.h"
#include "foundation/contracts/platform/ICurrencyEvents.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "platform/sdk/VantrelManager.h"

namespace game {

// One story level report, as the wrapper keeps it.
struct LevelReport {
    std::string eventName;  // "level_start" or "level_complete"
    int level = 0;
    std::string context;

    bool operator==(const LevelReport&) const = default;
};

// The injectable face of the SDK manager for game services. The SDK does not send story
// level reports yet, so the wrapper keeps them in order.
class VantrelWrapper final : public IVantrelWrapper, public ICurrencyEvents {
public:
    using Deps = engine::Deps<VantrelManager>;
    using Contracts = engine::Contracts<IVantrelWrapper, ICurrencyEvents>;

    explicit VantrelWrapper(VantrelManager& manager) : manager_(manager) {}

    bool Initialized() const override { return manager_.Initialized(); }
    int GetServerTime() override { return manager_.GetServerTime(); }
    const VantrelInfo* GetVantrelInfo() const override { return manager_.Info(); }
    void LevelStart(int level, const std::string& context) override {
        levelReports_.push_back({"level_start", level, context});
    }
    void LevelComplete(int level, const std::string& context) override {
        levelReports_.push_back({"level_complete", level, context});
    }

    // The native plugin has no popup headless; each request is counted.
    void ShowGDPRPopup() override { ++gdprPopupsShown_; }
    void ShowRatePopup() override { ++ratePopupsShown_; }
    // No ad mediation is built in: no advertisement is ever ready.
    bool RewardedAvailable(const std::string& /*placement*/) override { return false; }
    void NoAds() override { manager_.NoAds(); }
    bool IsNoAds() const override { return manager_.State().noAds; }
    void ShowBanner() override { manager_.ShowBanner(); }
    void HideBanner() override { manager_.HideBanner(); }
    bool InterstitialAvailable(const std::string& placement) override {
        return manager_.InterstitialAvailable(placement);
    }
    void SendEvent(const std::string& eventName, const std::string& context) override {
        manager_.SendEvent(eventName, context);
    }

    const std::vector<LevelReport>& LevelReports() const { return levelReports_; }
    int GdprPopupsShown() const { return gdprPopupsShown_; }
    int RatePopupsShown() const { return ratePopupsShown_; }

    // Sent with the stored level and stage.
    void SoftIncome(int amount, int total, std::string_view place) override {
        manager_.SoftIncome(amount, total, std::string(place));
    }
    void SoftOutcome(int amount, int total, std::string_view place) override {
        manager_.SoftOutcome(amount, total, std::string(place));
    }
    void HardIncome(int amount, int total, std::string_view place) override {
        manager_.HardIncome(amount, total, std::string(place));
    }
    void HardOutcome(int amount, int total, std::string_view place) override {
        manager_.HardOutcome(amount, total, std::string(place));
    }

private:
    VantrelManager& manager_;
    std::vector<LevelReport> levelReports_;
    int gdprPopupsShown_ = 0;
    int ratePopupsShown_ = 0;
};

}  // namespace game
