#pragma once

// Declares a member in a schema under the member's own name, so the JSON key (which outside
// data such as a remote configuration matches by name) cannot drift from the member.
#define CONFIG_MEMBER(schema, Type, member) (schema).Field(#member, &Type::member)
