#include "persistence/backend/GameKitInstaller.h"

#include "engine/di/DiContainer.h"
#include "engine/http/IHttpClient.h"
#include "engine/storage/SecretStore.h"
#include "engine/storage/StoredSettings.h"
#include "persistence/backend/BackendClient.h"
#include "persistence/backend/GameKitServices.h"
#include "persistence/backend/PlayGamesAuthProvider.h"

namespace game::gamekit {

GameKitInstaller::GameKitInstaller(engine::DiContainer& container, ServerRecord serverRecord,
                                   std::string appVersion)
    : engine::Installer(container),
      appVersion_(std::move(appVersion)),
      serverRecord_(std::move(serverRecord)) {}

std::shared_ptr<IAuthProvider> GameKitInstaller::AuthProvider(engine::DiContainer& container) {
    return std::make_shared<PlayGamesAuthProvider>(container.Resolve<IPlayGamesPlatform>());
}

void GameKitInstaller::InstallBindings() {
    engine::DiContainer& container = Container();

    // One cancellation source for the whole kit; the session service owns it.
    engine::CancellationTokenSource source;
    container.Bind<engine::CancellationTokenSource>().FromInstance(
        std::make_shared<engine::CancellationTokenSource>(source));
    container.Bind<engine::CancellationToken>().FromInstance(
        std::make_shared<engine::CancellationToken>(source.Token()));

    const ServerConfigRecord server = serverRecord_.Config();
    container.Bind<IBackendClient>()
        .To<BackendClient>()
        .FromMethod([server](engine::DiContainer& from) {
            return std::make_unique<BackendClient>(from.Resolve<engine::IHttpClient>(), server);
        })
        .AsSingle();
    container.Bind<KitStore>()
        .FromMethod([](engine::DiContainer& from) {
            return std::make_unique<KitStore>(from.Resolve<engine::IStoredSettings>(),
                                              from.Resolve<engine::ISecretStore>());
        })
        .AsSingle();
    container.Bind<KitSettings>()
        .FromMethod([](engine::DiContainer& from) {
            return std::make_unique<KitSettings>(
                KitSettings::Load(from.Resolve<engine::IStoredSettings>()));
        })
        .AsSingle();

    container.Bind<IAuthService, IAuthHandler, AuthService>()
        .To<AuthService>()
        .WithArguments(
            std::string(appVersion_))  // a copy: the installer does not outlive the binding
        .AsSingle();
    container.Bind<IAccountLinkingService, AccountLinkingService>()
        .To<AccountLinkingService>()
        .AsSingle();
    container.Bind<IAuthProvider>()
        .FromMethod([](engine::DiContainer& from) { return AuthProvider(from); })
        .AsSingle();
    container.Bind<IRpcService, IRpcHandler>().To<RpcService>().AsSingle();
    container.Bind<ISessionService, ISessionHandler, engine::IDisposable, SessionService>()
        .To<SessionService>()
        .AsSingle();
    container.Bind<ICloudStorageService, engine::IDisposable, CloudStorageService>()
        .To<CloudStorageService>()
        .AsSingle();
    container.Bind<IUserService, engine::IInitializable, engine::IDisposable, UserService>()
        .To<UserService>()
        .NonLazy()
        .AsSingle();
}

}  // namespace game::gamekit
