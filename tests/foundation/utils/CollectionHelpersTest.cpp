/*
 * Exercises the free list helpers in Extensions, many of which exist both for a vector and for a
 * std::span. The two forms do not always agree: Next steps its cursor at a different moment, and
 * Last treats an empty input differently. Helpers that take an index or need an element either
 * throw std::out_of_range or report failure through their result, and the tests fix which one does
 * what.
 */
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/utils/CollectionHelpers.h"

namespace game {
namespace {

using Letters = std::vector<char>;

TEST(CollectionHelpers, NextMovesArrayAndListCursorsDifferently) {
    struct Case {
        bool array;
        int start;
        Letters expected;
        std::vector<int> cursors;
    };
    const Letters abc{'a', 'b', 'c'};
    // With a span, Next returns the element under the cursor and then advances: from 1 it gives b
    // and leaves 2. With a vector it advances first: from 0 it gives b and leaves 1. A span cursor
    // outside the range is pulled to the nearest end and not advanced on that call, so 3 gives a
    // and leaves 0, while -1 gives c and leaves 2.
    const Case cases[] = {
        {true, 3, {'a', 'a', 'b', 'c', 'a'}, {0, 1, 2, 0, 1}},
        {true, -1, {'c', 'c', 'a'}, {2, 0, 1}},
        {true, 1, {'b', 'c', 'a'}, {2, 0, 1}},
        {false, 0, {'b', 'c', 'a'}, {1, 2, 0}},
        {false, 2, {'a', 'b'}, {0, 1}},
        {false, 9, {'a', 'b'}, {0, 1}},
    };
    for (const Case& c : cases) {
        int cursor = c.start;
        Letters got;
        std::vector<int> cursors;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            got.push_back(c.array ? Extensions::Next(std::span<const char>(abc), cursor)
                                  : Extensions::Next(abc, cursor));
            cursors.push_back(cursor);
        }
        EXPECT_EQ(got, c.expected) << (c.array ? "array" : "list") << " from " << c.start;
        EXPECT_EQ(cursors, c.cursors) << (c.array ? "array" : "list") << " from " << c.start;
    }
    int cursor = 0;
    EXPECT_THROW(Extensions::Next(Letters{}, cursor), std::out_of_range);
    EXPECT_THROW(Extensions::Next(std::span<const char>{}, cursor), std::out_of_range);
    // A vector cursor past the end wraps to the start, as the case from 9 shows, but one this far
    // below zero throws.
    cursor = -5;
    EXPECT_THROW(Extensions::Next(abc, cursor), std::out_of_range);
}

TEST(CollectionHelpers, ListChores) {
    Letters list{'A', 'B', 'C', 'D'};
    // The element at index 2 moves to the front and the ones before it shift back by one, keeping
    // their order.
    Extensions::MoveToTop(list, 2);
    EXPECT_EQ(list, (Letters{'C', 'A', 'B', 'D'}));
    EXPECT_THROW(Extensions::MoveToTop(list, 4), std::out_of_range);
    EXPECT_THROW(Extensions::MoveToTop(list, -1), std::out_of_range);

    const Letters source{'A', 'B', 'A', 'C'};
    // Both copies of A go, not just the first, and the result is a new list that leaves the source
    // as it was.
    EXPECT_EQ(Extensions::Except(source, Letters{'A'}), (Letters{'B', 'C'}));
    EXPECT_EQ(source, (Letters{'A', 'B', 'A', 'C'}));

    // Starting from a value that is not the default proves that a failed TryGet overwrites the
    // output.
    char got = 'x';
    for (int index : {-1, 4}) {
        EXPECT_FALSE(Extensions::TryGet(source, index, got));
        EXPECT_EQ(got, '\0');
    }
    EXPECT_TRUE(Extensions::TryGet(source, 3, got));
    EXPECT_EQ(got, 'C');

    // An empty vector yields the default character here, while an empty span throws.
    EXPECT_EQ(Extensions::Last(Letters{}), '\0');
    EXPECT_EQ(Extensions::Last(source), 'C');
    EXPECT_THROW(Extensions::Last(std::span<const char>{}), std::out_of_range);
    EXPECT_THROW(Extensions::First(Letters{}), std::out_of_range);

    EXPECT_TRUE(Extensions::Contains(source, 'B'));
    EXPECT_FALSE(Extensions::Contains(source, 'Z'));
    EXPECT_FALSE(Extensions::Contains(Letters{}, 'A'));
    const std::vector<std::shared_ptr<int>> pointers{nullptr, std::make_shared<int>(1)};
    EXPECT_TRUE(Extensions::Contains(pointers, nullptr));
    EXPECT_FALSE(Extensions::Contains(pointers, std::make_shared<int>(1)));  // by identity

    const char array[] = {'x', 'y', 'z'};
    const Letters copied = Extensions::ToList(std::span<const char>(array));
    EXPECT_EQ(copied, (Letters{'x', 'y', 'z'}));
    // The copy is expected to allocate exactly as much as it holds.
    EXPECT_EQ(copied.capacity(), 3u);
    EXPECT_TRUE(Extensions::ToList(std::span<const char>{}).empty());

    // The list is passed by pointer, so a null pointer and an empty list can be told apart from a
    // filled one in a single call.
    const Letters* missing = nullptr;
    const Letters empty;
    EXPECT_TRUE(Extensions::IsNullOrEmpty(missing));
    EXPECT_TRUE(Extensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(Extensions::IsNullOrEmpty(&source));
}

// Smallest element type that FindIdentifier can search, returning the id it was built with.
struct Named : Extensions::IIdentifier {
    explicit Named(std::string id) : id_(std::move(id)) {}
    std::string GetIdentifier() const override { return id_; }
    std::string id_;
};

TEST(CollectionHelpers, FindIdentifierMatchesExactlyAndSkipsMissingElements) {
    auto first = std::make_shared<Named>("Wood");
    auto second = std::make_shared<Named>("wood");
    // The leading null must be skipped without being dereferenced. The two ids differ in case
    // only, so a match that ignored case would return first for both spellings.
    const std::vector<std::shared_ptr<Named>> list{nullptr, first, second, first};
    EXPECT_EQ(Extensions::FindIdentifier(list, "wood"), second);
    EXPECT_EQ(Extensions::FindIdentifier(list, "Wood"), first);
    EXPECT_EQ(Extensions::FindIdentifier(list, "Metal"), nullptr);
}

}  // namespace
}  // namespace game
