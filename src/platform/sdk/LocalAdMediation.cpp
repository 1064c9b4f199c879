/*
 * Plays out ad loads and shows from a script instead of asking an ad network. Load takes a number
 * from its format's slot; after the scripted delay AnswerLoad picks the outcome for that number,
 * stores a filled ad in the slot and tells the slot's listener. Show moves the stored ad into
 * shown_, which the formats share, and EndShownAd clears it when its time runs out or CloseShownAd
 * is called. Delayed answers go through After, whose waits depend on lifetime_.
 */
#include "platform/sdk/LocalAdMediation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

namespace game {

namespace {

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
    }
    return "";
}

// Turns a scripted outcome into the waterfall that listeners get. A response is given an error
// only if the script has a code or a message for it.
AdWaterfallInfo WaterfallOf(const LocalAdOutcome& outcome) {
    AdWaterfallInfo waterfall{.name = outcome.waterfall_name,
                              .latencyMillis = outcome.waterfall_latency,
                              .responses = {}};
    for (const LocalAdResponse& response : outcome.responses) {
        AdNetworkResponse& added = waterfall.responses.emplace_back();
        added.networkName = response.network;
        added.loadState = response.state;
        added.latencyMillis = response.latency;
        if (!response.error_code.empty() || !response.error_message.empty()) {
            added.error = AdNetworkError{response.error_code, response.error_message};
        }
    }
    return waterfall;
}

}  // namespace

LocalAdMediation::LocalAdMediation(LocalAdScript script) : script_(std::move(script)) {}

LocalAdMediation::~LocalAdMediation() {
    // Most pending actions capture this, so their waits are cancelled before the members go away.
    lifetime_.Cancel();
}

// The parameters are taken by value because the coroutine must keep them after the caller has
// returned. A delay of zero or less becomes a wait for the next frame.
engine::Task<void> LocalAdMediation::After(double seconds, std::function<void()> action) {
    // Never on the caller's stack: notifications come in a later frame, as a real SDK's do.
    const engine::Task<void> wait = seconds > 0.0
                                        ? engine::DelayRealtime(seconds, lifetime_.Token())
                                        : engine::NextFrame(lifetime_.Token());
    co_await wait;
    action();
}

void LocalAdMediation::Initialize(std::function<void()> onInitialized) {
    After(0.0, [this, done = std::move(onInitialized)] {
        // Set before the callback so that IsInitialized already answers true inside it.
        initialized_ = true;
        if (done) {
            done();
        }
    }).Forget();
}

void LocalAdMediation::ShowMediationDebugger() {
    debuggerShown_ = true;
}

std::vector<MediatedNetwork> LocalAdMediation::AvailableNetworks() const {
    std::vector<MediatedNetwork> networks;
    for (const LocalAdNetwork& network : script_.networks) {
        networks.push_back({network.name, network.adapter_version, network.sdk_version});
    }
    return networks;
}

void LocalAdMediation::SetListener(AdFormat format, AdFormatListener listener) {
    Slot(format).listener = std::move(listener);
}

const std::vector<LocalAdOutcome>& LocalAdMediation::Outcomes(AdFormat format) const {
    switch (format) {
        case AdFormat::Interstitial:
            return script_.interstitial;
        case AdFormat::Rewarded:
            return script_.rewarded;
        case AdFormat::Banner:
            break;
    }
    return script_.banner;
}

AdInfo LocalAdMediation::InfoOf(AdFormat format, const std::string& adUnitId,
                                const LocalAdOutcome& outcome) const {
    return {.adUnitId = adUnitId,
            .adFormat = FormatName(format),
            .networkName = outcome.network,
            .networkPlacement = outcome.network_placement,
            .placement = "",
            .creativeId = outcome.creative_id,
            .revenue = outcome.revenue,
            .waterfall = WaterfallOf(outcome)};
}

void LocalAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    // The number is taken when the load is asked for, not when it is answered, so overlapping
    // loads each keep their own place in the script.
    const int loadNumber = Slot(format).loadsAsked++;
    After(script_.load_seconds, [this, format, adUnitId, loadNumber] {
        AnswerLoad(format, adUnitId, loadNumber);
    }).Forget();
}

void LocalAdMediation::AnswerLoad(AdFormat format, const std::string& adUnitId, int loadNumber) {
    const std::vector<LocalAdOutcome>& outcomes = Outcomes(format);
    FormatSlot& slot = Slot(format);
    // An index past the end is held at the last entry: with two outcomes, loads 0, 1 and 2 read
    // entries 0, 1 and 1. The empty test must come first, as size() - 1 would wrap round to a huge
    // number on an empty list.
    if (outcomes.empty() ||
        !outcomes[std::min<std::size_t>(loadNumber, outcomes.size() - 1)].fill) {
        AdErrorInfo error{.message = "No fill", .waterfall = {}};
        if (!outcomes.empty()) {
            const LocalAdOutcome& failed =
                outcomes[std::min<std::size_t>(loadNumber, outcomes.size() - 1)];
            error.message = failed.error.empty() ? "No fill" : failed.error;
            error.waterfall = WaterfallOf(failed);
        }
        // A failed load also drops an ad that an earlier load left in the slot, so IsReady turns
        // false for it.
        slot.loaded.reset();
        if (slot.listener.loadFailed) {
            slot.listener.loadFailed(adUnitId, error);
        }
        return;
    }
    const LocalAdOutcome& outcome =
        outcomes[std::min<std::size_t>(loadNumber, outcomes.size() - 1)];
    slot.loaded = InfoOf(format, adUnitId, outcome);
    if (slot.listener.loaded) {
        slot.listener.loaded(adUnitId, *slot.loaded);
    }
    // ShowBanner may have come before this load, when there was nothing to pay for; calling it
    // again reports the revenue now.
    if (format == AdFormat::Banner && bannerVisible_ && !bannerPaid_) {
        ShowBanner(adUnitId);
    }
}

// A slot holds one ad, so an ad loaded for another unit of the same format does not count. While
// an ad is on screen this is false for all formats, since shown_ is shared.
bool LocalAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    const FormatSlot& slot = Slot(format);
    return slot.loaded.has_value() && slot.loaded->adUnitId == adUnitId && !shown_;
}

void LocalAdMediation::Show(AdFormat format, const std::string& adUnitId,
                            const std::string& placement) {
    FormatSlot& slot = Slot(format);
    if (!IsReady(format, adUnitId)) {
        const AdErrorInfo error{.message = "No ad ready to show", .waterfall = {}};
        AdInfo info{.adUnitId = adUnitId,
                    .adFormat = FormatName(format),
                    .networkName = "",
                    .networkPlacement = "",
                    .placement = placement,
                    .creativeId = "",
                    .revenue = 0.0,
                    .waterfall = {}};
        After(0.0, [this, format, adUnitId, error, info] {
            if (const auto& failed = Slot(format).listener.displayFailed) {
                failed(adUnitId, error, info);
            }
        }).Forget();
        return;
    }
    // The ad is copied out and the slot emptied, so another load has to fill before this format is
    // ready again.
    AdInfo info = *slot.loaded;
    info.placement = placement;
    slot.loaded.reset();
    // Ties the end timer to this ad. Say ad_seconds is 15, a first ad starts at 0 s and is closed
    // at 5 s, and a second starts at 8 s: the first timer fires at 15 s holding 1, finds 2 and
    // does nothing, and the second ad ends at 23 s.
    const int generation = ++showGeneration_;
    shown_ = ShownAd{format, adUnitId, info, generation};
    After(0.0, [this, format, adUnitId, info] {
        const AdFormatListener& listener = Slot(format).listener;
        if (listener.displayed) {
            listener.displayed(adUnitId, info);
        }
        if (listener.revenuePaid) {
            listener.revenuePaid(adUnitId, info);
        }
    }).Forget();
    After(script_.ad_seconds, [this, generation] {
        if (shown_ && shown_->generation == generation) {
            EndShownAd(true);
        }
    }).Forget();
}

void LocalAdMediation::CloseShownAd() {
    if (shown_) {
        EndShownAd(false);
    }
}

// Needs an ad in shown_, which both callers check. It is copied and cleared before the listener
// runs, so a handler sees no ad showing and can start the next one.
void LocalAdMediation::EndShownAd(bool completed) {
    const ShownAd ended = *shown_;
    shown_.reset();
    const AdFormatListener& listener = Slot(ended.format).listener;
    if (completed && ended.format == AdFormat::Rewarded && listener.rewardReceived) {
        listener.rewardReceived(ended.adUnitId, ended.info);
    }
    if (listener.hidden) {
        listener.hidden(ended.adUnitId, ended.info);
    }
}

void LocalAdMediation::SetLocalExtraParameter(AdFormat format, const std::string& adUnitId,
                                              const std::string& key, const std::string& value) {
    // An entry reads like "REWARDED unit-1 key=value"; a repeated key is appended, not replaced.
    extraParameters_.push_back(std::string(FormatName(format)) + " " + adUnitId + " " + key + "=" +
                               value);
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId, const std::string&) {
    banner_.created = true;
    Load(AdFormat::Banner, adUnitId);
}

void LocalAdMediation::ShowBanner(const std::string& adUnitId) {
    bannerVisible_ = true;
    // A banner pays once its creative is on screen.
    if (banner_.loaded && !bannerPaid_) {
        // Set before the listener runs and not cleared again, so hiding, showing or reloading the
        // banner does not pay a second time.
        bannerPaid_ = true;
        AdInfo info = *banner_.loaded;
        info.adUnitId = adUnitId;
        if (banner_.listener.revenuePaid) {
            banner_.listener.revenuePaid(adUnitId, info);
        }
    }
}

void LocalAdMediation::HideBanner(const std::string&) {
    bannerVisible_ = false;
}

void LocalAdMediation::StartBannerAutoRefresh(const std::string&) {}

void LocalAdMediation::StopBannerAutoRefresh(const std::string&) {}

void LocalAdMediation::RequestAmazonVideo(int width, int height, const std::string& slotId,
                                          AmazonBidCallbacks callbacks) {
    RequestAmazonBanner(width, height, slotId, std::move(callbacks));
}

void LocalAdMediation::RequestAmazonBanner(int width, int height, const std::string& slotId,
                                           AmazonBidCallbacks callbacks) {
    // No header bidding runs locally: every bid fails, as with an unknown slot.
    After(0.0, [width, height, slotId, callbacks = std::move(callbacks)] {
        if (callbacks.failed) {
            callbacks.failed(-1,
                             "No local bid for " + slotId + " " + std::to_string(width) + "x" +
                                 std::to_string(height),
                             "");
        }
    }).Forget();
}

}  // namespace game
