#include "engine/core/Lifetime.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

// A watch reads expired exactly when its lifetime has ended, however the watch and the end
// are ordered, and whether the lifetime ends early or by destruction.
TEST(LifetimeTest, AWatchExpiresWithItsLifetimeWhateverTheOrder) {
    enum class Step { Watch, End, Destroy };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<bool> expiredAtTheEnd;  // one per watch taken, in order
        bool ended;                         // Ended() at the end, when not destroyed
    };
    const std::vector<Case> cases = {
        {"never watched, never ended", {}, {}, false},
        {"watched, alive", {Step::Watch, Step::Watch}, {false, false}, false},
        {"never watched, ended", {Step::End}, {}, true},
        {"watched, then ended", {Step::Watch, Step::End}, {true}, true},
        {"watched after the end", {Step::End, Step::Watch}, {true}, true},
        {"watched on both sides of the end",
         {Step::Watch, Step::End, Step::Watch},
         {true, true},
         true},
        {"watched, then destroyed", {Step::Watch, Step::Watch, Step::Destroy}, {true, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto lifetime = std::make_unique<Lifetime>();
        std::vector<LifetimeWatch> watches;
        for (Step step : c.steps) {
            switch (step) {
                case Step::Watch:
                    watches.push_back(lifetime->Watch());
                    break;
                case Step::End:
                    lifetime->End();
                    break;
                case Step::Destroy:
                    lifetime.reset();
                    break;
            }
        }
        ASSERT_EQ(watches.size(), c.expiredAtTheEnd.size());
        for (std::size_t i = 0; i < watches.size(); ++i) {
            EXPECT_TRUE(watches[i].Bound());
            EXPECT_EQ(watches[i].Expired(), c.expiredAtTheEnd[i]) << "watch " << i;
        }
        if (lifetime) {
            EXPECT_EQ(lifetime->Ended(), c.ended);
        }
    }
}

}  // namespace
}  // namespace engine
