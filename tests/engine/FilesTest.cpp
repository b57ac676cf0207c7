/*
 * Checks how files are found, how settings survive a restart and how XML is parsed. The file and
 * settings tests work in a sandbox of their own, while the XML tests pass text straight to
 * parseXml and look at its error or its document. One of them uses TinyXML itself as the
 * reference.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/files/FileUtils.h"
#include "engine/files/UserSettings.h"
#include "engine/files/Xml.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;

TEST(FileUtils, FindsTheFirstMatchAlongTheSearchPaths) {
    const support::Sandbox sandbox;
    sandbox.write("a.txt", "root");
    sandbox.write("b.txt", "only in the root");
    sandbox.write("patch/a.txt", "patched");
    FileUtils& files = *FileUtils::getInstance();
    EXPECT_EQ(files.readFile("a.txt"), "root");

    // The relative and the absolute form name the same folder, so it is listed once, and the
    // resource folder is added at the end as the last resort.
    files.setSearchPaths({"patch", sandbox.resources() + "patch/"});
    EXPECT_THAT(files.getSearchPaths(), testing::ElementsAre(sandbox.resources() + "patch/", sandbox.resources()));
    EXPECT_EQ(files.readFile("a.txt"), "patched");
    EXPECT_EQ(files.readFile("b.txt"), "only in the root");

    // Makes the stray file reachable by its bare name, to show that the working folder is not
    // searched. A folder and an empty name are no files either, and fullPath returns a name
    // unchanged when it finds nothing.
    std::filesystem::current_path(sandbox.data());
    ASSERT_TRUE(writeFileAtomically("stray.txt", "in the working folder"));
    for (const char* name : {"missing.txt", "stray.txt", "patch", ""}) {
        EXPECT_EQ(files.readFile(name), std::nullopt) << name;
        EXPECT_EQ(files.fullPath(name), name);
    }
}

TEST(UserSettings, BringsAnyTextBackInANewProcess) {
    const support::Sandbox sandbox;
    const std::string awkward = " 1.0 \r\n<&#x41;&amp;\"'中\xd5\x5c";
    // This runs in the child process of the exit test. _exit skips destructors and exit handlers,
    // so only flush() can have stored the values, and its result becomes the exit code.
    const auto store = [&] {
        UserSettings::getInstance()->setString("version", awkward);
        UserSettings::getInstance()->setBool("flag", false);
        _exit(UserSettings::getInstance()->flush() ? 0 : 1);
    };
    EXPECT_EXIT(store(), testing::ExitedWithCode(0), "");

    // The parent's singleton never received these values, so a new object can only have them from
    // the file.
    const UserSettings next;  // As the next start reads them.
    EXPECT_EQ(next.getString("version"), awkward);
    EXPECT_FALSE(next.getBool("flag", true));
    EXPECT_TRUE(next.getBool("absent", true));
}

TEST(Xml, RefusesWhatWouldCrashTheParser) {
    // Each piece opens an element that stays open, and several hide a closing tag or a quote where
    // it does not count, such as in a comment, in CDATA or after a cut character. Repeated 100000
    // times, the depth has to be noticed in spite of them.
    for (const char* level : {"<a>", "<a b='/>'>", "<a><!-- </a> -->", "<a><![CDATA[</a>]]>", "<a><1 '><a><1 '>",
                              "<a>\xf0</a>", "<a>&#x</a>x41;", "<a b='\xc2'/>'>", "<a><?xml version='></a>'?><a>"}) {
        std::string text;
        for (int depth = 0; depth < 100000; ++depth) text += level;
        EXPECT_EQ(parseXml(text).error, "elements nested too deep") << level;
    }
    EXPECT_FALSE(parseXml("<a b='\xf0").root());
    EXPECT_THAT(parseXml("<a>\n<b></a>").error, testing::StartsWith("line 2"));
}

TEST(Xml, ReadsEveryDeclarationAsTinyXmlDoes) {
    const auto rootOf = [](const TiXmlDocument& document) {
        const TiXmlElement* root = document.RootElement();
        return root ? std::string(root->Value()) + (root->FirstChildElement() ? "+" : "") : "none";
    };
    for (const char* text :
         {"<?xml version=\"1>0\"?><a/>", "<?XML Version='1>0' encoding=\"<b>\"?><a><c/></a>",
          "<?xml versions='>'?><a/>", "<a><?xml version='</a>'?></a>", "<?xml ?><a/>", "<?xml other='1>0'?><a/>",
          "<?xml version=1>0?><a/>", "<?xml version='1?><a/>", "<?xml version='\xf0", "<?xml version>?><a/>"}) {
        TiXmlDocument bare;
        // The lead byte f0 announces four bytes, so the added zeros keep a parser that trusts it
        // inside the string.
        bare.Parse((text + std::string(4, '\0')).c_str(), nullptr, TIXML_ENCODING_UTF8);
        const ParsedXml ours = parseXml(text);
        // A text that yields no document counts as "none", the same as one without a root. The
        // plus sign in rootOf also tells a root with a child element from a bare one.
        EXPECT_EQ(ours.document ? rootOf(*ours.document) : "none", rootOf(bare)) << text;
    }
}

}  // namespace
