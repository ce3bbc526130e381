#pragma once

#include <string>

namespace Quillmoor {

/// Selects a folder of the app's resources: the id of a row of the "resource" table.
enum class ResourceKind {
    /// No folder: the name is the whole path.
    None = 0,

    EquipmentIcon = 102,
    SkillIcon = 103,
    PetHead = 104,
    ReputationIcon = 106,
    FactionIcon = 108,
    TrainerSkillIcon = 109,
    ToolIcon = 110,
    PlaceIcon = 112,
    /// Attribute and city pictures.
    OtherIcon = 199,

    PetAnimation = 201,
    BattleEffect = 202,
    BattleBackground = 204,
    /// Frame lists of ultimates and upgrades.
    EffectFrames = 206,
    /// Effect group and track files.
    EffectGroup = 208,
    BuffPicture = 211,
    CharacterName = 212,
    ProvincePicture = 213,
    TrainerSkillPicture = 216,
    EventPicture = 217,
    /// Lottery, evolution and fusion.
    ScreenEffect = 299,

    BattlePicture = 301,
    /// Frames, quality frames and buttons.
    CommonPicture = 302,
    BitmapFont = 303,
    Shader = 305,
    SkillPicture = 308,
    OtherPicture = 399,

    Layout = 402,
    Sound = 501,
    Armature = 699,
};

/// Short for `DataManager::getResourceInLibraryAndBundle`.
///
///     frame->loadTexture(findResource(ResourceKind::CommonPicture, "PinZhi/FangKuang_Lan.png"));
std::string findResource(ResourceKind kind, const std::string& name);

}  // namespace Quillmoor
