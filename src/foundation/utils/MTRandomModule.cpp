/*
 * Turns the raw generator output into floats, ranges, chances and sequences without repeats.
 * Results depend on how many draws came before, so changing the number or order of draws changes
 * what follows for the same seed.
 */
#include "foundation/utils/MTRandomModule.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

float MTRandomModule::GetRandomFloat() {
    return static_cast<float>(static_cast<double>(NextUInt32()) * (1.0 / 4294967296.0));
}

float MTRandomModule::GetRandomRange(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * GetRandomFloat();
}

int MTRandomModule::GetRandomRange(int minInclusive, int maxExclusive) {
    // Computed in 64 bits because the difference between two ints can overflow an int.
    const std::int64_t span = std::int64_t{maxExclusive} - minInclusive;
    if (span <= 0) {
        throw std::invalid_argument("GetRandomRange: maxExclusive " + std::to_string(maxExclusive) +
                                    " must be greater than minInclusive " +
                                    std::to_string(minInclusive));
    }
    // For the range 5 to 8 the span is 3, so a raw draw of 10 gives 10 % 3 + 5 = 6.
    return static_cast<int>(NextInt31() % span + minInclusive);
}

bool MTRandomModule::Chance(float value) {
    return GetRandomFloat() < value;
}

std::vector<int> MTRandomModule::RandomRangeUniqueSequence(int min, int max, int count) {
    std::vector<int> sequence;
    const std::int64_t width = std::int64_t{max} - min;
    // Here max is included, so 1 to 3 has width 2 and holds three values. A count of 1 skips this
    // test, so a reversed range reaches the throw below.
    if (count != 1 && std::int64_t{count} - 1 > width) {
        engine::log::Error("RandomRangeUniqueSequence: count is bigger then range");
        return sequence;
    }
    if (count <= 0) {
        return sequence;
    }
    const std::int64_t span = width + 1;
    if (span <= 0) {
        throw std::invalid_argument("RandomRangeUniqueSequence: max " + std::to_string(max) +
                                    " is below min " + std::to_string(min));
    }
    sequence.reserve(static_cast<std::size_t>(count));
    // A repeated value is dropped but its draw is spent. The width check guarantees enough
    // distinct values for the loop to finish.
    while (static_cast<int>(sequence.size()) < count) {
        const int value = static_cast<int>(NextInt31() % span + min);
        if (std::find(sequence.begin(), sequence.end(), value) == sequence.end()) {
            sequence.push_back(value);
        }
    }
    return sequence;
}

}  // namespace game
