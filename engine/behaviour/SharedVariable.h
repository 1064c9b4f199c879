#pragma once

#include <string>
#include <utility>

#include "engine/behaviour/Variable.h"
#include "engine/behaviour/VariableScope.h"
#include "engine/schema/Schema.h"

namespace engine::behaviour {

// A task field that either holds its own value or is bound by name to a variable of the
// tree, shared with every task bound to the same name. In JSON it is the plain value or
// {"variable": "<name>"}.
template <typename T>
class SharedVariable {
public:
    SharedVariable() = default;
    // A plain value, held by the field itself.
    SharedVariable(T value) : local_(std::move(value)) {}  // NOLINT: converts like a value

    // A field to be bound to the tree's variable of that name when the tree is built.
    static SharedVariable Bound(std::string name) {
        SharedVariable shared;
        shared.name_ = std::move(name);
        return shared;
    }

    const T& Value() const { return slot_ != nullptr ? slot_->value : local_; }
    void SetValue(T value) { (slot_ != nullptr ? slot_->value : local_) = std::move(value); }

    // The bound variable's name; empty for a plain value.
    const std::string& Name() const { return name_; }
    bool IsBound() const { return slot_ != nullptr; }

private:
    template <typename>
    friend struct engine::JsonConverter;

    std::string name_;
    T local_{};
    Variable<T>* slot_ = nullptr;
};

}  // namespace engine::behaviour

namespace engine {

template <typename T>
struct JsonConverter<behaviour::SharedVariable<T>> {
    using Shared = behaviour::SharedVariable<T>;

    static void Write(const Shared& value, JsonValue& out, WriteContext& context) {
        if (value.name_.empty()) {
            WriteValue(value.local_, out, context);
            return;
        }
        out = JsonValue::MakeObject({{"variable", JsonValue::String(value.name_)}});
    }

    static bool Read(const JsonValue& in, Shared& value, ReadContext& context) {
        const std::string* name = BindingName(in);
        if (name == nullptr) {
            value.name_.clear();
            value.slot_ = nullptr;
            return ReadValue(in, value.local_, context);
        }
        if (name->empty()) {
            return context.Fail("a variable binding needs a name");
        }
        value.name_ = *name;
        value.slot_ = nullptr;
        auto* scope = dynamic_cast<behaviour::VariableScope*>(context.References());
        if (scope == nullptr) {
            return true;  // only the name is kept until a tree binds it
        }
        behaviour::VariableBase* variable = scope->Bind(*name, typeid(T), context);
        if (variable == nullptr) {
            return false;
        }
        value.slot_ = static_cast<behaviour::Variable<T>*>(variable);
        return true;
    }

    static bool IsTypeDefault(const Shared& value) {
        return value.name_.empty() && engine::IsTypeDefault(value.local_);
    }

private:
    static const std::string* BindingName(const JsonValue& in) {
        if (!in.IsObject() || in.AsObject().size() != 1) {
            return nullptr;
        }
        const JsonValue* name = in.Find("variable");
        return name != nullptr && name->IsString() ? &name->AsString() : nullptr;
    }
};

}  // namespace engine
