#pragma once

#include "ui/world/FloatingDamageInfo.h"

namespace game {

// The damage number's earlier name, kept while callers move to FloatingDamageInfo.
using DamageText = FloatingDamageInfo;

}  // namespace game
