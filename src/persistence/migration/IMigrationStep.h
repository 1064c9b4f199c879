#pragma once

namespace game {

// One change that brings documents of older versions up to date. It tests the records and
// does nothing when there is nothing to change, so every step runs on every start.
class IMigrationStep {
public:
    virtual ~IMigrationStep() = default;
    virtual void Migrate() = 0;
};

}  // namespace game
