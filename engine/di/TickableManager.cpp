/*
 * Collects one container's lifecycle objects into a list per step, then walks those lists.
 * Initialize fills them in binding order and has to run before the ticks have anything to do.
 * Dispose goes back to the raw bindings instead, since IDisposable has no list.
 */
#include "engine/di/TickableManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Lifecycle.h"

namespace engine {

template <typename L>
void TickableManager::Run(const std::vector<Entry>& entries, void (L::*step)(),
                          void (TickableManager::*nested)()) {
    // An exception from a step leaves this loop, so the later entries are skipped for that call.
    for (const Entry& entry : entries) {
        if (entry.feature != nullptr) {
            DiContainer& feature = *entry.feature->subContainer;
            // Tested on every step, so a feature container is passed over for as long as it is not
            // activated.
            if (feature.Activated()) {
                (feature.Kernel().*nested)();
            }
        } else {
            (static_cast<L*>(entry.target)->*step)();
        }
    }
}

void TickableManager::Initialize() {
    if (initialized_) {
        return;
    }
    // Every lifecycle object exists before the first Initialize call.
    for (const auto& binding : container_.RawBindings()) {
        // The feature goes into all four lists before the binding's own contracts, which puts its
        // steps ahead of the facade's.
        if (binding->subContainer) {
            const Entry feature{nullptr, binding.get()};
            for (auto* list : {&initializables_, &tickables_, &lateTickables_, &fixedTickables_}) {
                list->push_back(feature);
            }
        }
        // Run casts the stored void* straight back to the contract type, so the pointer must be
        // produced for that very contract. A binding with two contracts gets an entry in two
        // lists.
        const auto collect = [&](std::type_index contract, std::vector<Entry>& list) {
            if (binding->Contract(contract) != nullptr) {
                list.push_back({container_.Produce(*binding, contract), nullptr});
            }
        };
        collect(typeid(IInitializable), initializables_);
        collect(typeid(ITickable), tickables_);
        collect(typeid(ILateTickable), lateTickables_);
        collect(typeid(IFixedTickable), fixedTickables_);
    }
    // Set before the run, so a nested call returns at once and a throwing Initialize is not
    // repeated.
    initialized_ = true;
    Run(initializables_, &IInitializable::Initialize, &TickableManager::Initialize);
}

// The pause is checked in the tick methods, not in Run, so Initialize works while paused.
void TickableManager::Tick() {
    if (!paused_) {
        Run(tickables_, &ITickable::Tick, &TickableManager::Tick);
    }
}

void TickableManager::LateTick() {
    if (!paused_) {
        Run(lateTickables_, &ILateTickable::LateTick, &TickableManager::LateTick);
    }
}

void TickableManager::FixedTick() {
    if (!paused_) {
        Run(fixedTickables_, &IFixedTickable::FixedTick, &TickableManager::FixedTick);
    }
}

void TickableManager::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    // Teardown goes on past a failing Dispose so that every other object is still released.
    for (const auto& binding : container_.RawBindings()) {
        if (binding->subContainer && binding->subContainer->Activated()) {
            binding->subContainer->Kernel().Dispose();
        }
        const detail::ContractEntry* disposable = binding->Contract(typeid(IDisposable));
        // An object that was never created is skipped; calling Produce here could build it just to
        // dispose it.
        if (disposable == nullptr || binding->single == nullptr) {
            continue;
        }
        try {
            static_cast<IDisposable*>(disposable->cast(binding->single))->Dispose();
        } catch (const std::exception& error) {
            log::Error("DiContainer: Dispose of " + binding->concreteName +
                       " failed: " + error.what());
        }
    }
}

}  // namespace engine
