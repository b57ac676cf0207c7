#pragma once

#include <cstdint>
#include <map>

#include "config/BaseConfig.h"
#include "engine/base/Geometry.h"

/// How one piece of a wall or building stands relative to its map point.
struct WallInfo {
    int32_t id = 0;
    float deviationX = 0;
    float deviationY = 0;  ///< Grows upward, as in the scene; the file counts downward.
    int32_t face = 0;

    engine::Point deviation() const { return {deviationX, deviationY}; }
    void clear() { *this = {}; }
};

/// The walls, one for each battle map. The last wall of a key counts, and in it the last piece of an id.
class WallConfig final : public BaseConfig {
public:
    using Pieces = std::map<int, WallInfo>;

    static WallConfig* getInstance() { return loadOnce(_wallConfig); }

    WallConfig() : BaseConfig("config/wall.xml") {}

    const Pieces& getWallInfoMap(int wallId) const;
    const WallInfo& getWallInfo(int wallId, int id) const;
    /// Writes the wall's pieces to the verbose log.
    void showWallInfoMap(int wallId) const;

private:
    void readRows(const TiXmlElement& root) override;

    static inline WallConfig* _wallConfig = nullptr;

    std::map<int, Pieces> walls_;
};
