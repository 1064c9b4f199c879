#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/http/IHttpClient.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "platform/sdk/VantrelCrossPromoData.h"

namespace game {

// Prepares the promoted apps of the remote configuration: gives each its store address and
// downloads each icon once into the "vantrelPromo" folder; the list is ready when every
// download has ended. A failed download keeps the icon's address.
class VantrelCrossPromo {
public:
    static constexpr const char* kFolderName = "vantrelPromo";
    static constexpr std::size_t kMaxIconBytes = 4 * 1024 * 1024;

    // Icon addresses that are not absolute are taken relative to `endpoint`.
    VantrelCrossPromo(engine::IHttpClient& http, std::string endpoint,
                      engine::CancellationToken lifetime);

    // Later calls do nothing.
    void Init(const VantrelCrossPromoData& remote);
    bool CrossPromoAvailable() const { return ready_ && remainingDownloads_ == 0; }
    // Present once the list is ready.
    const VantrelCrossPromoData* GetCrossPromoData() const {
        return ready_ ? &localPromoData_ : nullptr;
    }

    static std::string StoreUrl(const std::string& appId);
    // An app id names a file only when it is of letters, digits, '.' and '_'.
    static bool UsableAsFileName(const std::string& appId);

private:
    engine::Task<void> DownloadAndSaveImage(std::size_t index, std::string url,
                                            std::filesystem::path file);
    void DownloadEnded();
    std::string AbsoluteUrl(const std::string& icon) const;

    engine::IHttpClient& http_;
    std::string endpoint_;
    engine::CancellationToken lifetime_;
    bool wasInitialized_ = false;
    bool ready_ = false;
    int remainingDownloads_ = 0;
    std::filesystem::path promoFolderPath_;
    VantrelCrossPromoData localPromoData_;
};

}  // namespace game
