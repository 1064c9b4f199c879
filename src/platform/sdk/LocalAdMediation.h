/*
 * Keeps the state of a scripted ad mediation: one slot per ad format, a single ad on screen, and a
 * record of settings and requests. A slot has its own listener, loaded ad and load count, so
 * formats load independently, but one shown ad blocks the others from being ready. Callers set a
 * listener, load, wait for the answer and then show; the getters after the overrides let the owner
 * read back what happened. Loading and showing do not check that Initialize has run.
 */
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "platform/sdk/IAdMediation.h"
#include "platform/sdk/LocalAdScript.h"

namespace game {

// A mediation that runs on this machine: a load fills or fails by its script after the
// script's load time, a shown ad plays its length in real time and pays its revenue when
// displayed; a rewarded ad rewards at its end unless closed early.
class LocalAdMediation final : public IAdMediation {
public:
    explicit LocalAdMediation(LocalAdScript script);
    ~LocalAdMediation() override;
    // A copy would have banner_ bound to the source's slots_, and pending actions would still
    // point at the source.
    LocalAdMediation(const LocalAdMediation&) = delete;
    LocalAdMediation& operator=(const LocalAdMediation&) = delete;

    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void Initialize(std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return initialized_; }
    void SetVerboseLogging(bool enabled) override { verbose_ = enabled; }
    void ShowMediationDebugger() override;
    std::vector<MediatedNetwork> AvailableNetworks() const override;
    bool IsTablet() const override { return false; }

    void SetListener(AdFormat format, AdFormatListener listener) override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
    void SetLocalExtraParameter(AdFormat format, const std::string& adUnitId,
                                const std::string& key, const std::string& value) override;

    void CreateBanner(const std::string& adUnitId, const std::string& backgroundColour) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void StartBannerAutoRefresh(const std::string& adUnitId) override;
    void StopBannerAutoRefresh(const std::string& adUnitId) override;

    bool ConsentGeographyIsGdpr() const override { return script_.consent_geography_gdpr; }
    void ShowConsentFlowForExistingUser() override { ++consentFlowsShown_; }
    void SetHasUserConsent(bool consent) override { hasUserConsent_ = consent; }

    void InitializeAmazon(const std::string& appId) override { amazonAppId_ = appId; }
    void RequestAmazonVideo(int width, int height, const std::string& slotId,
                            AmazonBidCallbacks callbacks) override;
    void RequestAmazonBanner(int width, int height, const std::string& slotId,
                             AmazonBidCallbacks callbacks) override;

    // The player closes the ad on screen before its end (no reward).
    void CloseShownAd();
    // Covers ads started by Show; a banner put up by ShowBanner is told by BannerVisible.
    bool Showing() const { return shown_.has_value(); }
    // Follows the last request to show or hide, so it can be true before a banner has loaded.
    bool BannerVisible() const { return bannerVisible_; }
    bool BannerCreated() const { return banner_.created; }
    bool DebuggerShown() const { return debuggerShown_; }
    // Loads asked for per format, in order.
    int LoadsAsked(AdFormat format) const { return Slot(format).loadsAsked; }
    const std::string& SdkKey() const { return sdkKey_; }
    int ConsentFlowsShown() const { return consentFlowsShown_; }
    bool HasUserConsent() const { return hasUserConsent_; }
    const std::vector<std::string>& ExtraParameters() const { return extraParameters_; }

private:
    struct FormatSlot {
        AdFormatListener listener;
        // Empty until a load fills, and again after a failed load or once Show takes the ad.
        std::optional<AdInfo> loaded;
        int loadsAsked = 0;
        bool created = false;
    };
    struct ShownAd {
        AdFormat format;
        std::string adUnitId;
        AdInfo info;
        // The value of showGeneration_ when this ad was shown; the end timer acts only if it still
        // matches.
        int generation;
    };

    // The enum value is the array index, so formats must be numbered 0 to 2; a further format
    // needs a larger slots_.
    FormatSlot& Slot(AdFormat format) { return slots_[static_cast<int>(format)]; }
    const FormatSlot& Slot(AdFormat format) const { return slots_[static_cast<int>(format)]; }
    const std::vector<LocalAdOutcome>& Outcomes(AdFormat format) const;
    AdInfo InfoOf(AdFormat format, const std::string& adUnitId,
                  const LocalAdOutcome& outcome) const;
    // loadNumber counts from 0 within its format and picks the script entry.
    void AnswerLoad(AdFormat format, const std::string& adUnitId, int loadNumber);
    void EndShownAd(bool completed);
    engine::Task<void> After(double seconds, std::function<void()> action);

    LocalAdScript script_;
    std::array<FormatSlot, 3> slots_;
    // Must be declared after slots_, because members are initialised in order and this refers into
    // it.
    FormatSlot& banner_ = slots_[static_cast<int>(AdFormat::Banner)];
    std::optional<ShownAd> shown_;
    int showGeneration_ = 0;
    std::string sdkKey_;
    std::string amazonAppId_;
    std::vector<std::string> extraParameters_;
    bool initialized_ = false;
    bool verbose_ = true;
    bool debuggerShown_ = false;
    bool bannerVisible_ = false;
    bool bannerPaid_ = false;
    int consentFlowsShown_ = 0;
    bool hasUserConsent_ = false;
    engine::CancellationTokenSource lifetime_;
};

}  // namespace game
