#pragma once

#include "hub/garage/GarageObjectiveWidget.h"
#include "hub/garage/MechanicFloatingExpandingWidget.h"
#include "hub/npcs/ScientistFloatingExpandingWidget.h"
#include "hub/radio/RadioFloatingWidgets.h"
