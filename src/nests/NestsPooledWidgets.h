#pragma once

#include "nests/ui/PiggyBankWidget.h"
#include "nests/ui/ZombieNestsAreaWidget.h"
