#pragma once

#include <utility>

#include "engine/core/Event.h"

namespace game {

// A value that announces assignments. Assigning a different value stores it and raises
// OnValueChanged; every assignment then raises OnValueSet. An equal value is not stored, so
// the earlier instance stays.
template <typename T>
class Observable {
public:
    Observable() = default;
    explicit Observable(T value) : value_(std::move(value)) {}

    const T& Value() const { return value_; }
    void SetValue(const T& value) {
        if (!(value_ == value)) {
            value_ = value;
            OnValueChanged.Raise(value);
        }
        OnValueSet.Raise(value);
    }

    engine::Event<const T&> OnValueChanged;
    engine::Event<const T&> OnValueSet;

private:
    T value_{};
};

}  // namespace game
