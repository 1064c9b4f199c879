/*
 * Serves the device's name and memory sizes from one process-wide record, built from the host's
 * values on first use and changed by the setters.
 */
#include "engine/device/GraphicsDevice.h"

#include <unistd.h>

#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

int HostMemoryMegabytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 for a value it cannot tell; the size is then reported as 0.
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // Widened before multiplying, as the byte count may not fit a 32-bit long: 4194304 pages of
    // 4096 bytes give 16384 MB.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

struct DeviceState {
    std::string name = "Headless";
    int systemMemory = HostMemoryMegabytes();
    int graphicsMemory = 0;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

// Returns true when the value was refused, so callers store it only on false.
bool RefuseNegative(const char* what, int megabytes) {
    if (megabytes >= 0) {
        return false;
    }
    log::Error(std::string("GraphicsDevice: refused ") + what + " " + std::to_string(megabytes) +
               " MB");
    return true;
}

}  // namespace

const std::string& GraphicsDevice::Name() {
    return State().name;
}
void GraphicsDevice::SetName(std::string name) {
    State().name = std::move(name);
}

int GraphicsDevice::SystemMemorySize() {
    return State().systemMemory;
}
void GraphicsDevice::SetSystemMemorySize(int megabytes) {
    if (!RefuseNegative("system memory", megabytes)) {
        State().systemMemory = megabytes;
    }
}

int GraphicsDevice::GraphicsMemorySize() {
    return State().graphicsMemory;
}
void GraphicsDevice::SetGraphicsMemorySize(int megabytes) {
    if (!RefuseNegative("graphics memory", megabytes)) {
        State().graphicsMemory = megabytes;
    }
}

void GraphicsDevice::ResetForTests() {
    // A fresh DeviceState runs its initializers again, so the host's memory is read anew.
    State() = DeviceState{};
}

}  // namespace engine
