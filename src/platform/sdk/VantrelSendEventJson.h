/*
 * Holds the values of one outgoing event as plain data and declares the schema hook through which
 * they are described.
 */
#pragma once

#include <string>

#include "engine/schema/Schema.h"

namespace game {

// The envelope of one event as the native plugin receives it; every member is written.
struct VantrelSendEventJson {
    // The numbers and the flag have initializers because they would otherwise be indeterminate in
    // a default-initialized envelope; the strings start empty by themselves.
    int level = 0;
    int stage = 0;
    std::string context;
    std::string app_ver;
    std::string device;
    std::string device_id;
    std::string device_idfa;
    std::string device_os;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string external_device_id;
    std::string source_app_id;
    std::string placement;
    std::string ad_network;
    std::string network_placement_id;
    std::string init_app_ver;
    int init_ts = 0;
    std::string bundle_id;
    std::string sdk_version;
    int play_time = 0;
    double revenue = 0.0;
    std::string install_store;
    bool batch_mode = false;

    static void Describe(engine::Schema<VantrelSendEventJson>& schema);
};

}  // namespace game
