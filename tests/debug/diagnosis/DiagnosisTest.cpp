/*
 * Pins down two behaviours: a service whose scopes measure nothing, and a repository that merges
 * samples by name. The fixture turns each repository event into a string as it is raised, so
 * comparing one list checks the order, the kind of event and the entry's time together. The
 * removal tests clear that list after registering, which leaves only what the removal itself
 * raises.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "debug/diagnosis/DiagnosisInfo.h"
#include "debug/diagnosis/DiagnosisRepository.h"
#include "debug/diagnosis/DiagnosisService.h"
#include "engine/core/Log.h"

namespace game {
namespace {

using engine::TimeSpan;

TEST(DiagnosisServiceTest, EveryScopeIsEmptyAndTheLoadTimeStaysZero) {
    DiagnosisService service;
    EXPECT_TRUE(service.Start("").IsEmpty());
    EXPECT_TRUE(service.Start("Load scene CampHub").IsEmpty());
    EXPECT_EQ(service.GetLoadingTime(), TimeSpan::Zero());
    service.TrackLoadingTime();
    EXPECT_EQ(service.GetLoadingTime(), TimeSpan::Zero());
    service.StopTracking();
    EXPECT_EQ(service.GetLoadingTime(), TimeSpan::Zero());
}

// Records each event with the entry's name and time as the event saw it.
class DiagnosisRepositoryTest : public ::testing::Test {
protected:
    // The strings are built inside the handlers to fix the time at that moment; a time read after
    // the test would show only the final sum.
    DiagnosisRepositoryTest() {
        repository_.OnDiagnosisAdded().Subscribe([this](const IDiagnosisInfo& info) {
            events_.push_back("added " + info.SampleName() + " " + Ms(info));
        });
        repository_.OnDiagnosisUpdated().Subscribe([this](const IDiagnosisInfo& info) {
            events_.push_back("updated " + info.SampleName() + " " + Ms(info));
        });
    }
    static std::string Ms(const IDiagnosisInfo& info) {
        // Integer division drops any part of a millisecond, so the samples here use whole ones.
        return std::to_string(info.ElapsedTime().Ticks() / TimeSpan::TicksPerMillisecond) + "ms";
    }
    static std::shared_ptr<DiagnosisInfo> Sample(const char* name, int ms) {
        return std::make_shared<DiagnosisInfo>(name, TimeSpan::FromMilliseconds(ms));
    }

    DiagnosisRepository repository_;
    std::vector<std::string> events_;
};

TEST_F(DiagnosisRepositoryTest, ASecondSampleOfANameAddsToTheStoredEntry) {
    repository_.Register(Sample("A", 10));
    repository_.Register(Sample("A", 5));

    // 10 ms and 5 ms make 15 ms, reported as an update because the name is already stored.
    EXPECT_EQ(events_, (std::vector<std::string>{"added A 10ms", "updated A 15ms"}));
    ASSERT_EQ(repository_.GetDiagnosisInfo().size(), 1u);
    EXPECT_EQ(repository_.GetDiagnosisInfo().at("A")->ElapsedTime(),
              TimeSpan::FromMilliseconds(15));
}

TEST_F(DiagnosisRepositoryTest, RemovingAnUnknownNameIsLoggedAndRaisesNothing) {
    repository_.Register(Sample("A", 10));
    events_.clear();
    engine::LogCapture log;

    repository_.Remove(*Sample("B", 1));

    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "DiagnosisInfo with SampleName B does not exist"));
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(repository_.GetDiagnosisInfo().size(), 1u);
}

TEST_F(DiagnosisRepositoryTest, RemovingAStoredEntryRaisesAnUpdateAndDropsTheName) {
    const auto sample = Sample("A", 10);
    repository_.Register(sample);
    events_.clear();

    repository_.Remove(*sample);

    // A removal raises the same event as a merge, so a subscriber has to look the name up to tell
    // them apart.
    EXPECT_EQ(events_, (std::vector<std::string>{"updated A 10ms"}));
    EXPECT_FALSE(repository_.GetDiagnosisInfo().contains("A"));
}

}  // namespace
}  // namespace game
