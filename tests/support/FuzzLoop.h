#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// Texts that once broke a loader: nesting far past any limit, and long runs.
inline std::string DeepNesting(std::size_t depth, char open = '[') {
    return std::string(depth, open);
}
inline std::string DeepObject(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) {
        text += "{\"a\":";
    }
    return text + "1" + std::string(depth, '}');
}

// A scene file whose objects nest as deep as the limit allows, each with a long name and many
// components of the given type: every object path is long, and many components report it.
inline std::string DeepSceneWithLongNames(std::size_t nameLength, int depth, int components,
                                          const std::string& componentType) {
    std::string node = "{\"name\":\"leaf\"}";
    for (int level = depth; level > 0; --level) {
        std::string parts;
        for (int i = 0; i < components; ++i) {
            parts += std::string(i == 0 ? "" : ",") + "{\"type\":\"" + componentType + "\"}";
        }
        node = "{\"name\":\"" + std::string(nameLength, static_cast<char>('a' + level % 26)) +
               "\",\"components\":[" + parts + "],\"children\":[" + node + "]}";
    }
    return "{\"objects\":[" + node + "]}";
}

// A short, deterministic fuzz run: every seed as it is, then `rounds` mutations of the seeds
// (bytes flipped, inserted, removed, spans repeated, JSON punctuation injected), each handed
// to the target, which must return without crashing. The same run every time, so a failure
// names its input; longer runs by hand raise ASHCAMP_FUZZ_ROUNDS.
inline void RunFuzzLoop(const std::vector<std::string>& seeds,
                        const std::function<void(std::string_view)>& target, int rounds = 300) {
    if (const char* more = std::getenv("ASHCAMP_FUZZ_ROUNDS")) {
        rounds = std::atoi(more);
    }
    static constexpr std::string_view kTokens[] = {
        "{", "}", "[", "]", ",", ":", "\"", "\\", "1e400", "-0", "null", "\"\\ud800\"", "\xFF"};
    std::mt19937 random(12345);
    const auto pick = [&random](std::size_t bound) {
        return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    for (const std::string& seed : seeds) {
        target(seed);
    }
    for (int round = 0; round < rounds && !seeds.empty(); ++round) {
        std::string text = seeds[pick(seeds.size())];
        const int edits = 1 + static_cast<int>(pick(4));
        for (int edit = 0; edit < edits; ++edit) {
            const std::size_t at = pick(text.size() + 1);
            switch (pick(5)) {
                case 0:
                    if (!text.empty()) {
                        text[pick(text.size())] ^= static_cast<char>(1 << pick(8));
                    }
                    break;
                case 1:
                    text.insert(at, 1, static_cast<char>(pick(256)));
                    break;
                case 2:
                    text.erase(at, 1 + pick(8));
                    break;
                case 3: {
                    const std::size_t length =
                        pick(std::min<std::size_t>(64, text.size() - at) + 1);
                    const std::string span = text.substr(at, length);
                    for (std::size_t copies = pick(8); copies > 0; --copies) {
                        text.insert(at, span);
                    }
                    break;
                }
                default:
                    text.insert(at, kTokens[pick(std::size(kTokens))]);
            }
        }
        target(text);
    }
}

}  // namespace test_support
