/*
 * Changes a resource's stock and reports each accepted change. Add and TrySpend both turn away
 * negative counts first, then write the amount, and raise the event last, so a handler that reads
 * the resource already sees the new amount.
 */
#include "persistence/records/Resource.h"

#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "foundation/logging/Log.h"

namespace game {

// The key is read before the pointer is moved because key_ is declared ahead of config_, and
// members are initialised in declaration order. Declaring config_ first would leave the key empty.
// A null configuration also gives an empty key.
Resource::Resource(std::shared_ptr<const ResourceBaseConfig> config, int amount)
    : key_(config ? config->key : std::string()), amount_(amount), config_(std::move(config)) {}

Resource::Resource(std::string key, int amount) : key_(std::move(key)), amount_(amount) {}

bool Resource::RefusesNegative(int count, std::string_view operation) const {
    if (count >= 0) {
        return false;
    }
    engine::log::Error("Resource " + key_ + ": " + std::string(operation) +
                       " of a negative count " + std::to_string(count) + " refused");
    return true;
}

void Resource::Add(int count, std::string_view source) {
    if (RefusesNegative(count, "Add")) {
        return;
    }
    // With 2147483640 in stock, room is 7, so adding 100 changes the amount by 7, and the event
    // reports 7, not 100.
    const int room = std::numeric_limits<int>::max() - amount_;
    const int change = count > room ? room : count;
    amount_ += change;
    if (change != 0 && config_ && source != INITIALIZATION_SOURCE) {
        Log::Harvesting("Gained <color=yellow>" + std::to_string(change) + "</color> " +
                        config_->displayName);
    }
    // Raised even when the change is 0, and for initialization too; those cases skip just the gain
    // line.
    OnAmountChanged.Raise(*this, amount_, change, source);
}

bool Resource::TrySpend(int count, std::string_view source) {
    Log::Analytics("spending resources from source: " + std::string(source));
    if (RefusesNegative(count, "TrySpend")) {
        return false;
    }
    if (!CanAfford(count)) {
        engine::log::Info("Can't afford " + std::to_string(count));
        return false;
    }
    amount_ -= count;
    Log::Resource("Spent <color=yellow>" + std::to_string(count) + "</color> " + key_);
    if (amount_ < 0) {
        amount_ = 0;
    }
    OnAmountChanged.Raise(*this, amount_, -count, source);
    return true;
}

bool Resource::CanAfford(int count) const {
    // Widened before subtracting: with 2147483647 in stock and a count of -1, int arithmetic would
    // overflow.
    return static_cast<long long>(amount_) - count >= 0;
}

void Resource::SetQuality(QualityGrade) {
    throw std::logic_error("Cannot set quality on resource");
}

}  // namespace game
