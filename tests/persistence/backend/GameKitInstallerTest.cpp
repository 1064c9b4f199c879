/*
 * Builds the kit through the dependency container and runs the resolved services against the local
 * backend. The fixture's constructor binds what the installer takes from outside, installs it,
 * then builds and initializes the container, so each test starts with a working set of services.
 * One test compares the instances that the bindings give and puts a restore, a save and an account
 * link through them. The other disposes the container while a restore is still waiting.
 */
#include "KitFixture.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "persistence/backend/GameKitInstaller.h"
#include "persistence/backend/GameKitServices.h"

namespace game::gamekit {
namespace {

using testing::Await;
using testing::BackendTest;
using testing::Device;

class GameKitInstallerTest : public BackendTest {
protected:
    GameKitInstallerTest() {
        container.Bind<engine::IHttpClient>().To<engine::HttpClient>().FromInstance(http);
        container.Bind<engine::IStoredSettings>().To<engine::InMemoryStoredSettings>().FromInstance(
            device.settings);
        container.Bind<engine::ISecretStore>().To<engine::InMemorySecretStore>().FromInstance(
            device.secrets);
        container.Bind<IDeviceInfo>().To<testing::FixedDevice>().FromInstance(device.device);
        container.Bind<IPlayGamesPlatform>().To<PlayGamesStandIn>().FromInstance(device.playGames);
        ServerRecord record;
        // Only the Production record points at the running server. The Local and Development
        // records lead elsewhere, so choosing either one, even with UseLocal set, would make the
        // requests below fail.
        record.Local.Port = 1;
        record.Development.Host = "dev.invalid";
        record.Production = testing::Kit::ServerAt(server.BaseUrl());
        record.UseLocal = true;
        container.Install<GameKitInstaller>(record, std::string("1.4.2.7"));
        container.Bind<ILogger>().To<EngineKitLogger>().AsSingle();
        container.Build();
        container.Kernel().Initialize();
    }

    Device device{"installer-device-01"};
    engine::DiContainer container;
};

TEST_F(GameKitInstallerTest, TheServicesResolveUnderTheirInterfacesAndWorkTogether) {
    auto& session = container.Resolve<ISessionService>();
    // Both sides are cast to one common interface before the comparison, because an object with
    // several bases can have a different address for each of them. Equal pointers then mean that
    // the bindings share one instance.
    EXPECT_EQ(static_cast<ISessionHandler*>(&session), &container.Resolve<ISessionHandler>());
    EXPECT_EQ(&session, static_cast<ISessionService*>(&container.Resolve<SessionService>()));
    EXPECT_EQ(static_cast<IAuthHandler*>(&container.Resolve<IAuthService>()),
              &container.Resolve<IAuthHandler>());
    EXPECT_EQ(static_cast<IRpcHandler*>(&container.Resolve<IRpcService>()),
              &container.Resolve<IRpcHandler>());
    EXPECT_FALSE(container.HasBinding(typeid(RpcService)));
    EXPECT_TRUE(container.HasBinding(typeid(AccountLinkingService)));
    EXPECT_TRUE(container.HasBinding(typeid(CloudStorageService)));
    EXPECT_TRUE(container.HasBinding(typeid(UserService)));

    // The Production record is the one used, and the user service follows the restore.
    Await(session.AttemptRestoreSession());
    ASSERT_TRUE(session.Session());
    ASSERT_TRUE(testing::PumpUntil(
        [&] { return Requests(localserver::GameBackendRoutes::kRpcRoute) == 1; }));
    const auto saved = Await(
        container.Resolve<ICloudStorageService>().Save({{"SettingsSaveData", "{}", "Default"}}));
    EXPECT_FALSE(saved.Failed());
    const auto linked = Await(container.Resolve<IAccountLinkingService>().LinkAsync());
    EXPECT_FALSE(linked.Failed()) << linked.Exception()->FullDescription();
}

TEST_F(GameKitInstallerTest, DisposingTheContainerCancelsAWaitingRestore) {
    server.Stop();
    auto& session = container.Resolve<ISessionService>();
    const auto restore = session.AttemptRestoreSession();
    // Initialized() turns true when the first attempt is over, so from here the restore is waiting
    // between attempts and no longer busy with a request.
    ASSERT_TRUE(testing::PumpUntil([&] { return session.Initialized(); }));
    engine::LogCapture log;

    container.Kernel().Dispose();
    // Await() throws if the task stays pending, so this line also proves that disposing ended the
    // restore.
    Await(restore);

    EXPECT_EQ(log.Count("[SessionHandler] Restore session operation canceled."), 1);
}

}  // namespace
}  // namespace game::gamekit
