#pragma once

#include <bitset>
#include <memory>
#include <span>
#include <string_view>

#include "battle/MapRecords.h"
#include "engine/base/Geometry.h"

/// The width and the height of every battle picture, in pixels.
inline constexpr int kBattlePictureSide = 2048;

/// One bit per pixel of the battle picture, row by row from the top: set where the picture covers the troops.
using OverlayBits = std::bitset<size_t{kBattlePictureSide} * kBattlePictureSide>;

/// A battle map file as the scene sees it, and the projection from the simulation's grid to the picture.
class MapData {
public:
    /// These give false when the data ends early; the records that were whole by then are kept.
    bool initWithFile(const std::string& path);
    bool initWithFile(int32_t mapId);
    bool initWithData(std::span<const uint8_t> bytes);
    /// Empties the lists. A read does not: it appends.
    void resetData();

    /// The file's bytes, for the simulation.
    std::span<const uint8_t> getMapData() const { return fileBytes_; }
    /// -1 until a file has been asked for.
    int32_t getMapDataSize() const { return fileSize_; }
    /// Null before the first read. A read makes a new set, so another thread may go on using this one.
    std::shared_ptr<const OverlayBits> getMapBitSet() const { return overlayBits_; }
    const std::string& getPicturePath() const { return picturePath_; }
    const std::string& getPictureName() const { return pictureName_; }
    engine::Size getMapSize() const { return mapSize_; }

    const std::vector<PitchPointVO>& getStrongholds() const { return strongholds_; }
    const std::vector<RoadVO>& getRoads() const { return roads_; }
    const std::vector<WayVO>& getWays() const { return ways_; }
    const std::vector<KsPoint>& getPoints() const { return points_; }
    const std::vector<BuildVo>& getBuilds() const { return builds_; }

    /// Where a position of the simulation lies on the picture, y upward.
    static engine::Point getPositionWithXY(int32_t x, int32_t y);
    engine::Point scalePoint(const KsPoint& point) const;
    /// The terrain code of a cell; 0 outside the map.
    int32_t getPathTypeWithIndex(int32_t cellIndex) const;
    /// The first building of the cell, moved to its place on the picture; `BuildVo::kNoGate` marks a miss.
    BuildVo getBuild(int32_t cellIndex) const;

private:
    std::vector<PitchPointVO> strongholds_;
    std::vector<RoadVO> roads_;
    std::vector<WayVO> ways_;
    std::vector<TileVO> tiles_;
    std::vector<double> values_;
    std::vector<KsPoint> points_;
    std::array<int32_t, 2> spareIntegers_{};
    std::string picturePath_;
    std::string pictureName_;
    std::array<double, 2> spareValues_{};
    std::vector<BuildVo> builds_;

    std::shared_ptr<const OverlayBits> overlayBits_;
    engine::Size mapSize_;
    std::vector<uint8_t> fileBytes_;
    int32_t fileSize_ = -1;
};
