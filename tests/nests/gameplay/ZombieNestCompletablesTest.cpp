/*
 * Checks how completable handlers write their guid into the unfinished nest and how a continued
 * run completes them again from it. Handler builds an object with its completables and wakes it
 * with guid and facade in place, which registers it. RestoreState then goes through the registered
 * handlers and completes those whose guid is saved, while Completions and Saved show both sides of
 * the result. The saved list must be filled before the restore.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nests/gameplay/ZombieNestCompletableHandler.h"
#include "tests/nests/gameplay/NestRunRig.h"

namespace game::nests_test {
namespace {

class ZombieNestCompletablesTest : public ::testing::Test, public NestRunRig {
protected:
    // A handler with `count` completables on its object, woken after it has the run.
    ZombieNestCompletableHandler* Handler(const std::string& guid, int count = 1) {
        // Keeps the object asleep until the return, because the handler needs its guid and the run
        // when it wakes; a handler without a guid is logged at that moment.
        const auto dormant = world.Dormant();
        engine::GameObject* object = world.CreateGameObject("Handler " + guid);
        for (int i = 0; i < count; ++i) {
            object->AddComponent<CountingCompletable>();
        }
        auto* handler = object->AddComponent<ZombieNestCompletableHandler>();
        handler->guid = guid;
        handler->Construct(facade);
        return handler;
    }
    // One count for each completable on the handler's object, in component order; empty if it has
    // none.
    static std::vector<int> Completions(const ZombieNestCompletableHandler& handler) {
        std::vector<int> counts;
        for (const CountingCompletable* c :
             handler.gameObject()->GetComponents<CountingCompletable>()) {
            counts.push_back(c->completions);
        }
        return counts;
    }
    // A reference to the live list, so assigning to it sets up the save of a continued run.
    std::vector<std::string>& Saved() { return Nests().UnfinishedNest->completedCompletables; }
};

TEST_F(ZombieNestCompletablesTest, AHandlerCompletedTwiceIsSavedOnce) {
    ZombieNestCompletableHandler* handler = Handler("gate", 2);
    // Completes the second completable alone. AutoComplete then completes both, so the counts go
    // from 0 and 1 to 1 and 2, while the guid is saved just once.
    handler->gameObject()->GetComponents<CountingCompletable>()[1]->Complete();
    handler->AutoComplete();
    EXPECT_EQ(Saved(), std::vector<std::string>{"gate"});
    EXPECT_EQ(Completions(*handler), (std::vector<int>{1, 2}));
}

// A continued run: what the save lists completes again while building, unless its handler is
// disabled by then; a handler without completables does nothing.
TEST_F(ZombieNestCompletablesTest, AContinuedRunCompletesTheSavedEnabledHandlersAgain) {
    // Three saved guids meet four handlers: gate is restored, bridge is disabled, bare has nothing
    // to complete, and other is not in the save.
    Saved() = {"gate", "bridge", "bare"};
    ZombieNestCompletableHandler* gate = Handler("gate");
    ZombieNestCompletableHandler* bridge = Handler("bridge");
    ZombieNestCompletableHandler* other = Handler("other");
    Handler("bare", 0);
    // Disabled after it was woken and registered, so the restore has to check the handler's state
    // and not just its guid.
    bridge->gameObject()->SetActive(false);

    facade.CompletableHandlersRegistry().RestoreState();

    EXPECT_EQ(Completions(*gate), std::vector<int>{1});
    EXPECT_EQ(Completions(*bridge), std::vector<int>{0});
    EXPECT_EQ(Completions(*other), std::vector<int>{0});
    // Completing gate again during the restore adds no second entry, and the guids that were not
    // completed keep theirs.
    EXPECT_EQ(Saved(), (std::vector<std::string>{"gate", "bridge", "bare"}));
}

// A handler that switches another one off while the run is restored: the one switched off is
// not completed (nor reached once gone).
TEST_F(ZombieNestCompletablesTest, AHandlerSwitchedOffDuringTheRestoreIsNotCompleted) {
    Saved() = {"first", "second"};
    ZombieNestCompletableHandler* first = Handler("first");
    ZombieNestCompletableHandler* second = Handler("second");
    // Taken now so that the callback does not go through the handler, whose object it destroys in
    // the middle of the restore.
    engine::GameObject* secondObject = second->gameObject();
    first->gameObject()->GetComponent<CountingCompletable>()->OnComplete().Subscribe(
        [secondObject] { secondObject->Destroy(); });

    facade.CompletableHandlersRegistry().RestoreState();

    // Only first is checked, as second must not be read once its object is destroyed.
    EXPECT_EQ(Completions(*first), std::vector<int>{1});
}

TEST_F(ZombieNestCompletablesTest, AHandlerWithoutGuidIsLoggedAndNeverSavedAndRepeatsAreIgnored) {
    ZombieNestCompletableHandler* handler = Handler("");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Handler  has no GUID"));
    handler->AutoComplete();
    // The registry refuses an empty guid itself, even when it is called directly and not through a
    // handler.
    completables.SaveCompletion("");
    EXPECT_TRUE(Saved().empty());

    Saved() = {"again"};
    ZombieNestCompletableHandler* again = Handler("again");
    // Waking has already registered this handler. A second entry would complete it twice in the
    // restore, giving 2 and not 1.
    completables.RegisterCompletableHandler(again);
    completables.RegisterCompletableHandler(nullptr);
    completables.UnregisterCompletableHandler(nullptr);
    completables.RestoreState();
    EXPECT_EQ(Completions(*again), std::vector<int>{1});
}

}  // namespace
}  // namespace game::nests_test
