#pragma once

#include <memory>
#include <string>

#include "engine/di/Installer.h"
#include "persistence/backend/IAuthProvider.h"
#include "persistence/backend/ServerRecord.h"

namespace game::gamekit {

// Binds the backend kit into the project container. It needs bound beforehand: the HTTP
// client (engine::IHttpClient), the stored settings and the secret store, the device
// identity (IDeviceInfo) and the Google Play Games platform (IPlayGamesPlatform). The kit
// logger (ILogger) is bound by the composition after it.
class GameKitInstaller final : public engine::Installer {
public:
    GameKitInstaller(engine::DiContainer& container, ServerRecord serverRecord,
                     std::string appVersion);

    void InstallBindings() override;
    // A new Google Play Games provider on every call, on the container's platform.
    static std::shared_ptr<IAuthProvider> AuthProvider(engine::DiContainer& container);

private:
    std::string appVersion_;
    ServerRecord serverRecord_;
};

}  // namespace game::gamekit
