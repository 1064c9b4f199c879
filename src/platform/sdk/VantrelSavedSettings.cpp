/*
 * Copies the SDK's identity and progress values between the stored settings and a JSON backup
 * file. Save reads the keys and rewrites the file when its text has changed; Restore goes the
 * other way, but only while the stored device id is missing. Both directions rely on the members
 * listed in Describe, so a new value has to be added there as well as in Restore and Read.
 */
#include "platform/sdk/VantrelSavedSettings.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/schema/MemberField.h"
#include "engine/schema/Record.h"
#include "engine/storage/PrivateFile.h"
#include "engine/storage/StoredSettings.h"
#include "engine/storage/WriteBatch.h"
#include "platform/sdk/VantrelStoredKeys.h"

namespace game {

namespace k = vantrel_keys;

void VantrelSavedSettings::Describe(engine::Schema<VantrelSavedSettings>& schema) {
    CONFIG_MEMBER(schema, VantrelSavedSettings, deviceId);
    CONFIG_MEMBER(schema, VantrelSavedSettings, source);
    CONFIG_MEMBER(schema, VantrelSavedSettings, campaign);
    CONFIG_MEMBER(schema, VantrelSavedSettings, creative);
    CONFIG_MEMBER(schema, VantrelSavedSettings, tracker);
    CONFIG_MEMBER(schema, VantrelSavedSettings, externalDeviceId);
    CONFIG_MEMBER(schema, VantrelSavedSettings, sourceAppId);
    CONFIG_MEMBER(schema, VantrelSavedSettings, offlineTime);
    CONFIG_MEMBER(schema, VantrelSavedSettings, level);
    CONFIG_MEMBER(schema, VantrelSavedSettings, stage);
    CONFIG_MEMBER(schema, VantrelSavedSettings, trackingPopupShown);
    CONFIG_MEMBER(schema, VantrelSavedSettings, registeredSKAD);
    CONFIG_MEMBER(schema, VantrelSavedSettings, noads);
}

void VantrelSavedSettings::Restore(const std::filesystem::path& file,
                                   engine::IStoredSettings& settings) {
    const auto read = engine::private_file::Read(file);
    // A missing file is an ordinary case and passes without a log line; other read failures are
    // reported below.
    if (read.status == engine::private_file::ReadStatus::Missing) {
        return;
    }
    VantrelSavedSettings saved;
    // Starts with the read error and is replaced by the parse error only when the read succeeded,
    // so one check covers both.
    std::string error = read.error;
    if (read.status == engine::private_file::ReadStatus::Ok) {
        error = engine::FromJson(read.bytes, saved).error;
    }
    if (!error.empty()) {
        engine::log::Error("Error loading settings from JSON: " + error);
        return;
    }
    // An existing device id means the stored settings were not lost, and their values may be newer
    // than the backup. The file is read before this test, so a damaged one is logged even when
    // nothing needs restoring.
    if (settings.HasKey(k::kDeviceId)) {
        return;
    }
    // The values go in as one batch, with the flags stored as 1 or 0, the form Read expects.
    engine::WriteBatch batch;
    batch.SetString(k::kDeviceId, saved.deviceId)
        .SetString(k::kSource, saved.source)
        .SetString(k::kCampaign, saved.campaign)
        .SetString(k::kCreative, saved.creative)
        .SetString(k::kTracker, saved.tracker)
        .SetString(k::kExternalDeviceId, saved.externalDeviceId)
        .SetString(k::kSourceAppId, saved.sourceAppId)
        .SetFloat(k::kOfflineTime, saved.offlineTime)
        .SetInt(k::kLevel, saved.level)
        .SetInt(k::kStage, saved.stage)
        .SetInt(k::kTrackingPopupShown, saved.trackingPopupShown ? 1 : 0)
        .SetInt(k::kRegisteredSkad, saved.registeredSKAD ? 1 : 0)
        .SetInt(k::kNoAds, saved.noads ? 1 : 0);
    engine::StorageResult result = settings.Apply(batch);
    // Flushes only what was applied; a failure of either step ends in the same log line.
    if (result) {
        result = settings.Flush();
    }
    if (!result) {
        engine::log::Error("Error loading settings from JSON: " + result.Error());
    }
}

VantrelSavedSettings VantrelSavedSettings::Read(const engine::IStoredSettings& settings) {
    VantrelSavedSettings saved;
    saved.deviceId = settings.GetString(k::kDeviceId);
    saved.source = settings.GetString(k::kSource);
    saved.campaign = settings.GetString(k::kCampaign);
    saved.creative = settings.GetString(k::kCreative);
    saved.tracker = settings.GetString(k::kTracker);
    saved.externalDeviceId = settings.GetString(k::kExternalDeviceId);
    saved.sourceAppId = settings.GetString(k::kSourceAppId);
    saved.offlineTime = settings.GetFloat(k::kOfflineTime);
    saved.level = settings.GetInt(k::kLevel);
    saved.stage = settings.GetInt(k::kStage);
    // Only a stored 1 counts as true for these flags; any other number reads as false.
    saved.trackingPopupShown = settings.GetInt(k::kTrackingPopupShown) == 1;
    saved.registeredSKAD = settings.GetInt(k::kRegisteredSkad) == 1;
    saved.noads = settings.GetInt(k::kNoAds) == 1;
    return saved;
}

// The stored keys need not be on disk first: when a crash loses them, the next start's restore
// copies them back from this file.
void VantrelSavedSettings::Save(const std::filesystem::path& file,
                                engine::IStoredSettings& settings, std::string& written) {
    std::string document = engine::ToJson(Read(settings), engine::WriteMode::Full);
    // An empty `written` never equals the document, since even an object without members has its
    // braces, so the file is then written.
    if (document == written) {
        return;  // a rewrite would cost two syncs for the same bytes
    }
    const engine::StorageResult result = engine::private_file::WriteAtomically(file, document);
    if (!result) {
        // Forgetting the text makes the next Save try again, even if the keys return to what was
        // last written successfully.
        written.clear();
        engine::log::Error("Setting save exception: " + result.Error());
        return;
    }
    // Recorded only after the write succeeded, so a later comparison is made against text that
    // reached the file.
    written = std::move(document);
}

}  // namespace game
