/*
 * Steps the components of one frame phase and lets them join or leave while the walk is under way.
 * Each component stores its own slot number for the phase, so Remove can blank the slot without
 * searching or shifting others, and Run closes the gaps after the walk. Slots and stored numbers
 * must change together; a negative number means not listed.
 */
#include "engine/scene/UpdatePhase.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {

namespace {

const char* PhaseName(UpdatePhase::Kind kind) {
    switch (kind) {
        case UpdatePhase::Kind::Fixed:
            return "FixedUpdate";
        case UpdatePhase::Kind::Update:
            return "Update";
        case UpdatePhase::Kind::Late:
            return "LateUpdate";
    }
    return "?";
}

void ReportError(const Component& component, const char* what, const char* message) {
    log::Error("Component on '" + component.Name() + "': " + what + " threw: " + message);
}

}  // namespace

void UpdatePhase::Guarded(Component& component, void (Component::*method)(), const char* what) {
    try {
        (component.*method)();
    } catch (const std::exception& error) {
        ReportError(component, what, error.what());
    } catch (...) {
        ReportError(component, what, "unknown exception");
    }
}

void UpdatePhase::Report(const Component& component, const char* message) const {
    ReportError(component, PhaseName(kind_), message);
}

int& UpdatePhase::IndexOf(Component& component) const {
    return component.phaseIndex_[static_cast<int>(kind_)];
}

void UpdatePhase::Add(Component& component) {
    int& index = IndexOf(component);
    if (index >= 0) {
        return;
    }
    index = static_cast<int>(items_.size());
    items_.push_back(&component);
}

void UpdatePhase::Remove(Component& component) {
    int& index = IndexOf(component);
    if (index < 0) {
        return;
    }
    items_[static_cast<std::size_t>(index)] = nullptr;
    index = -1;
    ++holes_;
}

template <void (Component::*Method)()>
void UpdatePhase::RunWith() {
    const std::uint8_t bit = Bit(kind_);
    // Taken once, so components appended by a callback lie beyond the loop's end. Indexing also
    // survives the reallocation such an append can cause.
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = items_[i];
        if (component == nullptr) {
            continue;
        }
        try {
            (component->*Method)();
        } catch (const std::exception& error) {
            Report(*component, error.what());
        } catch (...) {
            Report(*component, "unknown exception");
        }
        // Tested after the call, so a bit set during it takes effect at once. The component is
        // read here even if its method destroyed it, which relies on World's BusyScope holding
        // back the freeing.
        if ((component->unusedPhases_ & bit) != 0) {
            Remove(*component);
        }
    }
}

void UpdatePhase::Run() {
    switch (kind_) {
        case Kind::Fixed:
            RunWith<&Component::FixedUpdate>();
            break;
        case Kind::Update:
            RunWith<&Component::Update>();
            break;
        case Kind::Late:
            RunWith<&Component::LateUpdate>();
            break;
    }
    if (holes_ > 0) {
        Compact();
    }
}

// Keeps the joining order. The write position never passes the read position, so filling in place
// is fine: A, null, C becomes A, C, with C's stored index going from 2 to 1.
void UpdatePhase::Compact() {
    std::size_t kept = 0;
    for (Component* component : items_) {
        if (component != nullptr) {
            IndexOf(*component) = static_cast<int>(kept);
            items_[kept++] = component;
        }
    }
    items_.resize(kept);
    holes_ = 0;
}

}  // namespace engine
