#pragma once

// The hub's gameplay dialogs, opened by type when hub play starts.
#include "ui/dialogs/ActionCompletedNotificationDialog.h"
#include "ui/dialogs/InterstitialDialog.h"
