#pragma once

#include "ui/core/Dialog.h"

namespace game {

// The hub's gameplay dialogs, opened by type when hub play starts.
class ObjectiveDialog : public Dialog {};
class GameplayDialog : public Dialog {};
class ActionCompletedNotificationDialog : public Dialog {};
class InterstitialDialog : public Dialog {};

}  // namespace game
