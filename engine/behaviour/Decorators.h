#pragma once

#include "engine/behaviour/ParentTask.h"

namespace engine::behaviour {

// Success for a failed child, failure for a succeeded one.
class Inverter : public Decorator {
public:
    TaskStatus OverrideStatus(TaskStatus status) override;
    static void Describe(Schema<Inverter>& s) { s.Base<Decorator>(); }
};

// Runs its child `count` times (or for ever), one run per tick at most. Succeeds after the
// last run; with `endOnFailure` a failing child ends it with failure.
class Repeater : public Decorator {
public:
    int count = 1;
    bool repeatForever = false;
    bool endOnFailure = false;

    bool CanExecute() const override;
    TaskStatus OverrideStatus(TaskStatus status) override;

    static void Describe(Schema<Repeater>& s) {
        s.Base<Decorator>();
        s.Field("count", &Repeater::count);
        s.Field("repeatForever", &Repeater::repeatForever);
        s.Field("endOnFailure", &Repeater::endOnFailure);
    }
};

// Runs its child again until it fails, one run per tick at most; then succeeds.
class UntilFailure : public Decorator {
public:
    bool CanExecute() const override;
    TaskStatus OverrideStatus(TaskStatus status) override;
    static void Describe(Schema<UntilFailure>& s) { s.Base<Decorator>(); }
};

// Reports success whatever the child reported.
class ReturnSuccess : public Decorator {
public:
    TaskStatus OverrideStatus(TaskStatus) override { return TaskStatus::Success; }
    static void Describe(Schema<ReturnSuccess>& s) { s.Base<Decorator>(); }
};

// Reports failure whatever the child reported.
class ReturnFailure : public Decorator {
public:
    TaskStatus OverrideStatus(TaskStatus) override { return TaskStatus::Failure; }
    static void Describe(Schema<ReturnFailure>& s) { s.Base<Decorator>(); }
};

}  // namespace engine::behaviour
