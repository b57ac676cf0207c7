// A replay and the tables that say how its troops look, played in the battle layer with the sample's resources.

#include <array>

#include "Fuzz.h"
#include "LuaCustom/LuaCppGlobal.h"
#include "battle/FightingLayer.h"
#include "battle/FightingLuaMenuLayer.h"
#include "battle/Maps.h"
#include "config/BaseMonsterConfig.h"
#include "config/EffectNumConfig.h"
#include "config/FormationConfig.h"
#include "config/UnitConfig.h"
#include "config/VideoConfig.h"
#include "config/WallConfig.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "support/Sandbox.h"

using namespace engine;

// These stand in for the picture worker, whose four million pixels would take longer than all the rest of a run.
std::shared_ptr<MapDataTexture> MapDataTexture::start(const std::string& /*imagePath*/,
                                                      std::shared_ptr<const OverlayBits> /*bits*/) {
    auto job = std::make_shared<MapDataTexture>();
    job->state_ = kDone;
    return job;
}

std::optional<MapDataTexture::Pictures> MapDataTexture::takePictures() {
    return Pictures{Image::blank(1, 1), Image::blank(1, 1)};
}

namespace {

constexpr int kFramesPerSeed = 5;
constexpr float kStepSeconds = 0.2F;
/// Enough for the loading, a seed's frames and the result.
constexpr int kSteps = 30;

/// The map with its terrain and buildings, but without the overlay, which is slow to make.
std::string bareMap(const std::string& path) {
    constexpr int32_t kCellCount = CSupFightMap::kGridCells * CSupFightMap::kGridCells;
    MapData whole;
    fuzz::require(whole.initWithFile(path), "the sample's resources are built");
    builder::MapFile map{.picturePath = whole.getPicturePath()};
    for (int32_t cell = 0; cell < kCellCount; ++cell) {
        map.tiles.push_back({.terrain = static_cast<Terrain>(whole.getPathTypeWithIndex(cell))});
    }
    for (const BuildVo& build : whole.getBuilds()) {
        map.buildings.push_back({{build.x, build.y}, build.cellIndex, build.gateId, build.buildValue});
    }
    return support::mapFile(map);
}

struct Stage : support::Sandbox {
    Stage() {
        const std::string sample = PROJECT_FOLDER "/build/sample/resources/";
        write("map/1.svrmap", bareMap(sample + "map/1.svrmap"));
        FileUtils::getInstance()->setSearchPaths({resources(), sample});
        LuaCppGlobal::getInstance()->setSoundSwitch(false);
    }
};

const Stage& stage() {
    static const Stage instance;
    return instance;
}

std::array<BaseConfig*, 6> tables() {
    return {UnitConfig::getInstance(),        FormationConfig::getInstance(), EffectNumConfig::getInstance(),
            BaseMonsterConfig::getInstance(), VideoConfig::getInstance(),     WallConfig::getInstance()};
}

/// The source that reads each part of the input.
constexpr const char* kReaders[] = {
    "battle/FightingDataElements", "config/UnitConfig",  "config/FormationConfig", "config/EffectNumConfig",
    "config/BaseMonsterConfig",    "config/VideoConfig", "config/WallConfig"};

/// Gives most rows one value for one attribute, which may be one that the sample does not use.
void setAttribute(std::string& xml, const std::string& name, fuzz::Random& random) {
    std::string value = "1";
    fuzz::mutateNumber(value, random);
    const std::string opening = ' ' + name + "=\"";
    std::string changed;
    for (std::string& line : fuzz::split(xml, '\n')) {
        if (line.ends_with("/>") && random() % 4 != 0) {
            if (const size_t at = line.find(opening); at != line.npos) {
                line.erase(at, line.find('"', at + opening.size()) + 1 - at);
            }
            line.insert(std::min(line.rfind('/'), line.size()), opening + value + '"');
        }
        if (!line.empty()) changed += line + '\n';
    }
    xml = changed;
}

void play(const std::string& path) {
    Director& director = *Director::getInstance();
    const Ref<FightingLayer> layer =
        FightingLayer::createFightingLayer(0, 0, nullptr, FightingLuaMenuLayer::create(), path.c_str());
    Scene* scene = Scene::create();
    scene->addChild(layer);
    director.runScene(scene);
    layer->startUpdateFight();
    for (int step = 0; step < kSteps; ++step) {
        director.runFrame(kStepSeconds);
        layer->readyReleaseSkill();
        layer->setFocusPhalanxId(step);
    }
    director.runScene(Scene::create());
    director.runFrame(0);
}

/// The sample's battle in short pieces, each with the head of the whole.
std::vector<std::string> replayPieces() {
    constexpr std::string_view kFrameStart = "<battleFrame frameIndex=\"";
    std::string head;
    std::vector<std::string> pieces;
    int frames = 0;
    for (const std::string& line : fuzz::split(FileUtils::getInstance()->readFile("File/battle_0.xml").value(), '\n')) {
        if (line.starts_with(kFrameStart)) {
            if (frames % kFramesPerSeed == 0) pieces.push_back(head);
            pieces.back().append(kFrameStart).append(std::to_string(frames++ % kFramesPerSeed + 1));
            pieces.back() += line.substr(line.find('"', kFrameStart.size())) + '\n';
        } else if (line != "</battle>") {
            (pieces.empty() ? head : pieces.back()) += line + '\n';
        }
    }
    for (std::string& piece : pieces) piece += "</battle>\n";
    return pieces;
}

}  // namespace

void fuzz::run(std::string_view input) {
    std::vector<std::string> parts = split(input, kPartEnd);
    stage().write("replay.xml", parts.front());
    parts.resize(1 + tables().size());
    for (size_t i = 0; i < tables().size(); ++i) tables()[i]->loadXml(parts[1 + i]);
    play("replay.xml");
}

std::vector<std::string> fuzz::seeds() {
    stage();
    std::vector<std::string> inputs = replayPieces();
    for (const BaseConfig* table : tables()) {
        const std::string text = FileUtils::getInstance()->readFile(table->getConfigFileName()).value();
        for (std::string& input : inputs) input += kPartEnd + text;
    }
    return inputs;
}

void fuzz::mutate(std::string& input, Random& random) {
    // A run is slow and an input has a thousand numbers.
    constexpr unsigned kMostChanges = 12;
    std::vector<std::string> parts = split(input, kPartEnd);
    for (auto count = 1 + random() % kMostChanges; count > 0; --count) {
        mutateNumber(parts[random() % 2 == 0 ? 0 : random() % parts.size()], random);
    }
    if (const size_t part = random() % parts.size(); part < std::size(kReaders)) {
        const std::vector<std::string> names = quotedWordsOf(kReaders[part]);
        setAttribute(parts[part], names[random() % names.size()], random);
    }
    if (random() % 4 == 0) mutateText(parts.front(), random);
    input.clear();
    for (const std::string& part : parts) input += part + kPartEnd;
    input.pop_back();
}
