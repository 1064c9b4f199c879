// The SDK manager's gameplay events, ping, attribution store and ad forwards.
#include <cmath>
#include <exception>
#include <limits>

#include "engine/schema/JsonWriter.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "platform/sdk/StoredWrites.h"
#include "platform/sdk/VantrelManager.h"
#include "platform/sdk/VantrelStoredKeys.h"
#include "platform/sdk/ads/VantrelAds.h"

namespace game {

namespace k = vantrel_keys;

namespace {

constexpr int kPingEveryTicks = 20;

int FramesPerSecond(std::int64_t frames, double seconds) {
    const float fps = static_cast<float>(frames) / static_cast<float>(seconds);
    if (!std::isfinite(fps)) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<int>(fps);
}

}  // namespace

void VantrelManager::LevelStart(int level, const std::string& context) {
    SendEvent("level_start", level, 0, context);
    CrashlyticsCustomKey("level_start", std::to_string(level));
    settings_.ApplyDeferred(engine::WriteBatch().SetInt(k::kLevel, level));
    SaveSettings();
    levelStarted_ = true;
}

void VantrelManager::LevelComplete(int level, const std::string& context) {
    SendEvent("level_complete", level, 0, context);
    levelStarted_ = false;
    for (const AdjustLevelEndTokens& entry : remote_.GetParsedTokens()) {
        if (entry.endLevel != level) {
            continue;
        }
        if (!entry.endToken.empty()) {
            attribution_.TrackEvent(entry.endToken, {{"level", std::to_string(level)}});
        }
        break;
    }
    const int firebaseLevel = remote_.GameSettings().firebase_level_end;
    if (firebaseLevel > 0 && firebaseLevel == level) {
        plugin_.FirebaseLevelEnd(level);
    }
}

void VantrelManager::LevelFail(int level, const std::string& context) {
    SendEvent("level_fail", level, 0, context);
    levelStarted_ = false;
}

void VantrelManager::StageStart(int level, int stage, const std::string& context) {
    SendEvent("stage_start", level, stage, context);
    settings_.ApplyDeferred(engine::WriteBatch().SetInt(k::kStage, stage));
    SaveSettings();
}

void VantrelManager::StageComplete(int level, int stage, const std::string& context) {
    SendEvent("stage_complete", level, stage, context);
}

void VantrelManager::StageFail(int level, int stage, const std::string& context) {
    SendEvent("stage_fail", level, stage, context);
}

void VantrelManager::SendProgressionEvent(const char* eventName, const std::string& world,
                                          const std::string& stage, int seq,
                                          std::optional<int> duration) {
    engine::JsonWriter out(96);
    out.BeginObject();
    out.Key("world");
    out.String(world);
    out.Key("stage");
    out.String(stage);
    out.Key("seq");
    out.Integer(seq);
    if (duration) {
        out.Key("duration");
        out.Integer(*duration);
    }
    out.EndObject();
    SendEvent(eventName, std::move(out).Take());
}

void VantrelManager::ProgressionStart(const std::string& world, const std::string& stage, int seq) {
    SendProgressionEvent("progression_start", world, stage, seq, std::nullopt);
}

void VantrelManager::ProgressionCompleted(const std::string& world, const std::string& stage,
                                          int seq, int duration) {
    SendProgressionEvent("progression_completed", world, stage, seq, duration);
}

void VantrelManager::ProgressionFailed(const std::string& world, const std::string& stage,
                                       int seq) {
    SendProgressionEvent("progression_failed", world, stage, seq, std::nullopt);
}

void VantrelManager::SendCurrencyEvent(const char* eventName, int amount, int total,
                                       const std::string& place) {
    engine::JsonWriter out(64);
    out.BeginObject();
    out.Key("amount");
    out.Integer(amount);
    out.Key("total");
    out.Integer(total);
    out.Key("place");
    out.String(place);
    out.EndObject();
    SendEvent(eventName, std::move(out).Take());
}

void VantrelManager::SoftIncome(int amount, int total, const std::string& place) {
    SendCurrencyEvent("soft_income", amount, total, place);
}

void VantrelManager::SoftOutcome(int amount, int total, const std::string& place) {
    SendCurrencyEvent("soft_outcome", amount, total, place);
}

void VantrelManager::HardIncome(int amount, int total, const std::string& place) {
    SendCurrencyEvent("hard_income", amount, total, place);
}

void VantrelManager::HardOutcome(int amount, int total, const std::string& place) {
    SendCurrencyEvent("hard_outcome", amount, total, place);
}

void VantrelManager::SendPromoEvent(const char* eventName, const std::string& promoTargetAppName,
                                    const std::string& placement) {
    engine::JsonWriter out(64);
    out.BeginObject();
    out.Key("promo_target_app_name");
    out.String(promoTargetAppName);
    out.EndObject();
    VantrelEventArgs event;
    event.eventName = eventName;
    event.placement = placement;
    event.context = std::move(out).Take();
    platform_.SendEvent(event);
}

void VantrelManager::SendEventPromoShow(const std::string& promoTargetAppName,
                                        const std::string& placement) {
    SendPromoEvent("promo_show", promoTargetAppName, placement);
}

void VantrelManager::SendEventPromoClick(const std::string& promoTargetAppName,
                                         const std::string& placement) {
    SendPromoEvent("promo_click", promoTargetAppName, placement);
}

void VantrelManager::LogGameLoadTime() {
    if (gameLoadTimeLogged_) {
        return;
    }
    gameLoadTimeLogged_ = true;
    CrashlyticsCustomKey("game_start", "");
    const int loadTime = CurrentTimestampInSeconds() - plugin_.GetApplicationStartTimestamp();
    engine::JsonWriter out(64);
    out.BeginObject();
    out.Key("load_time");
    out.String(std::to_string(loadTime));
    out.Key("session_nr");
    out.String(std::to_string(state_.gameStartCount));
    out.EndObject();
    SendEvent("game_start", std::move(out).Take());
}

// One tick a second of real time: counts play time, samples the frame rate, and sends the
// samples every 20 ticks or when a level starts or ends.
engine::Task<void> VantrelManager::PingRoutine() {
    double timeFPS = engine::Time::RealtimeSinceStartup();
    std::int64_t framesAtTick = engine::Time::FrameCount();
    int timeSendFPS = 0;
    int sessionPlayTime = settings_.GetInt(k::kPlayTime);
    bool prevLevelState = levelStarted_;
    std::vector<int> fpsList;
    while (true) {
        const engine::Task<void> second = engine::DelayRealtime(1.0, lifetime_.Token());
        co_await second;
        ++timeSendFPS;
        ++sessionPlayTime;
        settings_.ApplyDeferred(engine::WriteBatch().SetInt(k::kPlayTime, sessionPlayTime));
        const double now = engine::Time::RealtimeSinceStartup();
        const std::int64_t frames = engine::Time::FrameCount();
        const int sample = FramesPerSecond(frames - framesAtTick, now - timeFPS);
        timeFPS = now;
        framesAtTick = frames;
        const bool levelChanged = levelStarted_ != prevLevelState;
        if (levelChanged || timeSendFPS >= kPingEveryTicks) {
            std::string fps = "[";
            for (std::size_t i = 0; i < fpsList.size(); ++i) {
                fps += (i == 0 ? "" : ",") + std::to_string(fpsList[i]);
            }
            fps += "]";
            if (prevLevelState) {
                SendFPSEvent("ping", settings_.GetInt(k::kLevel), settings_.GetInt(k::kStage), fps);
            } else {
                SendFPSEvent("ping", 0, 0, fps);
            }
            fpsList.clear();
            timeSendFPS = 0;
            FlushSettings(settings_, "ping");
        }
        if (!levelChanged) {
            fpsList.push_back(sample);
        }
        prevLevelState = levelStarted_;
    }
}

void VantrelManager::SendAttribution(const std::string& source, const std::string& campaign,
                                     const std::string& creative, const std::string& trackerToken,
                                     const std::string& externalDeviceId,
                                     const std::string& adGroup) {
    StoreAttribution(source, campaign, creative, trackerToken, externalDeviceId, adGroup).Forget();
}

engine::Task<void> VantrelManager::StoreAttribution(std::string source, std::string campaign,
                                                    std::string creative, std::string tracker,
                                                    std::string externalDeviceId,
                                                    std::string adGroup) {
    const engine::Task<void> ready =
        engine::WaitUntil([this] { return state_.initialized; }, lifetime_.Token());
    co_await ready;
    try {
        state_.source = source;
        state_.campaign = campaign;
        state_.creative = creative;
        state_.tracker = tracker;
        state_.externalDeviceId = externalDeviceId;
        state_.sourceAppId = adGroup;
        settings_.ApplyDeferred(engine::WriteBatch()
                                    .SetString(k::kSource, source)
                                    .SetString(k::kCampaign, campaign)
                                    .SetString(k::kCreative, creative)
                                    .SetString(k::kTracker, tracker)
                                    .SetString(k::kExternalDeviceId, externalDeviceId)
                                    .SetString(k::kSourceAppId, adGroup));
        SaveSettings();
    } catch (const std::exception&) {
        // The stored attribution stays as it was.
    }
}

void VantrelManager::SendConversionData(
    const std::map<std::string, std::string>& conversionDataDictionary,
    const std::string& conversionData) {
    StoreConversionData(conversionDataDictionary, conversionData).Forget();
}

engine::Task<void> VantrelManager::StoreConversionData(
    std::map<std::string, std::string> dictionary, std::string conversionData) {
    const engine::Task<void> ready =
        engine::WaitUntil([this] { return state_.initialized; }, lifetime_.Token());
    co_await ready;
    try {
        SendEvent("conversion_data", conversionData);
        if (const auto media = dictionary.find("media_source"); media != dictionary.end()) {
            state_.source = media->second;
        } else if (const auto status = dictionary.find("af_status"); status != dictionary.end()) {
            state_.source = status->second;
        }
        if (const auto campaign = dictionary.find("campaign"); campaign != dictionary.end()) {
            state_.campaign = campaign->second;
        }
        settings_.ApplyDeferred(engine::WriteBatch()
                                    .SetString(k::kSource, state_.source)
                                    .SetString(k::kCampaign, state_.campaign));
        SaveSettings();
    } catch (const std::exception&) {
        // The stored values stay as they were.
    }
}

bool VantrelManager::CheckSource() const {
    return settings_.GetString(k::kSource).empty();
}

void VantrelManager::NoAds() {
    state_.noAds = true;
    settings_.ApplyDeferred(engine::WriteBatch().SetInt(k::kNoAds, 1));
    SaveSettings();
    ads_->HideBanner();
    SendEventAfterInit("enable_noads", "");
}

void VantrelManager::DisableNoAds() {
    state_.noAds = false;
    settings_.ApplyDeferred(engine::WriteBatch().SetInt(k::kNoAds, 0));
    SaveSettings();
    ads_->InitInterstitial();
    ads_->InitializeBanner();
    SendEventAfterInit("disable_noads", "");
}

void VantrelManager::ShowBanner() {
    SendEventAfterInit("banner_start", "");
    ads_->ShowBanner();
}

void VantrelManager::HideBanner() {
    ads_->HideBanner();
}

bool VantrelManager::ShowInterstitial(const std::string& placement, std::function<void()> onClose) {
    if (state_.noAds) {
        if (onClose) {
            onClose();
        }
        return false;
    }
    return ads_->ShowInterstitial(placement, std::move(onClose));
}

bool VantrelManager::InterstitialAvailable(const std::string& placement) {
    return !state_.noAds && ads_->InterstitialAvailable(placement);
}

bool VantrelManager::RewardedAvailable(const std::string& placement) {
    return ads_->RewardedAvailable(placement);
}

void VantrelManager::RewardedButtonActive(const std::string& placement) {
    SendAdEvent(RewardedAvailable(placement) ? "rew_pre" : "rew_nofill", placement, placement,
                true);
}

void VantrelManager::ShowRewarded(const std::string& placement,
                                  std::function<void(bool)> onRewarded) {
    ads_->ShowRewarded(placement, std::move(onRewarded));
}

}  // namespace game
