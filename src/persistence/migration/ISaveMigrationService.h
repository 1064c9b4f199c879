#pragma once

namespace game {

// Brings the stored documents of older versions up to date, once per connected start.
class ISaveMigrationService {
public:
    virtual ~ISaveMigrationService() = default;
    virtual void Migrate() = 0;
};

}  // namespace game
