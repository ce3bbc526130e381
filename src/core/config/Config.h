#pragma once

#include <array>
#include <map>
#include <string>

/// The constants of the build, and the few values that the platform hands in before launch.
/// Those declared as references follow the `Deployment`.
namespace Quillmoor::Config {

namespace Product {

const std::string& Version();
void setVersion(std::string version);
/// The default resource version is this prefix followed by the version.
inline std::string VersionTagPrefix() {
    return "tw_";
}
/// The scripts' revision. Each call runs a script.
std::string Revision();
/// The version and the revision, as the services are told them.
inline std::string AppVersion() {
    return Version() + "." + Revision();
}

/// The distribution channel.
extern const std::string& Channel;
void setChannel(std::string channel);

extern const std::string& UpdateUrl;

}  // namespace Product

namespace Network {

/// The request paths that may travel over the WebSocket channel.
extern const std::map<std::string, bool> webSocketURLMap;

// All in seconds.
inline constexpr int WebsocketDetectInterval = 5;
inline constexpr int ConnectTimeout = 3000;
inline constexpr int ReadTimeout = 3000;

}  // namespace Network

namespace Function {

extern const bool& isEncryptNetwork;
extern const bool& isShowSkipButton;
extern const bool& isShowLoginPanel;

}  // namespace Function

namespace Animation {

/// The action tag of a running frame animation.
inline constexpr int Tag = 100;
/// Seconds a frame at speed 1.
inline constexpr double Interval = 0.1;

}  // namespace Animation

namespace Fight {

/// Seconds before the buffs of a normal attack are shown.
inline constexpr double TimeMove = 0.2;
/// The scale of side 1, which stands at the top and faces the player.
inline constexpr double ScaleFront = 0.836;
/// The scale of side 0, which stands at the bottom.
inline constexpr double ScaleBack = 1.045;

/// A point of the battlefield; `z` is the local z-order of the fighter who stands there.
struct Place {
    float x;
    float y;
    float z;
};

/// By side * 3 + position.
inline constexpr std::array<Place, 6> PetPos{
    {{446, 92, 1}, {208, 104, 3}, {622, 54, 2}, {722, 290, 3}, {568, 322, 1}, {878, 300, 1}}};

}  // namespace Fight

namespace LBS {

/// Seconds for which the flying map may be browsed.
inline constexpr int TransferTime = 1800;
/// Up to this distance the cost of travel follows the distance tiers.
inline constexpr int MaxDistance = 30000;

}  // namespace LBS

namespace Font {

inline constexpr const char* cch = "resource/images/font/zhunyuanfanti.TTF";
inline constexpr const char* fzzy = cch;

}  // namespace Font

namespace Pet {

/// The badges of the lineup's places: the front row, two in the back row, three substitutes.
inline constexpr std::array PetPositionImages{"QianPai.png", "HouPai1.png", "HouPai2.png",
                                              "TiBu1.png",   "TiBu2.png",   "TiBu3.png"};
/// Grey, green, blue, purple, yellow, red: as the player reads them, and as picture names spell them.
inline constexpr std::array QualityColorNames{"灰", "綠", "藍", "紫", "黃", "紅"};
inline constexpr std::array QualityColorNamesPinYin{"Hui", "Lv", "Lan", "Zi", "Huang", "Hong"};
/// The same in English, as the folders and armatures of the pets' effects spell them.
inline constexpr std::array colorNames{"grey", "green", "blue", "purple", "yellow", "red"};

}  // namespace Pet

/// By faction id. The first is "all" and the last "common".
inline constexpr std::array FactionNames{"所有", "普", "風", "土", "火", "水", "草", "暗", "光", "通用"};

}  // namespace Quillmoor::Config
