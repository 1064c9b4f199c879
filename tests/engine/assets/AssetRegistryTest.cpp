/*
 * Runs the asset registry against real files in a temporary folder and checks what it loads,
 * caches, counts, logs and refuses. The fixture registers the record types, writes a catalog and
 * its files, and initializes the registry, so each test starts with a read catalog and an empty
 * cache. From there a load goes from key to catalog entry to file to typed object, and pulls in
 * the assets that object refers to. Broken entries sit beside good ones, because a bad file is to
 * show up when it is loaded and not when the catalog is read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/scenefile/Template.h"
#include "tests/engine/assets/AssetTestData.h"

namespace assets_test {
namespace {

constexpr const char* kWheelGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

class AssetRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes(types_);
        // Unregistered points at the good engine file, so its type name is the one thing that can
        // fail. Missing names a file that is not written below.
        data_.Write("catalog.json", std::string(R"({"assets":[
            {"address":"Engine","path":"parts/engine.json","type":"Part","labels":["parts"]},
            {"address":"Wheel","guid":")") +
                                        kWheelGuid + R"(","path":"parts/wheel.json",
             "type":"Wheel","labels":["parts","round"]},
            {"address":"Car","path":"car.json","type":"Car","labels":["round"]},
            {"address":"Broken","path":"broken.json","type":"Part"},
            {"address":"Mistyped","path":"mistyped.json","type":"Part"},
            {"address":"Dangling","path":"dangling.json","type":"Car"},
            {"address":"Loop","path":"loop.json","type":"Car"},
            {"address":"Missing","path":"nowhere.json","type":"Part"},
            {"address":"Unregistered","path":"parts/engine.json","type":"Boat"},
            {"address":"Readme","path":"readme.txt","kind":"text","labels":["round"]},
            {"address":"Marked","path":"marked.json","kind":"template"}
        ]})");
        data_.Write("parts/engine.json", R"({"weight":300})");
        data_.Write("parts/wheel.json", R"({"name":"Front wheel","weight":12,"radius":0.5})");
        // The same wheel is named twice, by GUID and by address, so that a test can check that
        // both references end at one object.
        data_.Write("car.json", std::string(R"({"engine":"Engine","parts":[")") + kWheelGuid +
                                    R"(","Wheel"]})");
        data_.Write("broken.json", R"({"weight":)");
        data_.Write("mistyped.json", R"({"weight":"heavy"})");
        data_.Write("dangling.json", R"({"parts":["Engine","Nothing"]})");
        data_.Write("loop.json", R"({"parts":["Loop"]})");
        data_.Write("readme.txt", "plain words");
        data_.Write("marked.json", R"({"objects":[{"name":"Sign","components":[
            {"type":"Marker","fields":{"part":"Wheel"}}]}]})");
        // Succeeds although several entries cannot be loaded. The catalog must be on disk by now,
        // and the types are registered before it is read.
        ASSERT_TRUE(registry_.Initialize());
    }

    TypeRegistry types_;
    DataFolder data_;
    // Declared last because it is built from the folder's path and a pointer to the types. Members
    // are destroyed in reverse order, so the registry goes before the folder and the types it
    // uses.
    AssetRegistry registry_{data_.Root(), "catalog.json", &types_};
};

TEST_F(AssetRegistryTest, AddressAndGuidLeadToOneCachedTypedObject) {
    // All the loads in this test reach one cached object, whichever key or type they use, and the
    // count of 1 at the end proves that the file was turned into an object once.
    const auto byAddress = registry_.Load<Wheel>("Wheel");
    ASSERT_NE(byAddress, nullptr);
    EXPECT_EQ(byAddress->radius, 0.5f);
    EXPECT_EQ(byAddress->name, "Front wheel");
    EXPECT_EQ(registry_.Load<Wheel>(kWheelGuid), byAddress);
    // A base type reaches the same object; an unnamed asset is named after its address.
    EXPECT_EQ(registry_.Load<Part>("Wheel").get(), static_cast<Part*>(byAddress.get()));
    EXPECT_EQ(registry_.Load<NamedAsset>("Engine")->name, "Engine");
    EXPECT_EQ(registry_.LoadCount("Wheel"), 1);
    EXPECT_EQ(registry_.LoadCount(kWheelGuid), 1);
    EXPECT_EQ(registry_.AddressOf(kWheelGuid), "Wheel");
}

TEST_F(AssetRegistryTest, WrongTypeGivesNothingWithALogLine) {
    LogCapture capture;
    // A Wheel is a Part but not the reverse, so asking for the derived type gives null. The
    // mismatch concerns this request alone: the Engine asset is loaded and stays cached as a Part.
    EXPECT_EQ(registry_.Load<Wheel>("Engine"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"Engine\" is a Part, not a Wheel"));
    EXPECT_EQ(registry_.Load<Car>("Readme"), nullptr);
    EXPECT_EQ(*registry_.Load<std::string>("Readme"), "plain words");
    EXPECT_TRUE(registry_.IsLoaded("Engine"));  // the asset itself loaded fine
}

// Files are read into buffers kept from load to load: a short file after a long one, and a
// text asset after any, hold their own bytes only.
TEST_F(AssetRegistryTest, EachLoadReadsOnlyItsOwnFileWhateverWasReadBefore) {
    // The order matters. The car and its parts are longer than the 11 bytes of the readme, so
    // leftovers would show at its end. The engine file read afterwards has 14 bytes, enough to
    // overwrite the readme if the text still lay in the shared buffer.
    ASSERT_NE(registry_.Load<Car>("Car"), nullptr);
    const auto readme = registry_.Load<std::string>("Readme");
    ASSERT_NE(readme, nullptr);
    EXPECT_EQ(*readme, "plain words");
    const auto engine = registry_.Load<Part>("Engine");
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->weight, 300);
    EXPECT_EQ(*readme, "plain words") << "a later read leaves a text asset as it was";
}

TEST_F(AssetRegistryTest, CrossReferencesByAddressAndGuidResolveToTheCachedAssets) {
    const auto car = registry_.Load<Car>("Car");
    ASSERT_NE(car, nullptr);
    const auto wheel = registry_.Load<Wheel>("Wheel");
    EXPECT_EQ(car->engine.Get(), registry_.Load<Part>("Engine").get());
    ASSERT_EQ(car->parts.size(), 2u);
    // A reference keeps the key as it was written, here the GUID, and does not turn it into the
    // address.
    EXPECT_EQ(car->parts[0].Key(), kWheelGuid);
    EXPECT_EQ(car->parts[0].Get(), static_cast<const Part*>(wheel.get()));
    EXPECT_EQ(car->parts[1].Get(), car->parts[0].Get());
    // The wheel was asked for three times, twice by the car and once directly, and still loaded
    // once.
    EXPECT_EQ(registry_.LoadCount("Wheel"), 1);
}

TEST_F(AssetRegistryTest, BadAssetsFailNamingFileAndMemberAndCacheNothing) {
    // The fragments must appear both in the returned error and in the log. The cause is looked for
    // in the log alone: for Loop, the outer load reports parts[0], while the nested load of the
    // same asset logs that it refers back to itself.
    struct Case {
        const char* key;
        std::vector<std::string> fragments;  // in the error and the log
        std::string cause;                   // logged by the inner load, when there is one
    };
    const std::vector<Case> cases = {
        {"Broken", {"\"Broken\" (broken.json)"}, ""},
        {"Mistyped", {"(mistyped.json)", "weight: expected integer"}, ""},
        {"Dangling", {"(dangling.json)", "parts[1]", "Nothing"}, ""},
        {"Loop", {"(loop.json)", "parts[0]"}, "refers back to itself"},
        {"Missing", {"(nowhere.json)", "cannot be read"}, ""},
        {"Unregistered", {"\"Boat\" is not a registered record type"}, ""},
        {"Nobody", {"No asset \"Nobody\" in the catalog"}, ""},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        const AssetLoadResult result = registry_.TryLoad(c.key);
        EXPECT_FALSE(result.Ok()) << c.key;
        EXPECT_FALSE(result.asset) << c.key;
        for (const std::string& fragment : c.fragments) {
            EXPECT_NE(result.error.find(fragment), std::string::npos) << result.error;
            EXPECT_TRUE(capture.Contains(LogLevel::Error, fragment)) << c.key;
        }
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.cause)) << c.key;
        EXPECT_FALSE(registry_.IsLoaded(c.key));
        // The count covers loads that succeeded; a failed attempt leaves it at 0.
        EXPECT_EQ(registry_.LoadCount(c.key), 0);
    }
    EXPECT_FALSE(registry_.IsLoaded("Loop"));
    EXPECT_TRUE(registry_.IsLoaded("Engine"));  // loaded on the way to the dangling reference
}

TEST_F(AssetRegistryTest, ReleaseDropsTheCacheAndALaterLoadLoadsAfresh) {
    const auto first = registry_.Load<Part>("Engine");
    EXPECT_FALSE(registry_.Release("Wheel"));  // never loaded
    EXPECT_TRUE(registry_.Release("Engine"));
    EXPECT_FALSE(registry_.IsLoaded("Engine"));
    EXPECT_EQ(first->weight, 300);  // what callers hold outlives the release
    const auto second = registry_.Load<Part>("Engine");
    // The first object is still held here, so the new one cannot have been given the same address
    // and the comparison is meaningful.
    EXPECT_NE(second, first);
    // Counts survive a release: the two loads of Engine add up, and they are the only ones in the
    // total.
    EXPECT_EQ(registry_.LoadCount("Engine"), 2);
    EXPECT_EQ(registry_.ReleaseCount("Engine"), 1);
    EXPECT_EQ(registry_.TotalLoadCount(), 2);
}

// At a process's end the loaded assets are left to the exit: their last holder dropping them
// destroys nothing, and the registry has forgotten them.
TEST_F(AssetRegistryTest, AssetsKeptUntilExitOutliveTheRegistrysHold) {
    // A weak pointer does not keep the part alive, so once this statement ends the object lives by
    // the registry's hold alone.
    const std::weak_ptr<Part> kept = registry_.Load<Part>("Engine");
    ASSERT_FALSE(kept.expired());
    registry_.KeepLoadedUntilExit();
    EXPECT_FALSE(registry_.IsLoaded("Engine"));
    // The registry no longer lists the asset, yet the object still exists, so something other than
    // this test keeps it alive.
    EXPECT_FALSE(kept.expired());
    // Loading again makes a new object. The check above matters for this one, because an expired
    // pointer would lock to null and differ from the new part in any case.
    EXPECT_NE(registry_.Load<Part>("Engine"), kept.lock());
}

TEST_F(AssetRegistryTest, ForcedFailureFailsUntilClearedAndRetryWorks) {
    // The failure is set by GUID and hits the load by address, so both keys lead to the same
    // entry.
    registry_.ForceFailure(kWheelGuid, "disk on fire");
    LogCapture capture;
    EXPECT_EQ(registry_.Load<Wheel>("Wheel"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "disk on fire"));
    EXPECT_EQ(registry_.Load<Car>("Car"), nullptr);  // its reference fails too
    registry_.ClearForcedFailures();
    // The failed attempts left nothing behind, and the car with its wheel loads as if asked for
    // the first time.
    EXPECT_NE(registry_.Load<Car>("Car"), nullptr);
}

TEST_F(AssetRegistryTest, LabelsListAndLoadInCatalogOrderFilteredByType) {
    EXPECT_EQ(registry_.LabelAddresses("round"),
              (std::vector<std::string>{"Wheel", "Car", "Readme"}));
    // The type filter takes derived types along: asking for Part lists the Wheel too, while asking
    // for Wheel leaves the Engine out. Text assets are selected with std::string.
    EXPECT_EQ(registry_.LabelAddresses<Part>("parts"),
              (std::vector<std::string>{"Engine", "Wheel"}));
    EXPECT_EQ(registry_.LabelAddresses<Wheel>("parts"), (std::vector<std::string>{"Wheel"}));
    EXPECT_EQ(registry_.LabelAddresses<std::string>("round"), (std::vector<std::string>{"Readme"}));
    const auto parts = registry_.LoadLabel<Part>("parts");
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->weight, 300);
    EXPECT_EQ(parts[1]->weight, 12);
}

TEST_F(AssetRegistryTest, TemplatesComeParsedWithTheirAssetReferencesResolved) {
    const auto parsed = registry_.Load<const Template>("Marked");
    ASSERT_NE(parsed, nullptr);
    ASSERT_EQ(parsed->Roots().size(), 1u);
    EXPECT_EQ(parsed->Roots()[0].ObjectName(), "Sign");
    // Nobody asked for the wheel: loading the template brought it in through the marker's part
    // field.
    EXPECT_TRUE(registry_.IsLoaded("Wheel"));
    EXPECT_EQ(registry_.Load<const Template>("Marked"), parsed);
}

// Stands outside the fixture because it needs a folder without a catalog. The first attempt finds
// no file; the second finds one whose assets member is an object instead of a list. Both return
// false, and the registry can still be asked for keys afterwards.
TEST(AssetRegistryCatalogTest, AMissingOrBadCatalogLeavesAnEmptyRegistry) {
    DataFolder data;
    AssetRegistry registry(data.Root());
    LogCapture capture;
    EXPECT_FALSE(registry.Initialize());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "catalog.json"));
    data.Write("catalog.json", R"({"assets":{}})");
    EXPECT_FALSE(registry.Initialize());
    EXPECT_FALSE(registry.IsInitialized());
    EXPECT_FALSE(registry.Contains("Anything"));
}

}  // namespace
}  // namespace assets_test
