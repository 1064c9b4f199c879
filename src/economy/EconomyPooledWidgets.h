#pragma once

// The requirement rows, converter entries and world widgets and reward rows that the UI widget
// pool hands out.

#include "economy/ui/AutoProduceConverterFloatingWidget.h"
#include "economy/ui/CourierConverterWidget.h"
#include "economy/ui/CourierProduceConverterWidget.h"
#include "economy/ui/CourierResourceConverterWidget.h"
#include "economy/ui/ItemRequirementWidget.h"
#include "economy/ui/ProduceConverterFloatingWidget.h"
#include "economy/ui/ResourceConverterFloatingWidget.h"
#include "economy/ui/RewardPackWidget.h"
