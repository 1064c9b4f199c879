/*
 * Gathers what a support request tells about the player and the device. Device facts are handed
 * out directly, while the account id and version text are worked out at each call from the session
 * and the SDK.
 */
#pragma once

#include <string>

#include "engine/di/Declarations.h"
#include "foundation/contracts/platform/ISupportDetails.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "persistence/backend/GameKitServices.h"
#include "platform/sdk/DeviceFacts.h"

namespace game {

// The support request's details from the backend account, the device facts and the SDK.
class SupportDetails final : public ISupportDetails {
public:
    using Deps = engine::Deps<gamekit::ISessionService, DeviceFacts, IVantrelWrapper>;
    using Contracts = engine::Contracts<ISupportDetails>;

    // The parameters follow the order of Deps. All three are kept by reference and must outlive
    // this object.
    SupportDetails(gamekit::ISessionService& session, const DeviceFacts& device,
                   IVantrelWrapper& vantrel)
        : session_(session), device_(device), vantrel_(vantrel) {}

    std::string AccountId() const override;
    std::string DeviceModel() const override { return device_.model; }
    std::string OperatingSystem() const override { return device_.operatingSystem; }
    std::string DeviceUniqueIdentifier() const override { return device_.uniqueIdentifier; }
    std::string GameVersion() const override;

private:
    gamekit::ISessionService& session_;
    const DeviceFacts& device_;
    // Passed on to GetGameVersion, which copes with an SDK that has not started.
    IVantrelWrapper& vantrel_;
};

}  // namespace game
