#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace detail {

// One thread's answers of dynamic_cast, per vtable pointer and target type.
struct CastAnswer {
    bool known = false;
    bool matches = false;
    std::ptrdiff_t offset = 0;  // from the cast subobject to the result
};

struct CastEntry {
    const void* vtable = nullptr;
    const std::type_info* target = nullptr;
    std::ptrdiff_t offset = 0;
    bool matches = false;
};

// This thread's table as the inline look-up reads it: no entries until the first answer is
// kept and once the table is destroyed. Plain data, so reading it costs no guard or call.
struct CastTableView {
    const CastEntry* entries = nullptr;
    int shift = 64;  // 64 - log2 of the table's size
};
extern constinit thread_local CastTableView castTableView;

// Where an answer is looked for first; linear probing goes on from there.
inline std::size_t CastHome(const void* vtable, const std::type_info* target, int shift) {
    const auto vtableBits = reinterpret_cast<std::uintptr_t>(vtable);
    const auto targetBits = reinterpret_cast<std::uintptr_t>(target);
    const auto key = vtableBits ^ ((targetBits << 17) | (targetBits >> 47));
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
}

// The answers found past their home place, or none.
CastAnswer FindCastAnswerFurther(const void* vtable, const std::type_info& target);

// Most questions are answered at the home place: that look-up stays inline.
inline CastAnswer FindCastAnswer(const void* vtable, const std::type_info& target) {
    const CastTableView view = castTableView;
    if (view.entries == nullptr) {
        return {};
    }
    const CastEntry& home = view.entries[CastHome(vtable, &target, view.shift)];
    if (home.vtable == vtable && home.target == &target) {
        return {true, home.matches, home.offset};
    }
    return home.vtable == nullptr ? CastAnswer{} : FindCastAnswerFurther(vtable, target);
}

void KeepCastAnswer(const void* vtable, const std::type_info& target, bool matches,
                    std::ptrdiff_t offset);

}  // namespace detail

// dynamic_cast<To*>(from), remembered: scene lookups by type ask the same few questions of
// thousands of objects, and each answer is a walk of the class hierarchy comparing type names.
// Under the C++ ABI a polymorphic subobject's vtable pointer fixes the layout around it (its
// class and where it sits in the whole object, or the base being constructed or destroyed), so
// the answer for one object holds for every subobject with the same vtable pointer. A cast to
// a public base is settled by the types alone.
template <typename To, typename From>
To* CachedCast(From* from) {
    static_assert(std::is_polymorphic_v<From>, "a dynamic_cast source is polymorphic");
    if constexpr (std::is_convertible_v<From*, To*>) {
        return from;
    } else {
        if (from == nullptr) {
            return nullptr;
        }
        using Bytes = std::conditional_t<std::is_const_v<From>, const char*, char*>;
        const void* vtable = *reinterpret_cast<const void* const*>(from);
        const std::type_info& target = typeid(To);
        const detail::CastAnswer answer = detail::FindCastAnswer(vtable, target);
        if (answer.known) {
            return answer.matches
                       ? reinterpret_cast<To*>(reinterpret_cast<Bytes>(from) + answer.offset)
                       : nullptr;
        }
        To* cast = dynamic_cast<To*>(from);
        const std::ptrdiff_t offset =
            cast == nullptr ? 0 : reinterpret_cast<Bytes>(cast) - reinterpret_cast<Bytes>(from);
        detail::KeepCastAnswer(vtable, target, cast != nullptr, offset);
        return cast;
    }
}

}  // namespace engine
