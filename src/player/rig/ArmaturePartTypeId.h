/*
 * Numbers the avatar's bones from 0 to 27 and pairs each number with its name as text, so that
 * generic enum code can turn one into the other. The enum and the table list the same values in
 * the same order, so a new bone needs a line in both and a larger array size.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "foundation/utils/EnumInfo.h"

namespace game {

// The bones of an avatar that parts and their effects can be bound to.
enum class ArmaturePartTypeId : std::int32_t {
    // The default of ArmaturePart and RigEffect, so a component whose bone was never set carries
    // this value.
    Unknown = 0,
    Root = 1,
    Armature = 2,
    Hips = 3,
    Spine = 4,
    Chest = 5,
    Neck = 6,
    Head = 7,
    // Values 8 to 14 and 15 to 21 list the same bones for the two sides, so the counterpart is 7
    // higher: Hand_L is 11 and Hand_R is 18.
    Shoulder_L = 8,
    UpperArm_L = 9,
    LowerArm_L = 10,
    Hand_L = 11,
    Fingers_L = 12,
    Thumb_L = 13,
    Weapon_L = 14,
    Shoulder_R = 15,
    UpperArm_R = 16,
    LowerArm_R = 17,
    Hand_R = 18,
    Fingers_R = 19,
    Thumb_R = 20,
    Weapon_R = 21,
    // From here the step between the sides is 3: Foot_L is 24 and Foot_R is 27.
    UpperLeg_L = 22,
    LowerLeg_L = 23,
    Foot_L = 24,
    UpperLeg_R = 25,
    LowerLeg_R = 26,
    Foot_R = 27,
};

template <>
struct EnumInfo<ArmaturePartTypeId> {
    // The size is written out by hand. Too small a number does not compile, but one too large
    // does, and leaves extra pairs of Unknown and an empty name at the end.
    static constexpr std::array<std::pair<ArmaturePartTypeId, std::string_view>, 28> entries{{
        {ArmaturePartTypeId::Unknown, "Unknown"},
        {ArmaturePartTypeId::Root, "Root"},
        {ArmaturePartTypeId::Armature, "Armature"},
        {ArmaturePartTypeId::Hips, "Hips"},
        {ArmaturePartTypeId::Spine, "Spine"},
        {ArmaturePartTypeId::Chest, "Chest"},
        {ArmaturePartTypeId::Neck, "Neck"},
        {ArmaturePartTypeId::Head, "Head"},
        {ArmaturePartTypeId::Shoulder_L, "Shoulder_L"},
        {ArmaturePartTypeId::UpperArm_L, "UpperArm_L"},
        {ArmaturePartTypeId::LowerArm_L, "LowerArm_L"},
        {ArmaturePartTypeId::Hand_L, "Hand_L"},
        {ArmaturePartTypeId::Fingers_L, "Fingers_L"},
        {ArmaturePartTypeId::Thumb_L, "Thumb_L"},
        {ArmaturePartTypeId::Weapon_L, "Weapon_L"},
        {ArmaturePartTypeId::Shoulder_R, "Shoulder_R"},
        {ArmaturePartTypeId::UpperArm_R, "UpperArm_R"},
        {ArmaturePartTypeId::LowerArm_R, "LowerArm_R"},
        {ArmaturePartTypeId::Hand_R, "Hand_R"},
        {ArmaturePartTypeId::Fingers_R, "Fingers_R"},
        {ArmaturePartTypeId::Thumb_R, "Thumb_R"},
        {ArmaturePartTypeId::Weapon_R, "Weapon_R"},
        {ArmaturePartTypeId::UpperLeg_L, "UpperLeg_L"},
        {ArmaturePartTypeId::LowerLeg_L, "LowerLeg_L"},
        {ArmaturePartTypeId::Foot_L, "Foot_L"},
        {ArmaturePartTypeId::UpperLeg_R, "UpperLeg_R"},
        {ArmaturePartTypeId::LowerLeg_R, "LowerLeg_R"},
        {ArmaturePartTypeId::Foot_R, "Foot_R"},
    }};
};

}  // namespace game
