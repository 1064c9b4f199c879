/*
 * Hands events to the native plugin as JSON envelopes. SendEvent drops events by the switches and
 * HeldBackAsFraud, has CutContext shorten the context, and fills the envelope from the event, the
 * stored settings and state_. The fraud filter writes to the stored settings, so one call can
 * change how later calls are treated.
 */
#include "platform/sdk/VantrelPlatformManager.h"

#include "engine/schema/Record.h"
#include "engine/storage/StoredSettings.h"
#include "foundation/utils/Utf8Text.h"
#include "platform/sdk/StoredWrites.h"
#include "platform/sdk/VantrelSendEventJson.h"
#include "platform/sdk/VantrelStoredKeys.h"

namespace game {

namespace {

constexpr const char* kAppStart = "app_start";
constexpr const char* kAppStore = "app_store";

}  // namespace

std::string VantrelPlatformManager::CutContext(std::string context) {
    std::size_t units = 0;
    for (const utf8::Unit& unit : utf8::Decode(context)) {
        // Code points from 0x10000 up take two UTF-16 units. With 9999 units counted, such a
        // character would make 10001, so the cut falls before it; the marker then comes on top of
        // the limit.
        const std::size_t width = unit.codePoint >= 0x10000 ? 2 : 1;
        if (units + width > kMaxContextLength) {
            context.resize(unit.offset);
            return context + " [Max context length " + std::to_string(kMaxContextLength) +
                   " chars reached]";
        }
        units += width;
    }
    return context;
}

bool VantrelPlatformManager::HeldBackAsFraud(const std::string& eventName) {
    if (!state_.blockFraudEvents) {
        return false;
    }
    const char* onceKey = eventName == kAppStart   ? vantrel_keys::kSendFraudAppStart
                          : eventName == kAppStore ? vantrel_keys::kSendFraudAppStore
                                                   : nullptr;
    // While blocking is on, only the two start events have a once key, and a stored 1 means that
    // their single pass is spent.
    if (onceKey == nullptr || settings_.GetInt(onceKey) == 1) {
        return true;
    }
    StoreAndFlush(settings_, engine::WriteBatch().SetInt(onceKey, 1), "fraud pass");
    return false;
}

void VantrelPlatformManager::SendEvent(const VantrelEventArgs& event) {
    // HeldBackAsFraud stands last because it can use up a pass: an event dropped by an earlier
    // condition must not spend it.
    if (!state_.initialized || event.eventName.empty() || internals_.events_disable_all ||
        HeldBackAsFraud(event.eventName)) {
        return;
    }
    std::string context = event.context;
    // Under blocking, an app_start that gets here is the one let through. The note is added before
    // the cut, so it counts towards the limit.
    if (event.eventName == kAppStart && state_.blockFraudEvents) {
        context += "; Fraud: All events blocked!";
    }

    VantrelSendEventJson envelope;
    envelope.level = event.level.value_or(settings_.GetInt(vantrel_keys::kLevel));
    envelope.stage = event.stage.value_or(settings_.GetInt(vantrel_keys::kStage));
    envelope.context = CutContext(std::move(context));
    envelope.app_ver = state_.appVersion;
    envelope.device = state_.device;
    envelope.device_id = state_.deviceId;
    envelope.device_idfa = state_.deviceIDFA;
    envelope.device_os = state_.deviceOS;
    envelope.source = state_.source;
    envelope.campaign = state_.campaign;
    envelope.creative = state_.creative;
    envelope.tracker = state_.tracker;
    envelope.external_device_id = state_.externalDeviceId;
    envelope.source_app_id = state_.sourceAppId;
    envelope.placement = event.placement;
    envelope.ad_network = event.adNetwork;
    envelope.network_placement_id = event.networkPlacementId;
    envelope.init_app_ver = state_.firstGameInstallAppVersion;
    envelope.init_ts = state_.firstGameInstallTime;
    envelope.bundle_id = state_.bundleId;
    envelope.sdk_version = VantrelState::kVersion;
    envelope.play_time = settings_.GetInt(vantrel_keys::kPlayTime);
    // A revenue of -1 or less goes out as 0.0, while -0.5 is passed on unchanged.
    envelope.revenue = event.revenue > -1 ? event.revenue : 0.0;
    envelope.install_store = state_.installStore;
    envelope.batch_mode = event.batchMode;
    plugin_.SendEvent(event.eventName, engine::ToJson(envelope, engine::WriteMode::Full),
                      event.fps);
}

}  // namespace game
