#include "Battlefield.h"

#include "LuaCustom/LuaCppGlobal.h"
#include "engine/base/Text.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Animation.h"
#include "support/BattleTables.h"

using engine::format;

StandInLayer::StandInLayer() {
    for (Node* node : {below, ground, panels, above}) addChild(node);
    scheduleUpdate();
}

// Moves the troops in the roster; one that is missing there stays where it is.
void StandInLayer::update(float seconds) {
    for (Phalanx* troop : roster->phalanxManager) troop->adjustPhalanxPos(seconds);
}

void StandInLayer::hear(const char* what, const Phalanx* troop, int value) {
    heard.push_back(format("%s %d %d", what, troop->getTeamId(), value));
    // Called after the line is stored, so the callback already finds it in `heard`.
    if (onReport) onReport();
}

Battlefield::Battlefield() {
    writeTables();
    // One sheet per side for chartlet 12, the usual one in the unit table. Each has 5 * 5 * 4 =
    // 100 frames, from "b12_0_01_00.png" to "b12_7_06_03.png".
    for (const char* figure : {"b12", "r12"}) {
        std::vector<std::string> frames;
        for (const int direction : {0, 1, 2, 3, 7}) {
            for (const int action : {1, 2, 3, 5, 6}) {
                for (const int frame : {0, 1, 2, 3}) {
                    frames.push_back(format("%s_%d_%02d_%02d.png", figure, direction, action, frame));
                }
            }
        }
        writeSheet(std::string("soldier/") + figure, frames);
    }
    writePicture(kBlankPicture);
    // The switch belongs to a singleton that outlives the test, so each test sets it anew.
    LuaCppGlobal::getInstance()->setSoundSwitch(true);

    engine::View::getInstance()->setFrameSize({1280, 720});
    scene = engine::Scene::create();
    engine::Director::getInstance()->runScene(scene);
    openBattle();
    step(1);
}

void Battlefield::writeTables() const {
    // Builds one row from its special attributes and adds a usual one only where the row lacks it,
    // since XML forbids an attribute to appear twice.
    const auto unit = [](Unit type, const char* special) {
        std::string row = format(R"(<u type="%d" zformation="2" sformation="3" space="10" %s)", type, special);
        for (const std::string usual : {R"( formation="1")", R"( memberNum="10")", R"( chartletID="12")"}) {
            // The search text keeps its leading space: " formation" does not match within
            // "zformation" or "sformation", which are in each row.
            if (row.find(usual.substr(0, usual.find('='))) == std::string::npos) row += usual;
        }
        return row + "/>";
    };
    sandbox.write(
        "config/unitConfig.xml",
        "<root>" + unit(kInfantry, R"(ammoSpeed="400" VDie="1_2_3")") +
            unit(kArchers, R"(ammotype="1" ammoSpeed="400" fireTime="4" attactSpeed="5000" coefficient="0.3")") +
            unit(kCatapults, R"(ammotype="2" ammoSpeed="0" attactSpeed="5000")") +
            unit(kTower, R"(isBuilding="1" ammotype="1" ammoSpeed="100" attactSpeed="1000")") +
            unit(kPair, R"(memberNum="2")") + unit(kAbsurd, R"(memberNum="2147483647")") +
            unit(kUnpictured, R"(chartletID="99")") + unit(kHeavy, "") + "</root>");

    // Single files of twelve, whose spacing tells the formations apart.
    std::string formations = "<root>";
    // Pairs of id and spacing: slot 3 lies at y = 3 in formation 1, but at y = 12 in formation
    // 107.
    for (const auto& [id, spacing] : {std::pair{1, 1}, {2, 2}, {3, 3}, {107, 4}}) {
        formations += format(R"(<f id="%d">)", id);
        for (int slot = 0; slot < 12; ++slot)
            formations += format(R"(<s index="%d" x="0" y="%d"/>)", slot, slot * spacing);
        formations += "</f>";
    }
    sandbox.write("config/formation.xml", formations + "</root>");
    sandbox.write("config/BaseMonster.xml",
                  R"(<root><sheet><m7 nHeadId="70" nGeneralSign="5"/><m999/></sheet></root>)");
    sandbox.write("config/prelogue.xml", R"(<root><p baseid="5" start="51" skill="52" die="53" win="54"/></root>)");
    // The sound engine names a missing file once a process, so each battle's sounds have names of their own.
    static int battles = 0;
    // The third battle of the process, for example, asks for "never3.mp3", "cry3.mp3" and
    // "later3.mp3".
    const int battle = ++battles;
    sandbox.write("config/voiceConfig.xml", format(R"(<root><v id="1" url="never%d.mp3" random="0"/>
        <v id="2" url="cry%d.mp3" random="1"/><v id="3" url="later%d.mp3" random="1"/></root>)",
                                                   battle, battle, battle));
    sandbox.write("config/skill.xml",
                  R"(<root><sheet><s30 szSkillName="Fire" nSkillRadius="300" nSkillFirstID="40"/></sheet></root>)");
    sandbox.write("config/EffectNum.xml",
                  R"(<root><sheet><e ID="40" TypeNum="2" action="1"/><e ID="41" TypeNum="1"/></sheet></root>)");
    // Comes last, when the files above are written, so that no table keeps rows of the previous
    // test.
    support::reloadBattleTables();
}

// Time advances only here, by 1/60 s a frame: `step(30)` is half a second for the scene, however
// long it really takes.
void Battlefield::step(int frames) {
    while (frames-- > 0) engine::Director::getInstance()->runFrame(1.0F / kFramesPerSecond);
}

void Battlefield::writePicture(const std::string& name, int width, int height) const {
    sandbox.write(name, "");
    // A failed assertion marks the test as failed but leaves only this method; the caller goes on.
    ASSERT_TRUE(engine::Image::blank(width, height).savePng(sandbox.resources() + name));
}

void Battlefield::writeSheet(const std::string& stem, const std::vector<std::string>& frames) const {
    std::string text = "<plist><dict><key>frames</key><dict>";
    for (const std::string& frame : frames) {
        // The frames share one 4 by 4 corner of the picture. They differ in name and as objects,
        // not in looks.
        text += "<key>" + frame + "</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>";
    }
    sandbox.write(stem + ".plist", text + "</dict></dict></plist>");
    writePicture(stem + ".png");
}

void Battlefield::writeEffect(const std::string& name) const {
    writeSheet("effect/" + name, {name + "_0.png", name + "_1.png"});
}

void Battlefield::openBattle() {
    // The scene keeps the layer alive; the fixture's reference is weak and turns empty once the
    // layer is gone.
    layer = engine::makeAutoreleased<StandInLayer>();
    scene->addChild(layer);
}

Phalanx* Battlefield::addTroop(int teamId, Unit unit, engine::Point position, int blood, int maxBlood) {
    Phalanx* troop = Phalanx::create(layer->roster);
    layer->ground->addChild(troop);
    troop->setListener(layer.get());
    troop->initPosition(position);
    // Team 20 would be on side 1 and team 21 on side 2.
    troop->initArmyInfo({.id = teamId, .playerID = teamId < 21 ? 1 : 2, .type = unit, .leader = 7}, maxBlood, blood,
                        1000, 0);
    layer->roster->phalanxManager.emplace_back(troop);
    // Drops what was reported during the setup, but also the lines of earlier troops, so add the
    // troops before the action under test.
    layer->heard.clear();
    return troop;
}

void Battlefield::order(Phalanx* troop, engine::Point destination, int target, int terrain, int facing) {
    // A target of 0 means none, and so no fight. The orders are set first, because the refresh
    // acts on them.
    troop->setInFight(target > 0);
    troop->setTerrainTargetAndPosition(terrain, target, destination, facing);
    troop->refreshPhalanx();
}

// Searches depth first, with a parent before its own descendants, so results follow the order of
// the children. `root` itself is not examined.
std::vector<engine::Sprite*> Battlefield::showing(const engine::Node* root, const std::string& name) {
    const auto shows = [&](const engine::Sprite& sprite) {
        // A cached animation takes precedence over a picture file of the same name. Frames are
        // compared as objects, which works because sprites show the cached ones.
        if (const engine::Animation* animation = engine::AnimationCache::getInstance()->getAnimation(name)) {
            const engine::SpriteFrame* shown = sprite.getDisplayFrame();
            return std::ranges::any_of(animation->getFrames(), [&](const auto& frame) { return frame == shown; });
        }
        // The check for the file comes first, so that a missing picture is not requested from the
        // texture cache.
        return engine::FileUtils::getInstance()->fileExists(name) &&
               sprite.getTexture() == engine::TextureCache::getInstance()->addImage(name);
    };
    std::vector<engine::Sprite*> found;
    for (engine::Node* child : root->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && shows(*sprite)) found.push_back(sprite);
        std::ranges::copy(showing(child, name), std::back_inserter(found));
    }
    return found;
}
