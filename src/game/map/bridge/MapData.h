#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "core/Engine.h"

namespace Quillmoor {

/// The game's record of the Java map: the region it shows and what the last push put in each slot. The Java map's
/// threads and the engine's thread both use it; every access takes one short lock, never held across a call into Java.
class MapData : public Singleton<MapData> {
public:
    /// Degrees, in the order in which the Java map reports them.
    struct Region {
        double latitude = 0;
        double longitude = 0;
        double latitudeSpan = 0;
        double longitudeSpan = 0;
    };

    Region visibleRegion() const;
    void setVisibleRegion(const Region& region);

    // The slots of a push

    /// The size of the last list pushed.
    int poiCount() const;
    /// `count` slots with empty names and times 0.
    void initMapData(int count);
    void clearMapData();
    /// A slot past the end, or a time that was handed over already, is left alone.
    void setPOI(int slot, const std::string& name, double disappearTime);
    std::vector<std::string> poiNames() const;
    /// The disappear times (server seconds) of the slots, once a push: afterwards they are empty until the next.
    std::vector<double> takePOITimes();

    // The map's comings and goings

    /// 0: the map is being entered; 1: the game's view has gone from over it.
    void native_enterLBS(int flag);
    void nativeRefreshUI();
    void exitMapForHome();
    void gotoPhysicalPosition(double latitude, double longitude);
    void gotoVirtualPosition(double latitude, double longitude);
    /// The quick purchase of energy, over the map.
    void buyEnergy();

    // One marker each; `index` is the one by which Java reports a tap

    void setPetPOI(double latitude, double longitude, int quality, const std::string& icon, int speciality,
                   const std::string& specialityName, bool mission, int index);
    void setEventPOI(double latitude, double longitude, int index);
    void setMallPOI(double latitude, double longitude, int index);
    void setPetTrainPOI(const std::string& bubble, double latitude, double longitude, int index);
    void setMissionPOI(const std::string& title, const std::string& icon, const std::string& bubble, double latitude,
                       double longitude, int index);
    void setMarketPOI(const std::string& icon, const std::string& bubble, double latitude, double longitude, int index);
    void setWorkPOI(const std::string& icon, double latitude, double longitude, int index);
    void setBossPOI(const std::string& soulIcon, const std::string& bubble, double latitude, double longitude,
                    int index, const std::string& bossIcon);
    void setTreasurePOI(double latitude, double longitude, int index);

private:
    mutable std::mutex lock_;
    Region visibleRegion_;
    int poiCount_ = 0;
    std::vector<std::string> poiNameArray_;
    std::vector<double> poiTimeArray_;
    /// Whether the times of this push have been handed over.
    bool timesTaken_ = false;
};

}  // namespace Quillmoor
