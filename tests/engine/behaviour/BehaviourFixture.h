#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/behaviour/TreeInstance.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "tests/engine/behaviour/TestTasks.h"

namespace behaviour_test {

// One tick's calls, joined by spaces, and the root's status afterwards.
struct TickRecord {
    std::string calls;
    TaskStatus status;
    friend bool operator==(const TickRecord&, const TickRecord&) = default;
};

inline void PrintTo(const TickRecord& record, std::ostream* out) {
    *out << "{\"" << record.calls << "\" -> " << static_cast<int>(record.status) << "}";
}

// Test tasks write into `journal`; clocks and routines start fresh.
class BehaviourTest : public ::testing::Test {
protected:
    BehaviourTest() {
        RegisterTestTasks();
        ResetClocks();
        Journal::current = &journal;
    }
    ~BehaviourTest() override {
        Journal::current = nullptr;
        ResetClocks();
    }
    static void ResetClocks() {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }

    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // A started instance of the tree, its awake calls taken.
    std::unique_ptr<TreeInstance> Started(std::shared_ptr<const BehaviourTree> tree) {
        auto instance = TreeInstance::Create(std::move(tree));
        instance->Start();
        Take();
        return instance;
    }

    // Ticks the instance, one frame of dt scaled seconds before each tick.
    std::vector<TickRecord> Run(TreeInstance& instance, int ticks, float dt = 0.1f) {
        std::vector<TickRecord> records;
        for (int i = 0; i < ticks; ++i) {
            engine::Time::BeginFrame(dt);
            instance.Tick();
            std::string calls;
            for (const std::string& call : Take()) {
                calls += (calls.empty() ? "" : " ") + call;
            }
            records.push_back({std::move(calls), instance.Status()});
        }
        return records;
    }

    std::vector<std::string> journal;
};

}  // namespace behaviour_test
