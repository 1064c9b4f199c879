/*
 * Checks how GraphicsQualityService turns the device's name, its memory sizes and the stored
 * settings into a weakness flag, a quality level and a frame rate. The tests put device values
 * into the engine's static state, call Initialize or a setter, and then compare the service's
 * answer with what the engine, the settings record and the log show. As that engine state is
 * shared by the whole process, the fixture resets it before and after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/GraphicsDevice.h"
#include "engine/device/QualityLevel.h"
#include "engine/time/Application.h"
#include "foundation/contracts/persistence/SettingsSaveData.h"
#include "foundation/graphics/GraphicsQualityService.h"
#include "support/FakeSaveDataService.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// Start is the one call that leaves a trace. The name arrives as a view and is copied into the
// list, so it stays readable after the call.
struct RecordingDiagnosis : IDiagnosisService {
    DiagnosisBlock Start(std::string_view name) override {
        started.emplace_back(name);
        return {};
    }
    void TrackLoadingTime() override {}
    void StopTracking() override {}
    engine::TimeSpan GetLoadingTime() const override { return {}; }
    std::vector<std::string> started;
};

class GraphicsQualityServiceTest : public ::testing::Test {
protected:
    // The members, the service included, are already built when this reset runs; a test sets its
    // device afterwards and before Initialize.
    GraphicsQualityServiceTest() { ResetEngine(); }
    ~GraphicsQualityServiceTest() override { ResetEngine(); }

    static void ResetEngine() {
        engine::GraphicsDevice::ResetForTests();
        engine::QualityLevel::ResetForTests();
        engine::Application::ResetForTests();
    }
    static void SetDevice(const std::string& name, int systemMemory, int graphicsMemory) {
        engine::GraphicsDevice::SetName(name);
        engine::GraphicsDevice::SetSystemMemorySize(systemMemory);
        engine::GraphicsDevice::SetGraphicsMemorySize(graphicsMemory);
    }
    // Tests write through this pointer to prepare what the service will read, without saving a
    // document.
    std::shared_ptr<SettingsSaveData> Settings() { return saves.LoadData<SettingsSaveData>(); }

    test_support::FakeSaveDataService saves;
    RecordingDiagnosis diagnosis;
    GraphicsQualityService service{saves, diagnosis};
    engine::LogCapture log;
};

struct DeviceCase {
    const char* name;
    int systemMemory;
    int graphicsMemory;
    bool weak;
    QualityTypeId quality;
};

TEST_F(GraphicsQualityServiceTest, DeviceNameAndMemoryDecideWeaknessAndQuality) {
    // Weakness needs the whole name, in any letter case: Mali and ADRENO (TM) 308 match, Mali-G52
    // and Adreno (TM) 3080 do not. Quality is decided separately, so Mali with 4096 is weak and
    // still MidRange. The memory limits are inclusive: 2048 of system memory or 768 of graphics
    // memory gives LowRange, while 2049 with 769 does not.
    const DeviceCase cases[] = {
        {"Mali-G52", 4096, 1024, false, QualityTypeId::MidRange},  // contains, not equal
        {"Mali-G52", 2048, 1024, false, QualityTypeId::LowRange},  // memory wins
        {"Mali", 4096, 1024, true, QualityTypeId::MidRange},
        {"Adreno (TM) 308", 3072, 1024, true, QualityTypeId::Default},
        {"ADRENO (TM) 308", 3072, 1024, true, QualityTypeId::Default},
        {"Adreno (TM) 3080", 3072, 1024, false, QualityTypeId::Default},
        {"PowerVR", 2049, 769, false, QualityTypeId::Default},
        {"PowerVR", 4096, 768, false, QualityTypeId::LowRange},
    };
    for (const DeviceCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.systemMemory) + "/" +
                     std::to_string(c.graphicsMemory));
        ResetEngine();
        SetDevice(c.name, c.systemMemory, c.graphicsMemory);
        // A new service for each row, so that no flag or level is carried over from the row
        // before.
        GraphicsQualityService fresh(saves, diagnosis);
        fresh.Initialize();
        EXPECT_EQ(fresh.IsWeakCPU(), c.weak);
        EXPECT_EQ(fresh.Quality(), c.quality);
        // The enumeration's numeric value doubles as the engine's level index.
        EXPECT_EQ(engine::QualityLevel::Current(), static_cast<int>(c.quality));
    }
}

TEST_F(GraphicsQualityServiceTest, InitializeLogsTheDeviceAndLevelAndLeavesTheRecordUnsaved) {
    SetDevice("Mali-G52", 2048, 1024);
    service.Initialize();
    EXPECT_TRUE(log.Contains("<b>[Info]</b> GPU NAME: mali-g52"));
    // The 2 is LowRange, which follows from the 2048 of system memory although the name alone
    // would give MidRange.
    EXPECT_TRUE(log.Contains("<b>[Info]</b> Quality level set: 2"));
    EXPECT_THAT(diagnosis.started, ElementsAre("Graphics quality load"));
    EXPECT_EQ(Settings()->qualityType, QualityTypeId::LowRange);
    // The quality reached the record in memory, but no document was written.
    EXPECT_TRUE(saves.documents.empty());
}

TEST_F(GraphicsQualityServiceTest, StoredQualityIsNotReadAtBoot) {
    SetDevice("PowerVR", 4096, 1024);
    Settings()->qualityType = QualityTypeId::LowRange;
    // A level set beforehand has to survive Initialize; applying the stored LowRange would turn it
    // into 2.
    engine::QualityLevel::Set(1);
    service.Initialize();
    EXPECT_EQ(service.Quality(), QualityTypeId::Default);
    EXPECT_EQ(engine::QualityLevel::Current(), 1);
}

TEST_F(GraphicsQualityServiceTest, BootAppliesTheStoredFramesPerSecond) {
    const std::pair<int, FramerateTypeId> stored[] = {
        {30, FramerateTypeId::Low}, {60, FramerateTypeId::Mid}, {150, FramerateTypeId::Max}};
    for (const auto& [framesPerSecond, kind] : stored) {
        SCOPED_TRACE(framesPerSecond);
        // Switched on again in each round, so that the zero below can only come from Initialize.
        engine::Application::SetVSyncCount(1);
        Settings()->targetFramerate = framesPerSecond;
        service.Initialize();
        EXPECT_EQ(engine::Application::TargetFrameRate(), framesPerSecond);
        EXPECT_EQ(engine::Application::VSyncCount(), 0);
        EXPECT_EQ(service.Framerate(), kind);
    }
}

TEST_F(GraphicsQualityServiceTest, ANewRecordFromTheRemoteDefaultBootsAtSixty) {
    // The number is taken from the service instead of being written out, so the way from kind to
    // rate and back is covered.
    Settings()->targetFramerate = service.GetFramerate(FramerateTypeId::Mid);
    service.Initialize();
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(service.Framerate(), FramerateTypeId::Mid);
}

TEST_F(GraphicsQualityServiceTest, AnUnofferedStoredRateIsLoggedAndBootsAtSixty) {
    // No kind stands for 45. Boot must not fail on such a record: it logs an error and falls back
    // to Mid.
    Settings()->targetFramerate = 45;
    EXPECT_NO_THROW(service.Initialize());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Stored frame rate 45"));
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(service.Framerate(), FramerateTypeId::Mid);
}

TEST_F(GraphicsQualityServiceTest, FramerateChoiceIsStoredAsFramesPerSecondAndSaved) {
    service.SetTargetFramerate(FramerateTypeId::Low);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
    EXPECT_EQ(service.Framerate(), FramerateTypeId::Low);
    // The document holds the rate itself and not the enumerator, which is also the form that boot
    // reads.
    EXPECT_THAT(saves.documents["SettingsSaveData"],
                ::testing::HasSubstr("\"targetFramerate\":30"));

    // Unknown is an accepted argument: it is logged as an error, then handled as Max, and the
    // resulting 150 is saved like a normal choice.
    service.SetTargetFramerate(FramerateTypeId::Unknown);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown framerate type"));
    EXPECT_EQ(engine::Application::TargetFrameRate(), 150);
    EXPECT_EQ(service.Framerate(), FramerateTypeId::Max);
    EXPECT_THAT(saves.documents["SettingsSaveData"],
                ::testing::HasSubstr("\"targetFramerate\":150"));
}

TEST_F(GraphicsQualityServiceTest, KindsOutsideTheEnumerationsAreCallerErrors) {
    // Unlike Unknown, a number without an enumerator throws. The refused SetQuality leaves the
    // earlier quality in place.
    EXPECT_THROW(service.GetFramerate(static_cast<FramerateTypeId>(7)), std::out_of_range);
    EXPECT_THROW(service.SetQuality(static_cast<QualityTypeId>(3)), std::out_of_range);
    EXPECT_EQ(service.Quality(), QualityTypeId::Default);
}

}  // namespace
}  // namespace game
