#pragma once

#include <string>

#include "config/balance/QualityGrade.h"
#include "config/records/IItemConfig.h"

namespace game {

// Anything an item slot holds: a counted resource or a piece of equipment.
class IItem {
public:
    virtual ~IItem() = default;
    virtual int Count() const = 0;
    // Equipment always counts 1 and throws std::logic_error.
    virtual void SetCount(int count) = 0;
    virtual int Level() const = 0;
    virtual std::string UniqueId() const = 0;
    virtual bool IsNew() const = 0;
    virtual QualityGrade Quality() const = 0;
    // Resources are always (Common, GradeI) and throw std::logic_error.
    virtual void SetQuality(QualityGrade quality) = 0;
    // Null when the item has no configuration linked.
    virtual const IItemConfig* ItemConfig() const = 0;
};

}  // namespace game
