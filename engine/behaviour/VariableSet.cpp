#include "engine/behaviour/VariableSet.h"

#include "engine/behaviour/BehaviourTypes.h"
#include "engine/core/Log.h"

namespace engine::behaviour {

VariableBase* VariableSet::Find(std::string_view name) const {
    for (const auto& variable : variables_) {
        if (variable->Name() == name) {
            return variable.get();
        }
    }
    return nullptr;
}

std::string VariableSet::Mismatch(std::string_view name, std::type_index type,
                                  VariableBase*& found) const {
    found = Find(name);
    if (found == nullptr) {
        return "no variable \"" + std::string(name) + "\" is declared";
    }
    if (found->Type() != type) {
        return "the variable \"" + std::string(name) + "\" is of type " + found->Kind().name +
               ", not " + BehaviourTypes::Global().VariableKindName(type);
    }
    return {};
}

VariableBase* VariableSet::Checked(std::string_view name, std::type_index type) const {
    VariableBase* found = nullptr;
    const std::string problem = Mismatch(name, type, found);
    if (!problem.empty()) {
        log::Error("[Behaviour] Tree \"" + treeName_ + "\": " + problem);
        return nullptr;
    }
    return found;
}

VariableBase* VariableSet::Bind(std::string_view name, std::type_index type, ReadContext& context) {
    VariableBase* found = nullptr;
    const std::string problem = Mismatch(name, type, found);
    if (!problem.empty()) {
        context.Fail(problem);
        return nullptr;
    }
    return found;
}

}  // namespace engine::behaviour
