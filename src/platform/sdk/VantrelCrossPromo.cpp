/*
 * Builds a private copy of the promoted apps and makes their icons local. Init drops incomplete
 * entries, fills in store addresses, reuses icon files already on disk and starts one download for
 * each remaining entry with a usable file name. A counter of running downloads links these tasks
 * to the readiness flag: each ends in DownloadEnded, whether it succeeded or not, and the last one
 * releases the list to readers.
 */
#include "platform/sdk/VantrelCrossPromo.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/storage/PrivateFile.h"
#include "engine/time/Application.h"

namespace game {

VantrelCrossPromo::VantrelCrossPromo(engine::IHttpClient& http, std::string endpoint,
                                     engine::CancellationToken lifetime)
    : http_(http), endpoint_(std::move(endpoint)), lifetime_(std::move(lifetime)) {}

std::string VantrelCrossPromo::StoreUrl(const std::string& appId) {
    return "https://play.google.com/store/apps/details?id=" + appId;
}

// Separators are refused, and "." and ".." are ruled out by name, so the file stays inside the
// promo folder: "com.example.game" passes, "../game" does not.
bool VantrelCrossPromo::UsableAsFileName(const std::string& appId) {
    return !appId.empty() && appId != "." && appId != ".." &&
           std::all_of(appId.begin(), appId.end(), [](char c) {
               // The cast is needed because isalnum is undefined for negative char values.
               return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_';
           });
}

std::string VantrelCrossPromo::AbsoluteUrl(const std::string& icon) const {
    if (icon.rfind("http://", 0) == 0 || icon.rfind("https://", 0) == 0) {
        return icon;
    }
    // Adds the slash only where it is missing: "icons/a.png" and "/icons/a.png" give the same
    // address.
    return endpoint_ + (icon.rfind('/', 0) == 0 ? "" : "/") + icon;
}

void VantrelCrossPromo::Init(const VantrelCrossPromoData& remote) {
    if (wasInitialized_) {
        return;
    }
    wasInitialized_ = true;
    // With nothing to promote ready_ stays false, so GetCrossPromoData keeps returning null.
    if (remote.cross_promo.empty()) {
        return;
    }
    for (const VantrelCrossPromoItem& item : remote.cross_promo) {
        if (item.app_id.empty() || item.icon.empty()) {
            engine::log::Warning(
                "[Vantrel CrossPromo] An entry without app_id or icon is skipped: " +
                (item.app_id.empty() ? item.name : item.app_id));
            continue;
        }
        localPromoData_.cross_promo.push_back(item);
    }
    promoFolderPath_ =
        std::filesystem::path(engine::Application::PersistentDataPath()) / kFolderName;
    std::error_code error;
    // The error_code form does not throw. After a failure Init goes on, and an icon that cannot be
    // written keeps its address.
    std::filesystem::create_directories(promoFolderPath_, error);
    if (error) {
        engine::log::Error("[Vantrel CrossPromo] Cannot create " + promoFolderPath_.string() +
                           ": " + error.message());
    }
    remainingDownloads_ = 0;
    ready_ = false;
    // The list no longer grows from here on, so a download can refer to its entry by index.
    for (std::size_t i = 0; i < localPromoData_.cross_promo.size(); ++i) {
        VantrelCrossPromoItem& item = localPromoData_.cross_promo[i];
        item.store_url = StoreUrl(item.app_id);
        if (!UsableAsFileName(item.app_id)) {
            engine::log::Warning("[Vantrel CrossPromo] The app id \"" + item.app_id +
                                 "\" names no file; its icon keeps its address");
            continue;
        }
        const std::filesystem::path file = promoFolderPath_ / (item.app_id + ".png");
        // A file from an earlier run spares the download. If the check itself fails it yields
        // false, and the icon is fetched.
        if (std::filesystem::exists(file, error)) {
            item.icon = file.string();
            continue;
        }
        // Counted before the task starts, since the task counts down when it ends.
        ++remainingDownloads_;
        DownloadAndSaveImage(i, AbsoluteUrl(item.icon), file).Forget();
    }
    // Covers the case of no download at all. With three entries, one on disk, one with an unusable
    // id and one to fetch, the count is 1 and the list waits for that fetch.
    ready_ = remainingDownloads_ == 0;
}

// The parameters are taken by value because the coroutine is still running after the caller's
// temporaries are gone.
engine::Task<void> VantrelCrossPromo::DownloadAndSaveImage(std::size_t index, std::string url,
                                                           std::filesystem::path file) {
    engine::HttpRequest request;
    request.url = url;
    request.timeout = std::chrono::milliseconds(15000);
    const engine::Task<engine::HttpResponse> sent = http_.Send(std::move(request), lifetime_);
    const engine::HttpResponse response = co_await sent;
    // An empty body counts as a failure too; a body of exactly kMaxIconBytes, 4194304 bytes, is
    // still accepted.
    if (!response.Succeeded() || response.body.empty() || response.body.size() > kMaxIconBytes) {
        engine::log::Warning("[Vantrel CrossPromo] The icon " + url + " was not downloaded (" +
                             (response.Succeeded() ? std::to_string(response.body.size()) + " bytes"
                              : response.errorText.empty()
                                  ? "status " + std::to_string(response.status)
                                  : response.errorText) +
                             ")");
        // A failure has to count down as well, or the list would never become ready.
        DownloadEnded();
        co_return;
    }
    // The entry points to the file only once it is fully written; otherwise it keeps the remote
    // address.
    if (engine::private_file::WriteAtomically(file, response.body).Ok()) {
        localPromoData_.cross_promo[index].icon = file.string();
    }
    DownloadEnded();
}

void VantrelCrossPromo::DownloadEnded() {
    if (--remainingDownloads_ == 0) {
        ready_ = true;
    }
}

}  // namespace game
