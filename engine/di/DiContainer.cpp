/*
 * Records bindings, checks their graph, then creates objects on demand. A lookup picks a binding,
 * Produce runs in the container that declared it, and the producer calls back into that container
 * for its parameters. Activation splits the life of a container in two: bindings are accepted only
 * before it, objects are created only after it. The stack of bindings under creation is shared by
 * the whole tree, while finished objects go to the list of the owning container.
 */
#include "engine/di/DiContainer.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {

using detail::Binding;

// State shared by a container tree: the bindings being created, for cycle reports.
struct DiContainer::Shared {
    // Works as a stack: Produce pushes before calling a producer and pops afterwards, also on
    // failure. Sharing it lets a cycle that crosses containers be seen.
    std::vector<const Binding*> creating;
};

namespace {

std::string ContractNames(const Binding& binding) {
    std::string names;
    for (const auto& contract : binding.contracts) {
        names += (names.empty() ? "" : ", ") + contract.name;
    }
    return names;
}

// Drops the part of the chain that leads up to the cycle: for the chain A, B, C and a repeated B
// the text ends in "B -> C -> B".
std::string CycleText(const std::vector<const Binding*>& chain, const Binding& repeated) {
    auto start = std::find(chain.begin(), chain.end(), &repeated);
    std::string text;
    for (auto it = start; it != chain.end(); ++it) {
        text += (*it)->concreteName + " -> ";
    }
    return "dependency cycle: " + text + repeated.concreteName;
}

template <typename T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

DiContainer::DiContainer() : shared_(std::make_shared<Shared>()) {
    BindOwnServices(nullptr);
}

DiContainer::DiContainer(World& world) : shared_(std::make_shared<Shared>()) {
    BindOwnServices(&world);
}

// A feature container takes over its parent's owner_, so nested features all hand their objects to
// the nearest container that is not a feature.
DiContainer::DiContainer(DiContainer* parent, bool feature)
    : parent_(parent),
      owner_(feature ? parent->owner_ : this),
      feature_(feature),
      shared_(parent->shared_) {
    BindOwnServices(nullptr);
}

DiContainer::~DiContainer() {
    // The order matters: watches expire first, then disposal runs while the owned objects still
    // exist, and only then are they destroyed.
    lifetime_.End();
    kernel_.Dispose();
    DestroyOwned();
}

void DiContainer::BindOwnServices(World* world) {
    const auto markInternal = [](auto&& binder) { binder.Record().internal = true; };
    // Each container binds itself, so an object that asks for a DiContainer gets the one its own
    // binding was declared in.
    markInternal(Bind<DiContainer>().FromInstance(*this));
    markInternal(Bind<IInstantiator>().To<OwnInstantiator>().FromInstance(instantiator_));
    markInternal(Bind<TickableManager>().FromInstance(kernel_));
    // Children pass null here, so their lookup of World climbs to the container that was given
    // one.
    if (world != nullptr) {
        markInternal(Bind<World>().FromInstance(*world));
    }
}

std::unique_ptr<DiContainer> DiContainer::CreateSubContainer() {
    return std::unique_ptr<DiContainer>(new DiContainer(this, false));
}

std::unique_ptr<DiContainer> DiContainer::CreateFeatureContainer() {
    return std::unique_ptr<DiContainer>(new DiContainer(this, true));
}

Binding& DiContainer::AddBinding(std::vector<detail::ContractEntry> contracts) {
    if (activated_) {
        throw DiError("cannot bind " + contracts.front().name + " once the container is built");
    }
    // Heap allocation fixes the binding's address while bindings_ grows; providers_ and the
    // returned reference rely on that.
    auto binding = std::make_unique<Binding>();
    binding->container = this;
    binding->contracts = std::move(contracts);
    for (const auto& contract : binding->contracts) {
        auto& providers = providers_[contract.type];
        // Only this loop appends the new binding, so a repeated contract would find it at the
        // back. Listing it twice would make Single report it as ambiguous.
        if (providers.empty() || providers.back() != binding.get()) {
            providers.push_back(binding.get());
        }
    }
    bindings_.push_back(std::move(binding));
    return *bindings_.back();
}

void DiContainer::Build() {
    if (feature_) {
        throw DiError("a feature container is built by its sub-container binding");
    }
    if (activated_) {
        throw DiError("the container is already built");
    }
    Check();
    // Must sit between the two calls: Check skips bindings of an activated container, and Produce
    // refuses to create in one that is not. If Check throws, the container stays unbuilt.
    activated_ = true;
    CreateNonLazy();
}

void DiContainer::ActivateFeature() {
    if (activated_) {
        return;
    }
    // Set before creating, so producers may run and a nested call returns at once.
    activated_ = true;
    CreateNonLazy();
}

void DiContainer::JoinParentKernel() {
    if (parent_->kernel_.Initialized()) {
        kernel_.Initialize();
    }
}

void DiContainer::CreateNonLazy() {
    for (const auto& binding : bindings_) {
        if (binding->nonLazy) {
            // Any contract would do, as the result is dropped. A single already made as someone's
            // dependency is reused, not made again.
            Produce(*binding, binding->contracts.front().type);
        }
    }
}

void DiContainer::Check() const {
    std::vector<const Binding*> path;
    std::unordered_set<const Binding*> done;
    for (const auto& binding : bindings_) {
        CheckBinding(*binding, path, done);
    }
}

// Depth-first walk: path holds the bindings still being followed, done those finished, so a
// dependency shared by several users is walked once. Meeting a binding that is still on path means
// a cycle.
void DiContainer::CheckBinding(const Binding& binding, std::vector<const Binding*>& path,
                               std::unordered_set<const Binding*>& done) const {
    // A built container's graph was checked whole when it was built, and it takes no
    // binding since: a scene's check stops at its parents' bindings.
    if (binding.container->activated_ || done.contains(&binding)) {
        return;
    }
    if (Contains(path, &binding)) {
        throw DiError(CycleText(path, binding));
    }
    if (!binding.produce) {
        throw DiError("the binding of " + ContractNames(binding) + " has no source");
    }
    // Dependencies are looked up from the container that declared the binding, as in Produce, so a
    // parent's binding is not satisfied by a child's.
    const DiContainer& owner = *binding.container;
    path.push_back(&binding);
    if (binding.source == BindingSource::SubContainer) {
        const DiContainer& child = *binding.subContainer;
        std::vector<const Binding*> facade;
        for (const auto& inner : child.bindings_) {
            // Only the child's own bindings count, not those it could reach through its parents.
            if (inner->Contract(binding.concrete) != nullptr) {
                facade.push_back(inner.get());
            }
        }
        if (facade.size() != 1) {
            throw DiError("the feature container of " + binding.concreteName +
                          " must bind it once (" + std::to_string(facade.size()) + " bindings)");
        }
        CheckBinding(*facade.front(), path, done);
    } else {
        // Mirrors construction: a parameter filled by one of the binding's arguments needs no
        // binding of its own.
        ExtraArgs extras = binding.arguments.Fresh();
        for (const auto& dependency : binding.dependencies) {
            if (dependency.all) {
                for (const DiContainer* c = &owner; c != nullptr; c = c->parent_) {
                    for (const auto& provider : c->bindings_) {
                        if (provider->Contract(dependency.type) != nullptr) {
                            CheckBinding(*provider, path, done);
                        }
                    }
                }
            } else if (extras.Take(dependency.type) == nullptr) {
                CheckBinding(owner.Single(dependency, binding.concreteName), path, done);
            }
        }
    }
    path.pop_back();
    done.insert(&binding);
    if (binding.source == BindingSource::SubContainer) {
        // The feature's other services are roots of their own: they need not be reachable
        // from the facade.
        std::vector<const Binding*> innerPath;
        for (const auto& inner : binding.subContainer->bindings_) {
            CheckBinding(*inner, innerPath, done);
        }
    }
}

// The nearest container hides the rest: with one binding in the child and two in the parent, only
// the child's is returned. A list that is found is not empty, since AddBinding creates an entry
// only to append to it.
const std::vector<Binding*>* DiContainer::Providers(std::type_index contract) const {
    for (const DiContainer* c = this; c != nullptr; c = c->parent_) {
        if (const auto found = c->providers_.find(contract); found != c->providers_.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

Binding& DiContainer::Single(const detail::Dependency& dependency,
                             const std::string& requester) const {
    const std::vector<Binding*>* found = Providers(dependency.type);
    if (found == nullptr) {
        throw DiError("missing binding for " + std::string(dependency.name) + ", required by " +
                      requester);
    }
    if (found->size() > 1) {
        throw DiError(std::string(dependency.name) + " is bound " + std::to_string(found->size()) +
                      " times in one container, but " + requester + " needs exactly one");
    }
    return *found->front();
}

bool DiContainer::HasBinding(std::type_index contract) const {
    return Providers(contract) != nullptr;
}

void* DiContainer::ResolveOne(const detail::Dependency& dependency, const std::string& requester) {
    Binding& binding = Single(dependency, requester);
    return binding.container->Produce(binding, dependency.type);
}

// Unlike Single, nothing is hidden: one binding in the child and two in the parent give three
// objects, the child's first.
std::vector<void*> DiContainer::ResolveEvery(const detail::Dependency& dependency) {
    std::vector<void*> all;
    for (DiContainer* c = this; c != nullptr; c = c->parent_) {
        if (const auto found = c->providers_.find(dependency.type); found != c->providers_.end()) {
            for (Binding* binding : found->second) {
                all.push_back(c->Produce(*binding, dependency.type));
            }
        }
    }
    return all;
}

void* DiContainer::Produce(Binding& binding, std::type_index contract) {
    DiContainer& owner = *binding.container;
    if (&owner != this) {
        return owner.Produce(binding, contract);
    }
    // The contract must be one the binding lists, as the entry is used unchecked; callers find the
    // binding through that same contract.
    const detail::ContractEntry* entry = binding.Contract(contract);
    if (binding.scope == Scope::Single && binding.single != nullptr) {
        // The stored address is that of the object as made; each contract has its own cast because
        // a second base class may lie at a different address.
        return entry->cast(binding.single);
    }
    if (!activated_) {
        throw DiError("cannot create " + binding.concreteName + " before the container is built");
    }
    if (!binding.produce) {
        throw DiError("the binding of " + ContractNames(binding) + " has no source");
    }
    // Catches cycles that Check cannot see, such as a resolve made inside a method source.
    auto& creating = shared_->creating;
    if (Contains(creating, static_cast<const Binding*>(&binding))) {
        throw DiError(CycleText(creating, binding));
    }
    creating.push_back(&binding);
    detail::Produced made;
    try {
        ExtraArgs extras = binding.arguments.Fresh();
        made = binding.produce(binding, *this, extras);
    } catch (...) {
        // Without this pop, a later attempt after a caught error would be reported as a cycle.
        creating.pop_back();
        throw;
    }
    creating.pop_back();
    if (made.object == nullptr) {
        throw DiError("the source of " + binding.concreteName + " gave no object");
    }
    // Nested creations have already returned by now, so dependencies enter the list first. If A
    // needs B, the list reads B, A and A is destroyed first.
    Own(std::move(made.owner));
    if (binding.scope == Scope::Single) {
        binding.single = made.object;
    }
    return entry->cast(made.object);
}

void DiContainer::Own(std::shared_ptr<void> owner) {
    if (owner) {
        owner_->owned_.push_back(std::move(owner));
    }
}

void DiContainer::DestroyOwned() {
    while (!owned_.empty()) {
        // Taken off the list before it is released, so a destructor that reaches the container
        // finds the list consistent.
        std::shared_ptr<void> last = std::move(owned_.back());
        owned_.pop_back();
        last.reset();
    }
}

std::vector<BindingInfo> DiContainer::Bindings() const {
    std::vector<BindingInfo> infos;
    for (const auto& binding : bindings_) {
        if (binding->internal) {
            continue;
        }
        BindingInfo info{{},
                         binding->concreteName,
                         binding->source,
                         binding->scope,
                         binding->nonLazy,
                         binding->subContainer.get()};
        for (const auto& contract : binding->contracts) {
            info.contracts.push_back(contract.name);
        }
        infos.push_back(std::move(info));
    }
    return infos;
}

namespace detail {

Produced ProduceInstance(const Binding& binding, Resolver&, ExtraArgs&) {
    // Returns a copy, so the binding keeps its own share of the owner, if there is one.
    return binding.instance;
}

Produced ProduceByMethod(const Binding& binding, Resolver& resolver, ExtraArgs& extras) {
    return binding.method(resolver, extras);
}

}  // namespace detail

}  // namespace engine
