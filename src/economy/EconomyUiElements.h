#pragma once

// The trade UI elements that the UI factory creates free.

#include "economy/trading/Trader.h"
#include "economy/ui/TraderFloatingExpandingWidget.h"
#include "economy/ui/TraderOfferWidget.h"
