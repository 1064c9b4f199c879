#pragma once

namespace engine {

class DiContainer;

// Binds a group of services into one container. Run by DiContainer::Install or, for a
// feature's child container, by a sub-container binding (which passes the child).
class Installer {
public:
    explicit Installer(DiContainer& container) : container_(container) {}
    virtual ~Installer() = default;
    Installer(const Installer&) = delete;
    Installer& operator=(const Installer&) = delete;

    virtual void InstallBindings() = 0;

    DiContainer& Container() const { return container_; }

private:
    DiContainer& container_;
};

}  // namespace engine
