#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "economy/converters/IConverterFacade.h"
#include "economy/converters/ProduceConverter.h"
#include "economy/converters/ResourceConverter.h"
#include "engine/di/Instantiator.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "flow/composition/GameSession.h"
#include "flow/composition/ShippedGameConfig.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "persistence/records/Resource.h"
#include "server/LocalServer.h"
#include "server/backend/GameBackendRoutes.h"
#include "server/maker/MakerConfigRoutes.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/ShippedSessionOptions.h"
#include "ui/dialogs/HarvestingDialogs.h"

namespace game {
namespace {

constexpr const char* kAppToken = "converters-in-game-token";
constexpr const char* kBackendKey = "converters-in-game-backend";
constexpr const char* kPlayGamesSecret = "converters-in-game-play-games";
constexpr std::int64_t kServerStart = 1'800'000'000;

// Reaches the hub scene's facade through the scene's own container.
struct FacadeProbe {
    using Deps = engine::Deps<IConverterFacade>;
    explicit FacadeProbe(IConverterFacade& converterFacade) : facade(converterFacade) {}
    IConverterFacade& facade;
};

// Two runs of the game against the local server's clock from one save folder: what the hub's
// machines made in the first is held in the second, and time moved on the server counts.
class ConvertersInGame : public ::testing::Test {
protected:
    ConvertersInGame()
        : folder(std::filesystem::temp_directory_path() /
                 ("ashcamp-converters-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        auto& maker = server.AddModule<localserver::MakerConfigRoutes>();
        maker.SetAppToken(kAppToken);
        maker.SetDocument(kShippedGameId, kShippedAppVersion,
                          ShippedGameConfigDocument(ASHCAMP_SOURCE_DIR "/data"));
        localserver::GameBackendOptions backend;
        backend.serverKey = kBackendKey;
        backend.googleSecret = kPlayGamesSecret;
        server.AddModule<localserver::GameBackendRoutes>(server.Clock(), std::move(backend));
        if (!server.Start(0)) {
            throw std::runtime_error("the local server did not start");
        }
        server.Clock().Set(kServerStart);
    }
    ~ConvertersInGame() override {
        Stop();
        server.Stop();
        std::filesystem::remove_all(folder);
    }

    void Boot() {
        engine::Time::ResetForTests();
        engine::Application::ResetForTests();
        PlatformOptions options = ShippedSessionOptions(folder);
        options.vantrelEndpoint = server.BaseUrl();
        options.gameId = kShippedGameId;
        options.appToken = kAppToken;
        gamekit::ServerConfigRecord backend;
        backend.Port = server.Port();
        backend.Key = kBackendKey;
        options.backend = backend;
        options.playGamesSecret = kPlayGamesSecret;
        session = std::make_unique<GameSession>(std::move(options));
    }
    void Stop() {
        session.reset();
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Application::ResetForTests();
    }
    IConverterFacade& RunToHub() {
        session->Start();
        if (!session->RunUntil([&] { return session->ActiveStateName() == "HarvestingState"; }, 900,
                               1.0F / 60.0F)) {
            throw std::runtime_error("the hub was not reached");
        }
        probe = session->Project()
                    ->Resolve<InstantiatorProvider>()
                    .Instantiator()
                    .Instantiate<FacadeProbe>();
        return probe->facade;
    }
    template <typename T>
    T& Converter(IConverterFacade& facade, const std::string& identifier) {
        for (IConverter* converter : facade.Converters()) {
            if (converter->Config().Identifier() == identifier) {
                return dynamic_cast<T&>(*converter);
            }
        }
        throw std::logic_error("no converter " + identifier);
    }
    int Held(const std::string& key) {
        return session->Project()->Resolve<IInventory>().GetResource(key)->Amount();
    }

    std::filesystem::path folder;
    localserver::LocalServer server{{.dataFolder = folder}};
    std::unique_ptr<GameSession> session;
    std::unique_ptr<FacadeProbe> probe;
};

TEST_F(ConvertersInGame, PlanksMadeInOneRunAndOilMadeWhileAwayAreThereInTheNext) {
    Boot();
    InventorySaveData stock;
    stock.collectedResources.emplace_back("Wood", 40, false);
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, stock)).Ok());
    IConverterFacade& facade = RunToHub();
    ASSERT_EQ(facade.Converters().size(), 5u);
    auto& oil = Converter<ProduceConverter>(facade, "CrudeOil");
    ASSERT_NE(oil.GetConverterData(true), nullptr);

    auto& wood = Converter<ResourceConverter>(facade, "Wood");
    int completions = 0;
    facade.OnConverterCompleted().Subscribe([&](IConverter&) { ++completions; });
    wood.Convert(0.5F);
    EXPECT_EQ(Held("Wood"), 20);
    ASSERT_TRUE(session->RunUntil([&] { return wood.IsCompleted(); }, 400, 1.0F / 60.0F));
    session->StepFrame(1.0F / 60.0F);
    EXPECT_EQ(completions, 1);
    wood.Claim();
    EXPECT_EQ(Held("WoodenPlank"), 5);
    session->StepFrame(1.0F / 60.0F);
    auto* toasts = session->Project()
                       ->Resolve<UIManagerProvider>()
                       .UIManager->GetDialog<ActionCompletedNotificationDialog>();
    ASSERT_NE(toasts, nullptr);
    ASSERT_FALSE(toasts->Queued().empty());
    EXPECT_EQ(toasts->Queued().back().titleInfo, "CONVERTER_WOODEN_PLANKS");
    EXPECT_EQ(toasts->Queued().back().bodyInfo, "COMPLETED");
    probe.reset();
    Stop();

    server.Clock().Advance(3000);
    Boot();
    IConverterFacade& next = RunToHub();
    EXPECT_EQ(Held("WoodenPlank"), 5);
    EXPECT_EQ(Held("Wood"), 20);
    EXPECT_EQ(Converter<ProduceConverter>(next, "CrudeOil").GetProducedAmount(), 4);
    EXPECT_FALSE(Converter<ResourceConverter>(next, "Wood").InProgress());
    probe.reset();
}

}  // namespace
}  // namespace game
