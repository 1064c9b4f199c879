/*
 * Runs the SDK against a served cross-promo list and checks which icons are downloaded, where they
 * are stored and when the list becomes available. The fixture sets up the document and the icon
 * files on the server, and each test prepares its device or document before calling Start.
 * Requests recorded by the server show which icons were really fetched.
 */
#include <gtest/gtest.h>

#include <string>

#include "SdkFixture.h"
#include "engine/core/Log.h"
#include "platform/sdk/VantrelCrossPromo.h"

namespace game::testing {

namespace sdk_cross_promo {

// One entry for each case: an icon already on disk, two the server has, one it lacks, an app_id
// that leads out of the folder, and two entries missing an id or an icon.
constexpr const char* kDocument =
    R"({"version":"","game_config":{},"localization":[],
        "cross_promo":{"cross_promo":[
          {"app_id":"com.example.one","icon":"promo/one.png","name":"One","sequence":1},
          {"app_id":"com.example.two","icon":"promo/two.png","name":"Two","sequence":2},
          {"app_id":"com.example.three","icon":"promo/three.png","name":"Three","sequence":3},
          {"app_id":"com.example.gone","icon":"promo/gone.png","name":"Gone","sequence":4},
          {"app_id":"../outside","icon":"promo/outside.png","name":"Outside","sequence":5},
          {"app_id":"","icon":"promo/none.png","name":"No id","sequence":6},
          {"app_id":"com.example.noicon","icon":"","name":"No icon","sequence":7}]}})";

class SdkCrossPromo : public SdkServerTest {
protected:
    SdkCrossPromo() {
        // No file is set for gone.png, so that its download fails.
        maker.SetDocument(kGameId, kAppVersion, kDocument);
        maker.SetPromoFile("two.png", "PNG-two");
        maker.SetPromoFile("three.png", "PNG-three");
        maker.SetPromoFile("outside.png", "PNG-outside");
    }
    ~SdkCrossPromo() override { engine::Application::ResetForTests(); }

    // Counts by route, so the SDK's other requests to the same server do not matter.
    int PromoRequests() {
        int count = 0;
        for (const auto& request : server.Requests().Snapshot()) {
            count += request.routeId == localserver::MakerConfigRoutes::kPromoRoute ? 1 : 0;
        }
        return count;
    }

    Device device;
};

}  // namespace sdk_cross_promo

using namespace sdk_cross_promo;

TEST_F(SdkCrossPromo, IconsOnDiskAreKeptTheOthersDownloadedAndTheListIsReadyAfterEveryDownload) {
    // Write creates no directories, and the icon has to be on disk before the SDK starts looking
    // for it.
    std::filesystem::create_directories(device.folder.Path() / VantrelCrossPromo::kFolderName);
    device.folder.Write(std::string(VantrelCrossPromo::kFolderName) + "/com.example.one.png",
                        "PNG-one");
    engine::LogCapture log;
    const auto run = Start(device);
    // The failed download of gone.png must not keep the list from becoming available.
    ASSERT_TRUE(PumpUntil([&] { return run->manager.CrossPromoAvailable(); }));
    const VantrelCrossPromoData* data = run->manager.PromoData();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->cross_promo.size(), 5u) << "entries without app_id or icon are skipped";
    // The icon on disk and the one for "../outside" are never requested: of five entries, three
    // remain.
    EXPECT_EQ(PromoRequests(), 3) << "two.png, three.png and the missing gone.png";

    const std::filesystem::path folder = device.folder.Path() / VantrelCrossPromo::kFolderName;
    struct Expected {
        const char* appId;
        std::string icon;
    };
    // An icon on disk is given as a local path named after its app_id; one that could not be
    // stored keeps the path from the document.
    const Expected expected[] = {
        {"com.example.one", (folder / "com.example.one.png").string()},
        {"com.example.two", (folder / "com.example.two.png").string()},
        {"com.example.three", (folder / "com.example.three.png").string()},
        {"com.example.gone", "promo/gone.png"},
        {"../outside", "promo/outside.png"},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const VantrelCrossPromoItem& item = data->cross_promo[i];
        EXPECT_EQ(item.app_id, expected[i].appId);
        EXPECT_EQ(item.icon, expected[i].icon) << item.app_id;
        EXPECT_EQ(item.store_url, VantrelCrossPromo::StoreUrl(item.app_id));
    }
    EXPECT_EQ(
        device.folder.Read(std::string(VantrelCrossPromo::kFolderName) + "/com.example.three.png"),
        "PNG-three")
        << "stored as downloaded";
    // "../outside" joined to the promo folder would land here, directly in the persistent folder.
    EXPECT_FALSE(std::filesystem::exists(device.folder.Path() / "outside.png"));
    EXPECT_TRUE(log.Contains("names no file"));
    EXPECT_EQ(log.Count("without app_id or icon"), 2);
}

TEST_F(SdkCrossPromo, WithoutAListNothingBecomesReady) {
    // Replaces the fixture's document, which has to happen before Start fetches it.
    maker.SetDocument(kGameId, kAppVersion, R"({"version":"","game_config":{},"localization":[]})");
    const auto run = Start(device);
    int frames = 0;
    // The condition turns true on its 101st call, after 100 frames, which gives a list the time to
    // appear.
    PumpUntil([&] { return ++frames > 100; });
    EXPECT_FALSE(run->manager.CrossPromoAvailable());
    EXPECT_EQ(run->manager.PromoData(), nullptr);
}

}  // namespace game::testing
