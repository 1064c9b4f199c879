#pragma once

#include "engine/behaviour/ParentTask.h"

namespace engine::behaviour {

// Runs its children in order until one fails; succeeds when all did.
class Sequence : public Composite {
public:
    bool CanExecute() const override;
    static void Describe(Schema<Sequence>& s) { s.Base<Composite>(); }
};

// Runs its children in order until one succeeds; fails when all did.
class Selector : public Composite {
public:
    bool CanExecute() const override;
    static void Describe(Schema<Selector>& s) { s.Base<Composite>(); }
};

// Runs all children in the same ticks. Fails as soon as one fails (the others are aborted);
// succeeds once all have succeeded.
class Parallel : public Composite {
public:
    bool CanExecute() const override;
    bool RunsChildrenTogether() const override { return true; }
    static void Describe(Schema<Parallel>& s) { s.Base<Composite>(); }
};

}  // namespace engine::behaviour
