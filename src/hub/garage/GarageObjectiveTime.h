#pragma once

#include <optional>
#include <string_view>

#include "engine/format/DateTime.h"

namespace game {

struct CarLevelObjectiveData;

// Reading a garage objective's saved start against a given now.
namespace GarageObjectiveTime {

// The date form every start is written in, then the month/day/year form older skips stored.
std::optional<engine::DateTime> ParseStart(std::string_view startTime);

bool IsStarted(const CarLevelObjectiveData& data);

// 0 while not started; negative once the duration has passed. A start that does not parse
// gives none: the caller decides (the garage counts it as completed).
std::optional<int> SecondsLeft(const CarLevelObjectiveData& data, engine::DateTime now);

// Same claim flag and same start text; the duration is not compared.
bool SameProgress(const CarLevelObjectiveData& a, const CarLevelObjectiveData& b);

}  // namespace GarageObjectiveTime

}  // namespace game
