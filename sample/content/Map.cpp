#include "content/Content.h"
#include "content/Ground.h"
#include "content/Scenery.h"

namespace sample {
namespace {

constexpr int kPreviewSize = 256;
constexpr int kMarkerSize = 192;

/// The scene lays a marker over each building and takes its pictures from "gate/", by the first three digits of the
/// building's id.
struct Marker {
    explicit Marker(const Building& building)
        : prefix(100 + static_cast<int>(&building - kBuildings.data())),
          corner(glm::round(project(building.cell, building.arms == Arms::Gate ? 10 : 140) - kMarkerSize / 2.0)) {}

    void write(const std::string& state, const std::function<void(Canvas&)>& paint) const {
        Canvas canvas(kMarkerSize, kMarkerSize);
        canvas.at(-corner, {1, 1}, [&] { paint(canvas); });
        canvas.save("gate/" + std::to_string(prefix) + state + ".png");
    }

    int prefix;
    Vec corner;
};

void writeMarkerPictures(const Building& building) {
    const Marker marker(building);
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
    paintGround(picture);
    paintDoors(picture, Doors::Closed);
    picture.paste(scenery);
    picture.save("map/field.jpg");

    Canvas preview(kPreviewSize, kPreviewSize);
    preview.at({}, Vec(kPreviewSize) / Vec(kPictureSize), [&] { preview.paste(picture); });
    preview.save("map/field.png");
}

}  // namespace

void writeMap() {
    Canvas scenery(kPictureSize, kPictureSize);
    paintScenery(scenery);
    writePictures(scenery);
    for (const Building& building : kBuildings) writeMarkerPictures(building);
}

}  // namespace sample
