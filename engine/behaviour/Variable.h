#pragma once

#include <string>
#include <typeindex>
#include <utility>

namespace engine::behaviour {

struct VariableKind;

// One shared variable of a tree instance: a name and a value of a registered kind.
class VariableBase {
public:
    VariableBase(std::string name, const VariableKind& kind)
        : name_(std::move(name)), kind_(kind) {}
    VariableBase(const VariableBase&) = delete;
    VariableBase& operator=(const VariableBase&) = delete;
    virtual ~VariableBase() = default;

    const std::string& Name() const { return name_; }
    const VariableKind& Kind() const { return kind_; }
    virtual std::type_index Type() const = 0;

private:
    std::string name_;
    const VariableKind& kind_;
};

template <typename T>
class Variable final : public VariableBase {
public:
    using VariableBase::VariableBase;
    std::type_index Type() const override { return typeid(T); }

    T value{};
};

}  // namespace engine::behaviour
