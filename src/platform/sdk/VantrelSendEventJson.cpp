/*
 * Registers the 25 members of VantrelSendEventJson with the engine's schema, so that schema-driven
 * code can reach them without a hand-written serializer. The struct holds the values, and Describe
 * ties each one to the schema by its member name.
 */
#include "platform/sdk/VantrelSendEventJson.h"

#include "engine/schema/MemberField.h"

namespace game {

// A member added to the struct needs its own line here as well, because the schema learns of
// members through these calls alone. The macro is given just the member name, so renaming a member
// changes what is registered.
void VantrelSendEventJson::Describe(engine::Schema<VantrelSendEventJson>& schema) {
    CONFIG_MEMBER(schema, VantrelSendEventJson, level);
    CONFIG_MEMBER(schema, VantrelSendEventJson, stage);
    CONFIG_MEMBER(schema, VantrelSendEventJson, context);
    CONFIG_MEMBER(schema, VantrelSendEventJson, app_ver);
    CONFIG_MEMBER(schema, VantrelSendEventJson, device);
    CONFIG_MEMBER(schema, VantrelSendEventJson, device_id);
    CONFIG_MEMBER(schema, VantrelSendEventJson, device_idfa);
    CONFIG_MEMBER(schema, VantrelSendEventJson, device_os);
    CONFIG_MEMBER(schema, VantrelSendEventJson, source);
    CONFIG_MEMBER(schema, VantrelSendEventJson, campaign);
    CONFIG_MEMBER(schema, VantrelSendEventJson, creative);
    CONFIG_MEMBER(schema, VantrelSendEventJson, tracker);
    CONFIG_MEMBER(schema, VantrelSendEventJson, external_device_id);
    CONFIG_MEMBER(schema, VantrelSendEventJson, source_app_id);
    CONFIG_MEMBER(schema, VantrelSendEventJson, placement);
    CONFIG_MEMBER(schema, VantrelSendEventJson, ad_network);
    CONFIG_MEMBER(schema, VantrelSendEventJson, network_placement_id);
    CONFIG_MEMBER(schema, VantrelSendEventJson, init_app_ver);
    CONFIG_MEMBER(schema, VantrelSendEventJson, init_ts);
    CONFIG_MEMBER(schema, VantrelSendEventJson, bundle_id);
    CONFIG_MEMBER(schema, VantrelSendEventJson, sdk_version);
    CONFIG_MEMBER(schema, VantrelSendEventJson, play_time);
    CONFIG_MEMBER(schema, VantrelSendEventJson, revenue);
    CONFIG_MEMBER(schema, VantrelSendEventJson, install_store);
    CONFIG_MEMBER(schema, VantrelSendEventJson, batch_mode);
}

}  // namespace game
