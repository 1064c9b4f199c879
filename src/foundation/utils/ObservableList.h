/*
 * Wraps a vector and counts its modifications, so that a stale iterator can be told from a current
 * one. A mutator checks its index first, then changes the vector, and last calls Modified, which
 * advances the count and raises the event. An iterator remembers the count from its creation and
 * compares it when read or advanced. AddRange and ToList return the vector itself; edits made that
 * way advance no count, so iterators do not notice them.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace game {

// A list that raises OnCollectionModified after every modifying operation, also when the
// operation changed nothing (Clear of an empty list, Remove of an absent item). A failing
// operation raises nothing. Iterators notice a modification made through the list and throw
// std::logic_error instead of reading freed or moved storage.
template <typename T>
class ObservableList {
public:
    // Holds an index rather than a vector iterator, so each read can be tested against the current
    // size. It keeps a plain pointer to the list, which must outlive it.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        // Has no owner, so it may be compared or assigned to, but not read or advanced.
        Iterator() = default;
        Iterator(const ObservableList* owner, std::size_t index)
            : owner_(owner), index_(index), version_(owner->version_) {}

        const T& operator*() const {
            Check();
            // The version check alone is not enough: an end iterator is current yet has no
            // element.
            if (index_ >= owner_->list_.size()) {
                throw std::out_of_range("ObservableList: iterator past the end");
            }
            return owner_->list_[index_];
        }
        const T* operator->() const { return &**this; }
        Iterator& operator++() {
            Check();
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        // Clamping makes every position at or past the end equal: after ToList() shrinks the list
        // from 3 elements to 1, index 2 and the old end at 3 both count as 1. The version is not
        // compared, so when the body of a range-for modifies the list, the throw comes from the
        // increment.
        bool operator==(const Iterator& other) const {
            const std::size_t size = owner_ ? owner_->list_.size() : 0;
            return owner_ == other.owner_ && std::min(index_, size) == std::min(other.index_, size);
        }

    private:
        void Check() const {
            if (owner_->version_ != version_) {
                throw std::logic_error(
                    "Collection was modified; enumeration operation may not execute.");
            }
        }
        const ObservableList* owner_ = nullptr;
        std::size_t index_ = 0;
        unsigned long long version_ = 0;
    };

    ObservableList() = default;

    const T& operator[](int index) const { return list_[Checked(index, list_.size())]; }
    void Set(int index, T value) {
        list_[Checked(index, list_.size())] = std::move(value);
        Modified();
    }

    int IndexOf(const T& item) const {
        for (std::size_t i = 0; i < list_.size(); ++i) {
            if (list_[i] == item) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    void Insert(int index, T item) {
        // The bound is one larger than for reading, so an index equal to the size appends: with 3
        // elements, 0 to 3 pass and 4 throws.
        list_.insert(list_.begin() + Checked(index, list_.size() + 1), std::move(item));
        Modified();
    }
    void RemoveAt(int index) {
        list_.erase(list_.begin() + Checked(index, list_.size()));
        Modified();
    }
    int Count() const { return static_cast<int>(list_.size()); }
    bool IsReadOnly() const { return false; }
    void Add(T item) {
        list_.push_back(std::move(item));
        Modified();
    }
    void Clear() {
        list_.clear();
        Modified();
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    // Copies every element into array from arrayIndex; throws when they do not fit.
    void CopyTo(std::vector<T>& array, int arrayIndex) const {
        // Three elements from index 2 fit an array of 5 but not one of 4. The test comes before
        // the copy, so a failure leaves the array untouched.
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + list_.size() > array.size()) {
            throw std::out_of_range("ObservableList::CopyTo: destination too small");
        }
        std::copy(list_.begin(), list_.end(), array.begin() + arrayIndex);
    }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) {
            // Past this point only the index is used, so item may refer to an element of this
            // list.
            list_.erase(list_.begin() + index);
        }
        Modified();
        return index >= 0;
    }
    // The first match, or the default value.
    T Find(const std::function<bool(const T&)>& match) const {
        for (const T& item : list_) {
            if (match(item)) {
                return item;
            }
        }
        return T{};
    }
    std::vector<T> FindAll(const std::function<bool(const T&)>& match) const {
        std::vector<T> found;
        for (const T& item : list_) {
            if (match(item)) {
                found.push_back(item);
            }
        }
        return found;
    }
    // Appends all items with one notification; the inner list.
    std::vector<T>& AddRange(const std::vector<T>& listToAdd) {
        list_.insert(list_.end(), listToAdd.begin(), listToAdd.end());
        Modified();
        return list_;
    }

    // The inner storage itself: changes through it are real but raise nothing.
    std::vector<T>& ToList() { return list_; }

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, list_.size()); }

    engine::Event<> OnCollectionModified;

private:
    static std::size_t Checked(int index, std::size_t bound) {
        if (index < 0 || static_cast<std::size_t>(index) >= bound) {
            throw std::out_of_range("ObservableList: index " + std::to_string(index) +
                                    " is out of range");
        }
        return static_cast<std::size_t>(index);
    }
    void Modified() {
        // Counting before raising makes older iterators stale while the handlers run, and an
        // iterator created by a handler stays usable until the next modification.
        ++version_;
        OnCollectionModified.Raise();
    }

    std::vector<T> list_;
    unsigned long long version_ = 0;
};

}  // namespace game
