/*
 * Keeps the cancelled flag and the callbacks in one CancellationState shared by sources and
 * tokens. Register stores a callback under an id, and the returned registration refers to the
 * state weakly and removes that id when disposed. Cancel sets the flag and then drains the
 * callbacks; Dispose drops them without running them. A linked source registers a callback with
 * its parents that cancels it in turn. Nothing here locks, so all calls belong on one thread.
 */
#include "engine/tasks/Cancellation.h"

#include <typeinfo>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace detail {

struct CancellationState {
    bool cancelled = false;
    bool disposed = false;
    // Starts at 1 because a registration with id 0 stands for none.
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    // Registrations with the parents; destroying them unregisters this state there.
    std::vector<CancellationRegistration> parentLinks;

    void Cancel() {
        if (cancelled || disposed) {
            return;
        }
        // Set before the callbacks run, so they already read the token as cancelled and a nested
        // Cancel returns at once.
        cancelled = true;
        // One at a time from the front, so a callback may still unregister a later one.
        while (!callbacks.empty()) {
            // Moved out and erased before the call, so the list may change during it: with 1, 2
            // and 3 registered, a callback 1 that unregisters 3 leaves only 2 to run.
            auto callback = std::move(callbacks.front().second);
            callbacks.erase(callbacks.begin());
            try {
                callback();
            } catch (const std::exception& error) {
                log::Error(std::string("A cancellation callback failed: ") + error.what());
            } catch (...) {
                log::Error("A cancellation callback failed with an unknown error");
            }
        }
        parentLinks.clear();
    }

    void Unregister(std::uint64_t id) {
        for (auto it = callbacks.begin(); it != callbacks.end(); ++it) {
            if (it->first == id) {
                callbacks.erase(it);
                return;
            }
        }
    }
};

}  // namespace detail

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(
    CancellationRegistration&& other) noexcept {
    // Without this check a self-assignment would unregister its own callback.
    if (this != &other) {
        Dispose();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void CancellationRegistration::Dispose() {
    if (auto state = state_.lock()) {
        state->Unregister(id_);
    }
    state_.reset();
    id_ = 0;
}

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->cancelled;
}

bool CancellationToken::CanBeCanceled() const {
    return state_ && (state_->cancelled || !state_->disposed);
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledError();
    }
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback) {
        return {};
    }
    if (state_->cancelled) {
        // Runs inside Register, so an exception from it reaches the caller instead of the log.
        callback();
        return {};
    }
    if (state_->disposed) {
        return {};
    }
    const std::uint64_t id = state_->nextId++;
    state_->callbacks.emplace_back(id, std::move(callback));
    return CancellationRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource()
    : state_(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinked(
    std::initializer_list<CancellationToken> parents) {
    return CreateLinked(std::vector<CancellationToken>(parents));
}

CancellationTokenSource CancellationTokenSource::CreateLinked(
    const std::vector<CancellationToken>& parents) {
    CancellationTokenSource linked;
    // Weak, so that a parent's callback list does not keep the linked state alive.
    std::weak_ptr<detail::CancellationState> weak = linked.state_;
    for (const auto& parent : parents) {
        if (parent.IsCancellationRequested()) {
            // Also releases the links already made to earlier parents.
            linked.Cancel();
            break;
        }
        linked.state_->parentLinks.push_back(parent.Register([weak] {
            if (auto state = weak.lock()) {
                state->Cancel();
            }
        }));
    }
    return linked;
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_->cancelled;
}
bool CancellationTokenSource::IsDisposed() const {
    return state_->disposed;
}

void CancellationTokenSource::Cancel() {
    auto keepAlive = state_;  // a callback may Recreate this very handle
    keepAlive->Cancel();
}

void CancellationTokenSource::Dispose() {
    state_->disposed = true;
    state_->callbacks.clear();
    state_->parentLinks.clear();
}

void CancellationTokenSource::Recreate() {
    // Cancel must come first, since it does nothing on a disposed state.
    Cancel();
    Dispose();
    state_ = std::make_shared<detail::CancellationState>();
}

const char* OperationCanceledError::what() const noexcept {
    return message_.c_str();
}

}  // namespace engine
