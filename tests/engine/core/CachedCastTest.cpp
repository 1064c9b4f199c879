#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <utility>

#include "engine/core/CachedCast.h"

namespace engine {
namespace {

struct Base {
    virtual ~Base() = default;
};
struct Shared {
    virtual ~Shared() = default;
    int shared = 0;
};
struct Facet : virtual Shared {
    int facet = 0;
};
struct Other {
    virtual ~Other() = default;
    int other = 0;
};
// The same Facet base, with its virtual base at another distance in each.
struct Near : Base, Facet {};
struct Far : Base, Other, Facet {
    int padding[7] = {};
};
struct Unrelated : Base {};

// Every question is asked twice, so the second answer comes from what the first kept.
template <typename To, typename From>
To* CastTwice(From* from) {
    To* first = CachedCast<To>(from);
    EXPECT_EQ(first, CachedCast<To>(from));
    return first;
}

TEST(CachedCastTest, AnswersAsDynamicCastForEveryLayout) {
    Near nearOne;
    Near nearTwo;
    Far far;
    Unrelated unrelated;
    for (Base* base : {static_cast<Base*>(&nearOne), static_cast<Base*>(&far),
                       static_cast<Base*>(&nearTwo), static_cast<Base*>(&unrelated)}) {
        EXPECT_EQ(CastTwice<Facet>(base), dynamic_cast<Facet*>(base));
        EXPECT_EQ(CastTwice<Shared>(base), dynamic_cast<Shared*>(base));
        EXPECT_EQ(CastTwice<Other>(base), dynamic_cast<Other*>(base));
        EXPECT_EQ(CastTwice<const Near>(static_cast<const Base*>(base)),
                  dynamic_cast<const Near*>(base));
    }
    // Down from a virtual base, where each whole object puts it elsewhere.
    for (Shared* shared : {static_cast<Shared*>(&nearOne), static_cast<Shared*>(&far)}) {
        EXPECT_EQ(CastTwice<Base>(shared), dynamic_cast<Base*>(shared));
        EXPECT_EQ(CastTwice<Far>(shared), dynamic_cast<Far*>(shared));
    }
    EXPECT_EQ(CachedCast<Facet>(static_cast<Base*>(nullptr)), nullptr);
}

// Enough classes that the kept answers outgrow their first table, each asked of two targets.
template <int N>
struct Numbered : Base, Other {};

template <int... N>
void ExpectEveryNumberedAnsweredAsDynamicCast(std::integer_sequence<int, N...>) {
    auto check = [](Base* base) {
        EXPECT_EQ(CastTwice<Other>(base), dynamic_cast<Other*>(base));
        EXPECT_EQ(CastTwice<Facet>(base), nullptr);
    };
    (check(static_cast<Base*>(std::make_unique<Numbered<N>>().get())), ...);
}

TEST(CachedCastTest, AnswersHoldWhileTheKeptAnswersGrow) {
    ExpectEveryNumberedAnsweredAsDynamicCast(std::make_integer_sequence<int, 300>{});
}

// A cast to a public base is the plain conversion, whatever the object.
TEST(CachedCastTest, CastsToABaseAreTheConversion) {
    Far far;
    Base* base = &far;
    EXPECT_EQ(CachedCast<Base>(base), base);
    EXPECT_EQ(CachedCast<const Base>(static_cast<const Base*>(base)), base);
    EXPECT_EQ(CachedCast<Shared>(static_cast<Facet*>(&far)), static_cast<Shared*>(&far));
    EXPECT_EQ(CachedCast<Base>(static_cast<Base*>(nullptr)), nullptr);
}

// While a base is being built, the object is only that base.
struct Probe : Base {
    Probe() { seenWhileBuilt = CachedCast<Unrelated>(static_cast<Base*>(this)); }
    Unrelated* seenWhileBuilt = nullptr;
};
struct Built : Probe, Unrelated {};

TEST(CachedCastTest, AnObjectInConstructionIsAnsweredAsItsBase) {
    for (int i = 0; i < 2; ++i) {
        Built built;
        EXPECT_EQ(built.seenWhileBuilt, nullptr);
        Base* probeBase = static_cast<Probe*>(&built);
        EXPECT_EQ(CachedCast<Unrelated>(probeBase), static_cast<Unrelated*>(&built));
    }
}

TEST(CachedCastTest, EachThreadKeepsItsOwnAnswers) {
    Near near;
    Base* base = &near;
    EXPECT_EQ(CachedCast<Facet>(base), static_cast<Facet*>(&near));
    Facet* seen = nullptr;
    std::thread([&] { seen = CastTwice<Facet>(base); }).join();
    EXPECT_EQ(seen, static_cast<Facet*>(&near));
}

// A thread-local made before the thread's first cast is destroyed after the cast's answers: its
// destructor's casts are still answered (under the sanitizers, not from freed memory).
struct CastsWhenDestroyed {
    ~CastsWhenDestroyed() {
        if (base != nullptr) {
            *seen = CachedCast<Facet>(base);
        }
    }
    Base* base = nullptr;
    Facet** seen = nullptr;
};

TEST(CachedCastTest, ACastAfterTheThreadsAnswersAreGoneIsStillAnswered) {
    Near near;
    Base* base = &near;
    Facet* seen = nullptr;
    std::thread([&] {
        thread_local CastsWhenDestroyed late;
        late.base = base;
        late.seen = &seen;
        (void)CastTwice<Facet>(base);
    }).join();
    EXPECT_EQ(seen, static_cast<Facet*>(&near));
}

}  // namespace
}  // namespace engine
