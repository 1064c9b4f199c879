#include "engine/core/CachedCast.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace engine::detail {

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
    ~CastAnswers() { answersGone = true; }

    CastAnswer Find(const void* vtable, const std::type_info* target) const {
        if (entries_.empty()) {
            return {};
        }
        for (std::size_t i = Home(vtable, target);; i = (i + 1) & Mask()) {
            const Entry& entry = entries_[i];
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
    struct Entry {
        const void* vtable = nullptr;
        const std::type_info* target = nullptr;
        std::ptrdiff_t offset = 0;
        bool matches = false;
    };

    std::size_t Mask() const { return entries_.size() - 1; }

    std::size_t Home(const void* vtable, const std::type_info* target) const {
        const auto key = reinterpret_cast<std::uintptr_t>(vtable) ^
                         std::rotl(reinterpret_cast<std::uintptr_t>(target), 17);
        const int bits = std::countr_zero(entries_.size());
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    }

    void Place(const Entry& entry) {
        std::size_t i = Home(entry.vtable, entry.target);
        while (entries_[i].vtable != nullptr) {
            i = (i + 1) & Mask();
        }
        entries_[i] = entry;
    }

    void Grow() {
        std::vector<Entry> old(entries_.empty() ? 256 : entries_.size() * 2);
        old.swap(entries_);
        for (const Entry& entry : old) {
            if (entry.vtable != nullptr) {
                Place(entry);
            }
        }
    }

    std::vector<Entry> entries_;
    std::size_t used_ = 0;
};

thread_local CastAnswers answers;

}  // namespace

CastAnswer FindCastAnswer(const void* vtable, const std::type_info& target) {
    return answersGone ? CastAnswer{} : answers.Find(vtable, &target);
}

void KeepCastAnswer(const void* vtable, const std::type_info& target, bool matches,
                    std::ptrdiff_t offset) {
    if (!answersGone) {
        answers.Keep(vtable, &target, matches, offset);
    }
}

}  // namespace engine::detail
