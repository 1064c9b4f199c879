#pragma once

#include <string>

namespace game {

class IConfigsService;
class IItem;
class ILocalizationService;

enum class EquipmentStats : int {
    Level = 0,
    Stats = 1,
};

// One line of before/after numbers of a merge.
class IMergeStats {
public:
    virtual ~IMergeStats() = default;
    virtual const std::string& Header() const = 0;
    virtual int OldValue() const = 0;
    virtual int NewValue() const = 0;
};

// A target piece now and at the result grade of its merge rule: its maximum level, or its
// attack (combat pieces) or health (worn pieces) at its level. Computed once, at creation; a
// piece without a rule (logged) shows the same value twice.
class EquipmentMergeStats final : public IMergeStats {
public:
    EquipmentMergeStats(const IItem& item, EquipmentStats kind, IConfigsService& configsService,
                        ILocalizationService& localizationService);

    const std::string& Header() const override { return header_; }
    int OldValue() const override { return oldValue_; }
    int NewValue() const override { return newValue_; }

private:
    std::string header_;
    int oldValue_ = 0;
    int newValue_ = 0;
};

}  // namespace game
