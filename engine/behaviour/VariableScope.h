#pragma once

#include <string_view>
#include <typeindex>

#include "engine/schema/References.h"

namespace engine::behaviour {

class VariableBase;

// What task fields bind their shared variables against while they are read: the variables
// of the tree being built. It rides in the read's reference slot, because tree tasks hold no
// object references (those come through variables).
class VariableScope : public IReferenceCodec {
public:
    // The variable of that name and type; null with context.Fail naming the problem.
    virtual VariableBase* Bind(std::string_view name, std::type_index type,
                               ReadContext& context) = 0;

    void WriteReference(const Object& target, JsonValue& out) override;
    bool ReadReference(const JsonValue& in, const ReferenceTarget& target, void*& resolved,
                       ReadContext& context) override;
};

}  // namespace engine::behaviour
