#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/schema/Schema.h"

namespace engine {

// One loaded asset as the registry keeps it: the object, its exact type and, for records, the
// schema that knows its bases. Empty when nothing was loaded.
struct LoadedAsset {
    std::shared_ptr<void> object;
    std::type_index type = typeid(void);
    const RecordSchema* schema = nullptr;
    std::string address;

    explicit operator bool() const { return object != nullptr; }

    // The object as `wanted` (its own type, a declared base or interface); null otherwise.
    std::shared_ptr<void> As(std::type_index wanted) const {
        if (!object) {
            return nullptr;
        }
        if (wanted == type) {
            return object;
        }
        if (schema == nullptr || !schema->IsA(wanted)) {
            return nullptr;
        }
        return std::shared_ptr<void>(object, schema->CastTo(object.get(), wanted));
    }
    template <typename T>
    std::shared_ptr<T> As() const {
        return std::static_pointer_cast<T>(As(typeid(std::remove_const_t<T>)));
    }
};

}  // namespace engine
