/*
 * Passes game calls on to the SDK and keeps no state of its own. Readiness and currency reports go
 * to the manager, everything else to the facade, so a new method has to choose between the two.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/di/Declarations.h"
#include "foundation/contracts/platform/ICurrencyEvents.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "platform/sdk/IVantrelFacade.h"
#include "platform/sdk/VantrelManager.h"

namespace game {

// The injectable face of the SDK for game services: readiness, server time, the banner and
// no-ads, the SDK's identity, and the reports the game sends through the facade.
class VantrelWrapper final : public IVantrelWrapper, public ICurrencyEvents {
public:
    using Deps = engine::Deps<VantrelManager, IVantrelFacade>;
    using Contracts = engine::Contracts<IVantrelWrapper, ICurrencyEvents>;

    // Both targets are kept by reference and must outlive the wrapper.
    VantrelWrapper(VantrelManager& manager, IVantrelFacade& vantrel)
        : manager_(manager), vantrel_(vantrel) {}

    // Asks the manager, whereas CrashReporterService waits on the facade's own Initialized.
    bool Initialized() const override { return manager_.Initialized(); }
    int GetServerTime() override { return vantrel_.GetServerTime(); }
    void ShowBanner() override { vantrel_.ShowBanner(); }
    void HideBanner() override { vantrel_.HideBanner(); }
    void NoAds() override { vantrel_.NoAds(); }
    bool IsNoAds() const override { return vantrel_.IsNoAds(); }
    // The facade's pointer is passed on unchanged, null included, so callers test it first as
    // GetGameVersion does.
    const VantrelInfo* GetVantrelInfo() const override { return vantrel_.Info(); }
    void LevelStart(int level, const std::string& context) override {
        vantrel_.LevelStart(level, context);
    }
    void LevelComplete(int level, const std::string& context) override {
        vantrel_.LevelComplete(level, context);
    }

    void ShowGDPRPopup() override { vantrel_.ShowGDPRPopup(); }
    void ShowRatePopup() override { vantrel_.ShowRatePopup(); }
    // Only availability is asked here. Shows go through WatchedAdsTrackService, which calls the
    // facade itself and follows each show to its finish.
    bool RewardedAvailable(const std::string& placement) override {
        return vantrel_.RewardedAvailable(placement);
    }
    bool InterstitialAvailable(const std::string& placement) override {
        return vantrel_.InterstitialAvailable(placement);
    }
    void SendEvent(const std::string& eventName, const std::string& context) override {
        vantrel_.SendEvent(eventName, context);
    }

    // Sent with the stored level and stage.
    void SoftIncome(int amount, int total, std::string_view place) override {
        // The view is copied by its length, so it need not end in a null character; the same holds
        // for the three reports below.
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
    IVantrelFacade& vantrel_;
};

}  // namespace game
