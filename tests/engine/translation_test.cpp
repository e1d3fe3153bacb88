/*
 * Checks translation from the bottom up: plural rules parsed from a header, catalogues parsed from
 * bytes, then the language in use and the pictures it selects. moFile builds the catalogues in
 * memory, so a test can hand them to Catalog::parse, cut or patch them, or write them under
 * locale/ for setLanguage to load. The language in use is state shared by the whole process: tr,
 * trn, trc and new sprites answer by it, so the tests that switch it go through LanguageTest,
 * which puts English back.
 */
#include "engine/translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/catalog.h"
#include "engine/sprite.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

// A compiled catalogue as msgfmt lays it out: header, the two tables of (length, offset) and the
// NUL-terminated strings, in either byte order.
std::string moFile(const std::vector<std::pair<std::string, std::string>>& messages, bool bigEndian = false) {
    std::string out;
    // The cast to char keeps the low eight bits, so the shift alone picks the byte: shifts of 24,
    // 16, 8, 0 write big-endian and 0, 8, 16, 24 little-endian.
    auto word = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (bigEndian ? 24 - 8 * i : 8 * i)));
    };
    const auto n = static_cast<uint32_t>(messages.size());
    // The header is seven words, 28 bytes, and each table row is two words. With four messages the
    // originals' table starts at 28, the translations' at 60 and the strings at 92.
    const uint32_t originals = 28, translations = originals + 8 * n;
    uint32_t offset = translations + 8 * n;
    std::string strings;
    std::vector<uint32_t> table;
    // Side 0 lists the originals and side 1 the translations, both in the order given, so row i of
    // one table belongs to row i of the other. Nothing is sorted here: sampleCatalogue puts "Skip"
    // ahead of "%d Log!", so a lookup cannot count on sorted originals.
    for (int side = 0; side < 2; ++side)
        for (const auto& m : messages) {
            const std::string& s = side == 0 ? m.first : m.second;
            // The length leaves out the closing NUL, though the NUL still takes up a byte before
            // the next offset.
            table.push_back(static_cast<uint32_t>(s.size()));
            table.push_back(offset + static_cast<uint32_t>(strings.size()));
            strings += s;
            strings.push_back('\0');
        }
    for (uint32_t v : {0x950412deu, 0u, n, originals, translations, 0u, 0u}) word(v);
    for (uint32_t v : table) word(v);
    return out + strings;
}

const std::string kHeader = "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=3; plural=(n==1 ? 0 : "
                            "n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n";

std::string sampleCatalogue(bool bigEndian = false) {
    using namespace std::string_literals;
    // The s suffix keeps the NUL between plural forms; a plain literal would end there when turned
    // into a string. The break before "d!" stops the hex escape from taking the d as another
    // digit. The message with the empty original carries the header, and \x04 parts a context from
    // its text.
    return moFile({{"", kHeader},
                   {"Skip", "Pomi\xc5\x84"},
                   {"%d Log!\0%d Logs!"s, "%d k\xc5\x82oda!\0%d k\xc5\x82ody!\0%d k\xc5\x82\xc3\xb3""d!"s},
                   {"number\x04.", ","}},
                  bigEndian);
}

TEST(PluralRule, PicksTheFormOfEachLanguagesRule) {
    struct Case {
        const char* header;
        std::vector<std::pair<unsigned long, int>> forms;  // n, form
    };
    // In the Polish rule 13 ends in 3, but 13 % 100 is neither below 10 nor at least 20, so it
    // takes form 2, while 24 takes form 1. The sum of comparisons needs C's precedence and
    // whole-number division: for n=10 it is 1 + 1 * 1 = 2, for n=12 it is 1 + 1 * 0 = 1.
    const Case cases[] = {
        {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
        {"nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}}},
        {"nplurals=1; plural=0;", {{0, 0}, {1, 0}, {7, 0}}},
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         {{1, 0}, {11, 2}, {21, 0}, {3, 1}, {13, 2}, {24, 1}, {5, 2}}},
        {"nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5;",
         {{0, 0}, {1, 1}, {2, 2}, {7, 3}, {11, 4}, {99, 4}, {100, 5}, {102, 5}}},
        {"nplurals=3; plural=!(n <= 1) + (n >= 5) * (n - n / 5 * 5 == 0);", {{1, 0}, {3, 1}, {10, 2}, {12, 1}}},
        // A rule that names a form the language lacks, or divides by nothing, means the first form.
        {"nplurals=2; plural=n;", {{5, 0}, {1, 1}}},
        {"nplurals=2; plural=n / 0 + n % 0;", {{5, 0}}},
    };
    for (const auto& c : cases) {
        std::string error;
        auto rule = PluralRule::parse(c.header, error);
        ASSERT_TRUE(rule) << c.header << ": " << error;
        for (auto [n, form] : c.forms) EXPECT_EQ(rule->formFor(n), form) << c.header << " n=" << n;
    }
    // A rule that was never parsed is the English one: two forms, the first for 1 alone.
    PluralRule english;
    EXPECT_EQ(english.count(), 2);
    EXPECT_EQ(english.formFor(1), 0);
    EXPECT_EQ(english.formFor(0), 1);
}

TEST(PluralRule, RefusesWhatIsNotARuleWithAReason) {
    // This and the long chain below are well-formed arithmetic, so they are refused for their
    // depth or length, not for their grammar.
    const std::string deep = "nplurals=2; plural=" + std::string(5000, '(') + "n" + std::string(5000, ')') + ";";
    std::string longChain = "nplurals=2; plural=n";
    for (int i = 0; i < 5000; ++i) longChain += "+n";
    for (const std::string& header :
         {std::string("plural=n;"), std::string("nplurals=2;"), std::string("nplurals=0; plural=0;"),
          std::string("nplurals=x; plural=0;"), std::string("nplurals=2; plural=(n != ;"),
          std::string("nplurals=2; plural=n +;"), std::string("nplurals=2; plural=n ? 1;"),
          std::string("nplurals=2; plural=m;"), std::string("nplurals=2; plural=n | 1;"), deep, longChain}) {
        std::string error;
        EXPECT_FALSE(PluralRule::parse(header, error)) << header.substr(0, 60);
        EXPECT_FALSE(error.empty()) << header.substr(0, 60);
    }
}

TEST(Catalog, ReadsTextsPluralsAndContextsInEitherByteOrder) {
    for (bool bigEndian : {false, true}) {
        std::string error;
        auto catalog = Catalog::parse(sampleCatalogue(bigEndian), error);
        ASSERT_TRUE(catalog) << error;
        EXPECT_STREQ(catalog->find("Skip"), "Pomi\xc5\x84");
        EXPECT_EQ(catalog->find("Stay"), nullptr);
        EXPECT_EQ(catalog->pluralRule().count(), 3);
        // Plural entries are found by their singular alone. The header's rule then picks the form:
        // 1 gives form 0, 3 gives form 1 and 5 gives form 2.
        EXPECT_STREQ(catalog->findPlural("%d Log!", 1), "%d k\xc5\x82oda!");
        EXPECT_STREQ(catalog->findPlural("%d Log!", 3), "%d k\xc5\x82ody!");
        EXPECT_STREQ(catalog->findPlural("%d Log!", 5), "%d k\xc5\x82\xc3\xb3""d!");
        EXPECT_EQ(catalog->entries().at("%d Log!").plural, "%d Logs!");
        EXPECT_STREQ(catalog->find("number\x04."), ",");
    }
}

TEST(Catalog, RefusesAFileThatIsNotWholeWithAReason) {
    const std::string whole = sampleCatalogue();
    // Cut anywhere before its last string ends, the file is refused; it never reads past its end.
    for (size_t size = 0; size < whole.size(); ++size) {
        std::string error;
        // The last round drops just the final NUL, so a string without its terminator also counts
        // as cut short.
        EXPECT_FALSE(Catalog::parse(whole.substr(0, size), error)) << size;
        EXPECT_FALSE(error.empty()) << size;
    }
    std::string badMagic = whole;
    badMagic[0] = 'x';
    std::string laterFormat = whole;
    // Byte 6 lies in the upper half of the little-endian revision word, so the revision becomes
    // 0x20000, major revision 2.
    laterFormat[6] = 2;
    std::string farOffset = whole;
    // Past the 28-byte header and the row's 4-byte length, byte 3 is the top of the offset, which
    // goes from 92 to 0x7f00005c, far past the end of the file.
    farOffset[28 + 4 + 3] = '\x7f';  // the first original's offset
    // The layout of this one is whole; a bad plural rule is enough to refuse the catalogue.
    std::string badRule = moFile({{"", "Plural-Forms: nplurals=2; plural=n +;\n"}});
    for (const std::string& bytes : {badMagic, laterFormat, farOffset, badRule}) {
        std::string error;
        EXPECT_FALSE(Catalog::parse(bytes, error));
        EXPECT_FALSE(error.empty());
    }
}

class LanguageTest : public DirectorTest {
protected:
    // Runs even when an assertion ends the test early, and before assets_ is destroyed, so the
    // next test starts in English.
    ~LanguageTest() override { setLanguage(""); }
    TempAssets assets_;
};

TEST_F(LanguageTest, TheLookupAnswersInTheLanguageInUseAndInEnglishOtherwise) {
    std::filesystem::create_directories(Assets::root() / "locale");
    assets_.write("locale/qq.mo", sampleCatalogue());

    EXPECT_EQ(language(), "");
    EXPECT_STREQ(tr("Skip"), "Skip");
    EXPECT_STREQ(trn("%d Log!", "%d Logs!", 5), "%d Logs!");

    ASSERT_TRUE(setLanguage("qq"));
    EXPECT_EQ(language(), "qq");
    EXPECT_STREQ(tr("Skip"), "Pomi\xc5\x84");
    EXPECT_STREQ(tr("Stay"), "Stay");  // not in the catalogue: the English text
    EXPECT_STREQ(trn("%d Log!", "%d Logs!", 5), "%d k\xc5\x82\xc3\xb3""d!");
    // With no entry for the pair, the English rule chooses between the two texts passed in.
    EXPECT_STREQ(trn("%d Coin", "%d Coins", 5), "%d Coins");
    EXPECT_STREQ(trc("number", "."), ",");
    EXPECT_STREQ(tr("."), ".");  // the context tells the two apart

    ASSERT_TRUE(setLanguage(""));
    EXPECT_STREQ(tr("Skip"), "Skip");
    EXPECT_STREQ(trc("number", "."), ".");
}

TEST_F(LanguageTest, AMissingOrBrokenCatalogueLeavesEnglishWithOneWarning) {
    std::filesystem::create_directories(Assets::root() / "locale");
    // Forty bytes hold the header and one and a half rows of the first table, so the file opens
    // but cannot be parsed.
    assets_.write("locale/broken.mo", sampleCatalogue().substr(0, 40));
    for (const std::string code : {"nowhere", "broken", "../pictures/x"}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(setLanguage(code));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("stays in English"), std::string::npos) << code << ": " << err;
        EXPECT_EQ(language(), "");
        EXPECT_STREQ(tr("Skip"), "Skip");
    }
}

TEST(Language, PicksTheFirstLanguageTheGameSpeaks) {
    // The build's own catalogues, in its asset tree.
    const auto available = availableLanguages();
    for (const char* code : {"de", "es", "fr", "pt_BR"})
        ASSERT_NE(std::find(available.begin(), available.end(), code), available.end()) << code;
    struct Case {
        std::vector<std::string> wanted;
        std::string picked;
        bool english;
    };
    // Encoding, letter case and the kind of separator do not matter, and another region's
    // catalogue will do: pt_PT gets pt_BR. Empty and unknown entries are passed over. English, C
    // or POSIX ends the search even with "de" behind it; the flag tells that empty answer from
    // finding nothing.
    const Case cases[] = {
        {{"de_DE.UTF-8"}, "de", false},
        {{"de-AT"}, "de", false},
        {{"pt-BR"}, "pt_BR", false},
        {{"pt_br.utf8@x"}, "pt_BR", false},
        {{"pt"}, "pt_BR", false},
        {{"pt_PT"}, "pt_BR", false},
        {{"it_IT", "", "fr_CA"}, "fr", false},
        {{"en_GB", "de"}, "", true},
        {{"C"}, "", true},
        {{"POSIX", "de"}, "", true},
        {{"xx", "yy_ZZ"}, "", false},
        {{}, "", false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of what is expected, so a call that leaves the flag unset fails.
        bool english = !c.english;
        EXPECT_EQ(pickLanguage(c.wanted, &english), c.picked) << testing::PrintToString(c.wanted);
        EXPECT_EQ(english, c.english) << testing::PrintToString(c.wanted);
    }
}

TEST_F(LanguageTest, APictureIsTakenFromTheLanguagesFolderFirst) {
    std::filesystem::create_directories(Assets::root() / "locale");
    std::filesystem::create_directories(Assets::root() / "pictures/qq");
    assets_.write("locale/qq.mo", sampleCatalogue());
    assets_.svg("board", 300, 100);
    assets_.svg("qq/board", 300, 100);
    assets_.svg("plain", 10, 10);

    // Made before the switch, this sprite must keep its English picture, while the same name asked
    // for afterwards gives the one in qq.
    auto english = Sprite::create("board.png");
    ASSERT_TRUE(setLanguage("qq"));
    auto translated = Sprite::create("board.png");
    auto plain = Sprite::create("plain.png");
    ASSERT_TRUE(english->getImage() && translated->getImage() && plain->getImage());
    EXPECT_EQ(english->getImage()->path(), Assets::root() / "pictures/board.svg");
    EXPECT_EQ(translated->getImage()->path(), Assets::root() / "pictures/qq/board.svg");
    EXPECT_EQ(plain->getImage()->path(), Assets::root() / "pictures/plain.svg");
    setLanguage("");
    // The same name has just given the qq picture, so an answer remembered by name alone would
    // fail here.
    EXPECT_EQ(Sprite::create("board.png")->getImage()->path(), Assets::root() / "pictures/board.svg");
}

}  // namespace
}  // namespace engine::test
