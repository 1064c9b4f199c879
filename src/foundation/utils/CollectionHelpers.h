#pragma once

#include <algorithm>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Small list chores. As with the random picks, std::vector is a list and std::span an array:
// the two Next forms move their cursor differently, and Last answers an empty list with the
// default value but an empty array with an out-of-range error.
namespace game::Extensions {

namespace detail {
[[noreturn]] void ThrowOutOfRange(std::string_view operation, long long index, std::size_t count);
}  // namespace detail

// The element at the cursor, then the cursor moves on cyclically. A cursor at or past the end
// is set to 0 and a negative one to the last index, and stays there for this call.
template <typename T>
const T& Next(std::span<const T> array, int& index) {
    if (array.empty()) {
        detail::ThrowOutOfRange("Next", index, 0);
    }
    const int length = static_cast<int>(array.size());
    if (index >= length) {
        index = 0;
        return array[0];
    }
    if (index < 0) {
        index = length - 1;
        return array[index];
    }
    const T& current = array[index];
    index = (index + 1) % length;
    return current;
}

// The cursor moves on cyclically first; the element at the new cursor.
template <typename T>
const T& Next(const std::vector<T>& list, int& index) {
    if (list.empty()) {
        detail::ThrowOutOfRange("Next", index, 0);
    }
    const long long next = static_cast<long long>(index) + 1;
    if (next < 0) {
        detail::ThrowOutOfRange("Next", next, list.size());
    }
    index = next >= static_cast<long long>(list.size()) ? 0 : static_cast<int>(next);
    return list[index];
}

// Moves the element at index to the front; those before it shift back by one.
template <typename T>
void MoveToTop(std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        detail::ThrowOutOfRange("MoveToTop", index, list.size());
    }
    std::rotate(list.begin(), list.begin() + index, list.begin() + index + 1);
}

// A copy of list without every element that except contains, in list order.
template <typename T>
std::vector<T> Except(const std::vector<T>& list, const std::vector<T>& except) {
    std::vector<T> result;
    for (const T& item : list) {
        if (std::find(except.begin(), except.end(), item) == except.end()) {
            result.push_back(item);
        }
    }
    return result;
}

template <typename T>
const T& First(std::span<const T> array) {
    if (array.empty()) {
        detail::ThrowOutOfRange("First", 0, 0);
    }
    return array.front();
}

template <typename T>
const T& First(const std::vector<T>& list) {
    return First(std::span<const T>(list));
}

template <typename T>
const T& Last(std::span<const T> array) {
    if (array.empty()) {
        detail::ThrowOutOfRange("Last", -1, 0);
    }
    return array.back();
}

template <typename T>
T Last(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

// True and the element for 0 <= index < count; otherwise false and the default value.
template <typename T>
bool TryGet(const std::vector<T>& list, int index, T& result) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        result = T{};
        return false;
    }
    result = list[index];
    return true;
}

// True at the first element equal to value by the elements' own equality (pointer elements
// compare as pointers, so an empty one equals only an empty value).
template <std::ranges::input_range Sequence, typename T>
bool Contains(const Sequence& array, const T& value) {
    for (const auto& item : array) {
        if (item == value) {
            return true;
        }
    }
    return false;
}

// A list of the array's elements in order, made with the array's length as capacity.
template <typename T>
std::vector<T> ToList(std::span<const T> array) {
    std::vector<T> list;
    list.reserve(array.size());
    list.assign(array.begin(), array.end());
    return list;
}

template <typename Collection>
bool IsNullOrEmpty(const Collection* collection) {
    return collection == nullptr || collection->empty();
}

// Records that answer a text identifier.
class IIdentifier {
public:
    virtual ~IIdentifier() = default;
    virtual std::string GetIdentifier() const = 0;
};

// The first element (a pointer or handle to an IIdentifier) whose identifier equals
// identifier exactly; empty elements are skipped; the default (empty) value when none does.
template <typename Pointer>
Pointer FindIdentifier(const std::vector<Pointer>& theList, std::string_view identifier) {
    for (const Pointer& item : theList) {
        if (item && item->GetIdentifier() == identifier) {
            return item;
        }
    }
    return Pointer{};
}

}  // namespace game::Extensions
