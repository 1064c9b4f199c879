#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/di/Declarations.h"
#include "engine/di/TypeName.h"

namespace engine {

// One extra constructor argument for the instantiator or a binding's WithArguments. It can
// fill a parameter of its own type and, for a class with declared Contracts, of any of them.
class ExtraArg {
public:
    // Not copied: the object must outlive the construction it takes part in.
    template <typename T>
    static ExtraArg ByRef(T& object) {
        ExtraArg arg(TypeName<T>());
        arg.Offer<T, T>(&object);
        if constexpr (detail::HasContracts<T>) {
            arg.OfferContracts<T>(&object, typename T::Contracts{});
        }
        return arg;
    }

    // A copy, offered as its own type only.
    template <typename T>
    static ExtraArg ByValue(T value) {
        ExtraArg arg(TypeName<T>());
        auto owned = std::make_shared<T>(std::move(value));
        arg.Offer<T, T>(owned.get());
        arg.owned_ = std::move(owned);
        return arg;
    }

    // Class lvalues are passed by reference, everything else by copy.
    template <typename T>
    static ExtraArg From(T&& arg) {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<Plain, ExtraArg>) {
            return std::forward<T>(arg);
        } else if constexpr (std::is_lvalue_reference_v<T> && std::is_class_v<Plain> &&
                             !std::is_const_v<std::remove_reference_t<T>>) {
            return ByRef<Plain>(arg);
        } else {
            return ByValue<Plain>(Plain(std::forward<T>(arg)));
        }
    }

    // The argument as a pointer to `type`, or null when it cannot fill such a parameter.
    void* As(std::type_index type) const {
        for (const auto& offer : offers_) {
            if (offer.type == type) {
                return offer.object;
            }
        }
        return nullptr;
    }
    const std::string& Name() const { return name_; }

private:
    struct Entry {
        std::type_index type;
        void* object;
    };

    explicit ExtraArg(std::string name) : name_(std::move(name)) {}

    template <typename As, typename T>
    void Offer(T* object) {
        offers_.push_back({typeid(As), static_cast<void*>(static_cast<As*>(object))});
    }
    template <typename T, typename... C>
    void OfferContracts(T* object, Contracts<C...>) {
        (Offer<C>(object), ...);
    }

    std::vector<Entry> offers_;
    std::shared_ptr<void> owned_;
    std::string name_;
};

// The extra arguments of one construction; each fills at most one parameter, in parameter
// order. Arguments left over are allowed (a state machine offers itself to every state).
class ExtraArgs {
public:
    ExtraArgs() = default;
    explicit ExtraArgs(std::vector<ExtraArg> args)
        : args_(std::move(args)), used_(args_.size(), false) {}

    template <typename... A>
    static ExtraArgs Of(A&&... args) {
        std::vector<ExtraArg> list;
        list.reserve(sizeof...(A));
        (list.push_back(ExtraArg::From(std::forward<A>(args))), ...);
        return ExtraArgs(std::move(list));
    }

    // The first unused argument that can fill a parameter of `type`, now used; or null.
    void* Take(std::type_index type) {
        for (std::size_t i = 0; i < args_.size(); ++i) {
            if (!used_[i]) {
                if (void* object = args_[i].As(type)) {
                    used_[i] = true;
                    return object;
                }
            }
        }
        return nullptr;
    }

    // A fresh consumption over the same arguments.
    ExtraArgs Fresh() const { return ExtraArgs(args_); }
    bool Empty() const { return args_.empty(); }

private:
    std::vector<ExtraArg> args_;
    std::vector<bool> used_;
};

}  // namespace engine
