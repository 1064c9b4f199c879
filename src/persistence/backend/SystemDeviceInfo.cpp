#include <sodium.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/HexText.h"
#include "persistence/backend/IDeviceInfo.h"

namespace game::gamekit {
SystemDeviceInfo::SystemDeviceInfo() {
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium cannot be initialised");
    }
    std::string machineId;
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (std::ifstream in(file); in && std::getline(in, machineId) && !machineId.empty()) {
            break;
        }
    }
    unsigned char digest[16];
    if (machineId.empty()) {
        engine::log::Warning(
            "[GameKit] No machine id is readable; this run uses a random device id.");
        randombytes_buf(digest, sizeof digest);
    } else {
        static constexpr char kSalt[] = "ashcamp-device";
        crypto_generichash(
            digest, sizeof digest, reinterpret_cast<const unsigned char*>(machineId.data()),
            machineId.size(), reinterpret_cast<const unsigned char*>(kSalt), sizeof kSalt - 1);
    }
    identifier_ = engine::ToHex({reinterpret_cast<const char*>(digest), sizeof digest});
}

}  // namespace game::gamekit
