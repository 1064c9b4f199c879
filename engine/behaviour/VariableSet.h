#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/behaviour/Variable.h"
#include "engine/behaviour/VariableScope.h"

namespace engine::behaviour {

// The shared variables of one tree instance, in declaration order; task fields bind to them
// by name. Get and set by name refuse (logged) an unknown name or another type.
class VariableSet final : public VariableScope {
public:
    explicit VariableSet(std::string treeName = {}) : treeName_(std::move(treeName)) {}

    void Add(std::unique_ptr<VariableBase> variable) { variables_.push_back(std::move(variable)); }
    const std::vector<std::unique_ptr<VariableBase>>& All() const { return variables_; }
    VariableBase* Find(std::string_view name) const;

    // The variable when it exists and holds a T; else null (logged).
    template <typename T>
    Variable<T>* Typed(std::string_view name) const {
        return static_cast<Variable<T>*>(Checked(name, typeid(T)));
    }
    // Null (logged) when there is no such T.
    template <typename T>
    const T* Get(std::string_view name) const {
        const Variable<T>* variable = Typed<T>(name);
        return variable != nullptr ? &variable->value : nullptr;
    }
    template <typename T>
    bool Set(std::string_view name, T value) {
        Variable<T>* variable = Typed<T>(name);
        if (variable != nullptr) {
            variable->value = std::move(value);
        }
        return variable != nullptr;
    }

    VariableBase* Bind(std::string_view name, std::type_index type, ReadContext& context) override;

private:
    // The problem with asking for `name` as `type`, or empty.
    std::string Mismatch(std::string_view name, std::type_index type, VariableBase*& found) const;
    VariableBase* Checked(std::string_view name, std::type_index type) const;

    std::string treeName_;
    std::vector<std::unique_ptr<VariableBase>> variables_;
};

}  // namespace engine::behaviour
