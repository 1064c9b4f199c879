#pragma once

#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

// The hub's gameplay dialogs, opened by type when hub play starts.
class ObjectiveDialog : public Dialog {
public:
    static void Describe(engine::Schema<ObjectiveDialog>&) {}
};
class ActionCompletedNotificationDialog : public Dialog {
public:
    static void Describe(engine::Schema<ActionCompletedNotificationDialog>&) {}
};
class InterstitialDialog : public Dialog {
public:
    static void Describe(engine::Schema<InterstitialDialog>&) {}
};

}  // namespace game
