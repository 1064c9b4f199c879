#include "engine/core/CachedCast.h"

#include <bit>
#include <vector>

namespace engine::detail {

constinit thread_local CastTableView castTableView;

namespace {

// Set once this thread's answers are destroyed: a cast asked later, from a thread-local or
// static object's destructor, is answered by dynamic_cast alone. A flag with no destructor stays
// readable until the thread's storage goes.
thread_local bool answersGone = false;

// Open addressing, linear probing, kept at most half full.
class CastAnswers {
public:
    CastAnswers() = default;
    CastAnswers(const CastAnswers&) = delete;
    CastAnswers& operator=(const CastAnswers&) = delete;
    ~CastAnswers() {
        answersGone = true;
        castTableView = {};
    }

    // Past the home place, which the inline look-up has tried.
    CastAnswer FindFurther(const void* vtable, const std::type_info* target) const {
        if (entries_.empty()) {
            return {};
        }
        const std::size_t home = CastHome(vtable, target, castTableView.shift);
        for (std::size_t i = (home + 1) & Mask();; i = (i + 1) & Mask()) {
            const CastEntry& entry = entries_[i];
            if (entry.vtable == nullptr) {
                return {};
            }
            if (entry.vtable == vtable && entry.target == target) {
                return {true, entry.matches, entry.offset};
            }
        }
    }

    void Keep(const void* vtable, const std::type_info* target, bool matches,
              std::ptrdiff_t offset) {
        if ((used_ + 1) * 2 > entries_.size()) {
            Grow();
        }
        Place({vtable, target, offset, matches});
        ++used_;
    }

private:
    std::size_t Mask() const { return entries_.size() - 1; }

    void Place(const CastEntry& entry) {
        std::size_t i = CastHome(entry.vtable, entry.target, castTableView.shift);
        while (entries_[i].vtable != nullptr) {
            i = (i + 1) & Mask();
        }
        entries_[i] = entry;
    }

    void Grow() {
        std::vector<CastEntry> old(entries_.empty() ? 256 : entries_.size() * 2);
        old.swap(entries_);
        castTableView = {entries_.data(), 64 - std::countr_zero(entries_.size())};
        for (const CastEntry& entry : old) {
            if (entry.vtable != nullptr) {
                Place(entry);
            }
        }
    }

    std::vector<CastEntry> entries_;
    std::size_t used_ = 0;
};

thread_local CastAnswers answers;

}  // namespace

CastAnswer FindCastAnswerFurther(const void* vtable, const std::type_info& target) {
    return answersGone ? CastAnswer{} : answers.FindFurther(vtable, &target);
}

void KeepCastAnswer(const void* vtable, const std::type_info& target, bool matches,
                    std::ptrdiff_t offset) {
    if (!answersGone) {
        answers.Keep(vtable, &target, matches, offset);
    }
}

}  // namespace engine::detail
