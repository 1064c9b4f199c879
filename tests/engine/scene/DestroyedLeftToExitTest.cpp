#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/scene/Recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Recorder;
using testing::StepWorld;

// A recorder whose memory is watched: the token dies with the component.
class WatchedRecorder : public Recorder {
public:
    WatchedRecorder(std::vector<std::string>& journal, std::shared_ptr<int> token)
        : Recorder(journal), token_(std::move(token)) {}

private:
    std::shared_ptr<int> token_;
};

struct ExitCase {
    const char* name;
    bool leftToExit;
};

class DestroyedLeftToExit : public ::testing::TestWithParam<ExitCase> {};

// An object destroyed while the world runs and one still alive at the world's end both get their
// callbacks either way; only a world told so leaves their memory to the exit.
TEST_P(DestroyedLeftToExit, CallbacksRunAndMemoryIsFreedOnlyWhenNotLeft) {
    std::vector<std::string> journal;
    auto watched = [&journal](World& world, const char* name, std::weak_ptr<int>& watch) {
        auto token = std::make_shared<int>(0);
        watch = token;
        GameObject* object = world.CreateGameObject(name);
        object->AddComponent<WatchedRecorder>(journal, std::move(token));
        return object;
    };
    std::weak_ptr<int> destroyedEarly;
    std::weak_ptr<int> aliveAtEnd;
    auto world = std::make_unique<World>();
    if (GetParam().leftToExit) {
        world->LeaveDestroyedToExit();
    }
    GameObject* early = watched(*world, "early", destroyedEarly);
    watched(*world, "late", aliveAtEnd);
    StepWorld(*world);
    journal.clear();

    early->Destroy();
    world->FreeDestroyed();
    EXPECT_EQ(destroyedEarly.expired(), !GetParam().leftToExit);
    world.reset();

    EXPECT_THAT(journal, ElementsAre("early.OnDisable", "early.OnDestroy", "late.OnDisable",
                                     "late.OnDestroy"));
    EXPECT_EQ(destroyedEarly.expired(), !GetParam().leftToExit);
    EXPECT_EQ(aliveAtEnd.expired(), !GetParam().leftToExit);
}

INSTANTIATE_TEST_SUITE_P(World, DestroyedLeftToExit,
                         ::testing::Values(ExitCase{"Freed", false}, ExitCase{"LeftToExit", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
