#pragma once

#include <cstddef>
#include <typeindex>

namespace engine {

// Hashes a type by its name, as std::hash does, but is not noexcept, so a hashed container keeps
// each node's hash: a lookup hashes the type's mangled name once, not again for each node of the
// bucket it passes, and growing the table hashes none again.
struct TypeHash {
    std::size_t operator()(std::type_index type) const { return type.hash_code(); }
};

}  // namespace engine
