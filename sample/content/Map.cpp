/*
 * Turns the model of the battlefield into a map picture with a small preview, a map file, and
 * separate pictures of each building's doors or banners. writeMap paints the scenery once on a
 * canvas of its own; writePictures lays it over the ground and the doors, and writeMapFile probes
 * the same canvas for places where it hides troops. The map file and the marker pictures both go
 * through Marker, so a building's id and corner agree in the two.
 */
#include <algorithm>

#include "battle-builder/MapFile.h"
#include "content/Battle.h"
#include "content/Content.h"
#include "content/Ground.h"
#include "content/Output.h"
#include "content/Scenery.h"

namespace sample {
namespace {

constexpr const char* kPicture = "map/field.jpg";
constexpr int kPreviewSize = 256;
constexpr int kMarkerSize = 192;

/// The scene lays a marker over each building and takes its pictures from "gate/", by the building's three-digit id.
struct Marker {
    // The id is 100 plus the building's index in kBuildings, so the reference has to point into
    // that array and not to a copy. The corner is rounded to keep the shift in write to whole
    // pixels.
    explicit Marker(const Building& building)
        : id(100 + static_cast<int>(&building - kBuildings.data())),
          corner(glm::round(project(building.cell, building.arms == Arms::Gate ? 10 : 140) - kMarkerSize / 2.0)) {}

    void write(const std::string& state, const std::function<void(Canvas&)>& paint) const {
        Canvas canvas(kMarkerSize, kMarkerSize);
        // The shift lets the painters keep using map coordinates. The first building's state "01"
        // ends up in gate/10001.png.
        canvas.at(-corner, {1, 1}, [&] { paint(canvas); });
        canvas.save("gate/" + std::to_string(id) + state + ".png");
    }

    int id;
    Vec corner;
};

void writeMarkerPictures(const Building& building) {
    const Marker marker(building);
    // The closed doors are already part of the map picture, so a gate gets only its open and
    // broken states here.
    if (building.arms == Arms::Gate) {
        marker.write("01", [](Canvas& canvas) { paintDoors(canvas, Doors::Open); });
        marker.write("12", [](Canvas& canvas) { paintDoors(canvas, Doors::Broken); });
    } else {
        marker.write("04", [&](Canvas& canvas) { paintBanner(canvas, building, 0); });
        marker.write("03", [&](Canvas& canvas) { paintBanner(canvas, building, 1); });
    }
}

void writePictures(const Canvas& scenery) {
    Canvas picture(kPictureSize, kPictureSize);
    // The doors go beneath the scenery, whose gatehouse leaves its opening unpainted so that they
    // show through.
    paintGround(picture);
    paintDoors(picture, Doors::Closed);
    picture.paste(scenery);
    picture.save(kPicture);

    Canvas preview(kPreviewSize, kPreviewSize);
    preview.at({}, Vec(kPreviewSize) / Vec(kPictureSize), [&] { preview.paste(picture); });
    preview.save(std::filesystem::path(kPicture).replace_extension(".png"));
}

Terrain terrainOf(const Building& building) {
    const bool isPlayers = building.side == kPlayerSide;
    switch (building.arms) {
    case Arms::Gate: return Terrain::EnemyGate;
    case Arms::City: return isPlayers ? Terrain::PlayerCity : Terrain::EnemyCity;
    default: return isPlayers ? Terrain::PlayerStronghold : Terrain::EnemyStronghold;
    }
}

Terrain terrainAt(Cell cell) {
    const Vec shown = project(cell);
    // The first match wins: a wall or a place outside the picture blocks even where there is a
    // river or a tree.
    if (isWall(cell) || shown != glm::clamp(shown, Vec(0), Vec(kPictureSize))) return Terrain::Blocked;
    const bool isBridge = std::abs(cell.x - kGateCell.x) < kBridgeHalfWidth;
    if (std::abs(cell.y - riverAt(cell.x)) < kRiverHalfWidth && !isBridge) return Terrain::Water;
    // A tree may stand between cells and counts for the nearest one: (12.4, 7.6) makes cell (12,
    // 8) a forest.
    const auto standsHere = [&](Vec tree) { return Cell(glm::round(tree)) == cell; };
    return std::ranges::any_of(trees(), standsHere) ? Terrain::Forest : Terrain::Plain;
}

/// The quarter cells at which the scene is to draw the picture over the troops: those that the scenery covers.
std::vector<Points> overlayOf(Cell cell, const Canvas& scenery) {
    constexpr int kQuarters = 4;
    constexpr Vec kStampShift{5, 0};  // The scene's stamp lands this far from where it shows the same place.
    std::vector<Points> covered;
    for (int x = 0; x < kQuarters; ++x) {
        for (int y = 0; y < kQuarters; ++y) {
            // A cell is centred on its whole coordinates, and each quarter is probed at its
            // middle: for cell 10 the four x values run from 9.625 to 10.375.
            const Vec place = Vec(cell) - 0.5 + (Vec(x, y) + 0.5) / Vec(kQuarters);
            if (scenery.isOpaqueAt(project(place) + kStampShift)) covered.push_back({x, y});
        }
    }
    return covered;
}

void writeMapFile(const Canvas& scenery) {
    constexpr Vec kBuildingOrigin{1043, -900.95};  // In the picture; the file counts its buildings from here.

    builder::MapFile map{.picturePath = kPicture};
    for (int x = 0; x < CSupFightMap::kGridCells; ++x) {
        for (int y = 0; y < CSupFightMap::kGridCells; ++y) {
            map.tile({x, y}) = {.terrain = terrainAt({x, y}), .points = {overlayOf({x, y}, scenery)}};
        }
    }
    for (const Line& line : lines()) {
        std::vector<Points> waypoints;
        for (const Cell cell : line.cells) waypoints.push_back({cell.x, cell.y});
        map.addLine(line.id, waypoints);
    }
    for (const Building& building : kBuildings) {
        const Points cell{building.cell.x, building.cell.y};
        const Marker marker(building);
        // A corner at (1100, 200) becomes (57, 1100.95).
        const Vec position = marker.corner - kBuildingOrigin;
        // This has to follow the loop over the grid, which assigns whole tiles and would overwrite
        // the building's terrain.
        map.tile(cell).terrain = terrainOf(building);
        map.buildings.push_back({{position.x, position.y}, builder::indexOf(cell), marker.id});
    }
    writeFile("map/" + std::to_string(kMapId) + ".svrmap", map.bytes());
}

}  // namespace

void writeMap() {
    Canvas scenery(kPictureSize, kPictureSize);
    paintScenery(scenery);
    writePictures(scenery);
    writeMapFile(scenery);
    for (const Building& building : kBuildings) writeMarkerPictures(building);
}

}  // namespace sample
