#pragma once

#include <string>
#include <vector>

#include "engine/schema/JsonValue.h"

namespace game::config_test {

// Every place where two JSON trees differ, as a member path ("a.b[2].c") with both values.
// Numbers compare by value, so 10 and 10.0 are equal; lists of different lengths are one
// difference at the list's path.
std::vector<std::string> JsonDifferences(const engine::JsonValue& expected,
                                         const engine::JsonValue& actual);

// The paths alone.
std::vector<std::string> DifferentPaths(const engine::JsonValue& expected,
                                        const engine::JsonValue& actual);

}  // namespace game::config_test
