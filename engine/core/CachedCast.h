#pragma once

#include <cstddef>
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
CastAnswer FindCastAnswer(const void* vtable, const std::type_info& target);
void KeepCastAnswer(const void* vtable, const std::type_info& target, bool matches,
                    std::ptrdiff_t offset);

}  // namespace detail

// dynamic_cast<To*>(from), remembered: scene lookups by type ask the same few questions of
// thousands of objects, and each answer is a walk of the class hierarchy comparing type names.
// Under the C++ ABI a polymorphic subobject's vtable pointer fixes the layout around it (its
// class and where it sits in the whole object, or the base being constructed or destroyed), so
// the answer for one object holds for every subobject with the same vtable pointer.
template <typename To, typename From>
To* CachedCast(From* from) {
    static_assert(std::is_polymorphic_v<From>, "a dynamic_cast source is polymorphic");
    if (from == nullptr) {
        return nullptr;
    }
    using Bytes = std::conditional_t<std::is_const_v<From>, const char*, char*>;
    const void* vtable = *reinterpret_cast<const void* const*>(from);
    const std::type_info& target = typeid(To);
    const detail::CastAnswer answer = detail::FindCastAnswer(vtable, target);
    if (answer.known) {
        return answer.matches ? reinterpret_cast<To*>(reinterpret_cast<Bytes>(from) + answer.offset)
                              : nullptr;
    }
    To* cast = dynamic_cast<To*>(from);
    const std::ptrdiff_t offset =
        cast == nullptr ? 0 : reinterpret_cast<Bytes>(cast) - reinterpret_cast<Bytes>(from);
    detail::KeepCastAnswer(vtable, target, cast != nullptr, offset);
    return cast;
}

}  // namespace engine
