/*
 * Checks when the observable value and the observable list notify their subscribers, and when they
 * must stay silent. Handlers record or count the calls, and the tests compare that record with the
 * operations performed. The list tests also cover failed operations, direct access to the inner
 * list, and changes made while a loop is walking the list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/utils/Observable.h"
#include "foundation/utils/ObservableList.h"

namespace game {
namespace {

TEST(Observable, RaisesChangedBeforeSetAndOnlyOnChange) {
    Observable<int> observable(5);
    std::vector<std::string> calls;
    // Reading the value inside the handler shows that the new value is stored before the event is
    // raised.
    observable.OnValueChanged.Subscribe([&](const int& v) {
        calls.push_back("changed " + std::to_string(v) + " sees " +
                        std::to_string(observable.Value()));
    });
    observable.OnValueSet.Subscribe(
        [&](const int& v) { calls.push_back("set " + std::to_string(v)); });

    EXPECT_TRUE(calls.empty());  // the constructor raises nothing
    observable.SetValue(5);
    observable.SetValue(5);
    observable.SetValue(7);
    // Three calls to SetValue give four entries: assigning an equal value still raises the set
    // event, while the changed event comes only with the 7.
    EXPECT_EQ(calls, (std::vector<std::string>{"set 5", "set 5", "changed 7 sees 7", "set 7"}));
    EXPECT_EQ(observable.Value(), 7);
}

TEST(ObservableList, RaisesAfterEveryModificationOnly) {
    ObservableList<int> list;
    int raised = 0;
    list.OnCollectionModified.Subscribe([&] { ++raised; });

    struct Step {
        const char* name;
        std::function<void()> run;
        int raises;
    };
    std::vector<int> copy(5, -1);
    // The steps share one list and depend on their order. After Insert it holds 0, 1, 2, 3, 4; Set
    // makes the 1 a 10, Remove takes that 10 out, and RemoveAt drops the 0, which leaves 2, 3, 4
    // for the reads. AddRange raises once for the whole range, and Remove raises even when it
    // finds nothing.
    const Step steps[] = {
        {"Clear of empty", [&] { list.Clear(); }, 1},
        {"AddRange",
         [&] {
             list.AddRange({1, 2, 3});
         },
         1},
        {"Add", [&] { list.Add(4); }, 1},
        {"Insert", [&] { list.Insert(0, 0); }, 1},
        {"Set", [&] { list.Set(1, 10); }, 1},
        {"Remove present", [&] { EXPECT_TRUE(list.Remove(10)); }, 1},
        {"Remove absent", [&] { EXPECT_FALSE(list.Remove(99)); }, 1},
        {"RemoveAt", [&] { list.RemoveAt(0); }, 1},
        {"reads",
         [&] {
             EXPECT_EQ(list.IndexOf(3), 1);
             EXPECT_EQ(list.IndexOf(42), -1);
             EXPECT_TRUE(list.Contains(4));
             EXPECT_EQ(list.Count(), 3);
             EXPECT_EQ(list[0], 2);
             EXPECT_EQ(list.Find([](int v) { return v > 2; }), 3);
             // Without a match, Find returns the default value, so a 0 alone does not tell whether
             // a 0 was found.
             EXPECT_EQ(list.Find([](int v) { return v > 9; }), 0);
             EXPECT_EQ(list.FindAll([](int v) { return v > 2; }), (std::vector<int>{3, 4}));
             list.CopyTo(copy, 1);
             EXPECT_FALSE(list.IsReadOnly());
         },
         0},
        {"failing Insert", [&] { EXPECT_THROW(list.Insert(9, 1), std::out_of_range); }, 0},
        {"failing RemoveAt", [&] { EXPECT_THROW(list.RemoveAt(3), std::out_of_range); }, 0},
        {"failing Set", [&] { EXPECT_THROW(list.Set(-1, 1), std::out_of_range); }, 0},
        {"failing CopyTo", [&] { EXPECT_THROW(list.CopyTo(copy, 3), std::out_of_range); }, 0},
        {"inner list", [&] { list.ToList().push_back(5); }, 0},
    };
    for (const Step& step : steps) {
        const int before = raised;
        step.run();
        EXPECT_EQ(raised - before, step.raises) << step.name;
    }
    // The failing CopyTo at index 3 needed three places and had two. The 3 and 4 from the earlier
    // copy are still there, so it wrote nothing before throwing.
    EXPECT_EQ(copy, (std::vector<int>{-1, 2, 3, 4, -1}));
    // The 5 pushed through ToList shows up here, so ToList hands out the inner storage itself, and
    // changes made that way raise no event.
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{2, 3, 4, 5}));
}

TEST(ObservableList, EnumeratingWhileAHandlerModifiesFails) {
    ObservableList<int> list;
    list.AddRange({1, 2, 3});
    list.OnCollectionModified.Subscribe([] {});
    // Add runs while the loop still holds an iterator, and this must end in a logic_error instead
    // of the walk going on to the new element.
    EXPECT_THROW(
        {
            for (int value : list) {
                if (value == 1) {
                    list.Add(4);
                }
            }
        },
        std::logic_error);
    // Shrinking through the inner list ends the walk instead of reading past the end.
    int visited = 0;
    // The end is fetched again on each pass. After the first visit only one element is left, so
    // the advanced iterator must compare equal to it although it started out with three or more
    // ahead.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (visited++ == 0) {
            list.ToList().resize(1);
        }
    }
    EXPECT_EQ(visited, 1);
}

}  // namespace
}  // namespace game
