#include "engine/log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using namespace std::string_literals;

TEST(Quote, ShowsOutsideTextOnOneLineNoTerminalActsOn) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"Main_Screen", R"("Main_Screen")"},
        {"", R"("")"},
        {"a\nb\tc\rd", R"("a\nb\tc\rd")"},
        {"\x1b]0;owned\x07\x1b[2J", R"("\x1b]0;owned\x07\x1b[2J")"},
        {"nul\0key\x7f"s, R"("nul\x00key\x7f")"},
        {R"(say "hi" \)", R"("say \"hi\" \\")"},
        {"île, été, ✓, 🌴", R"("île, été, ✓, 🌴")"},
        // Not UTF-8: stray bytes, an overlong slash, a surrogate, a character cut short, a C1
        // control (CSI) some terminals act on.
        {"\xff\xfe", R"("\xff\xfe")"},
        {"\xc0\xaf", R"("\xc0\xaf")"},
        {"\xed\xa0\x80", R"("\xed\xa0\x80")"},
        {"ok\xe2\x9c", R"("ok\xe2\x9c")"},
        {"\xc2\x9b" "31m", R"("\xc2\x9b31m")"},
    };
    for (const Case& c : cases) EXPECT_EQ(quote(c.text), c.shown) << c.shown;
    EXPECT_EQ(quote("s.txt", Quotes::None), "s.txt");
}

TEST(Quote, CutsLongTextAtACharacterWithTheWholeLength) {
    const std::string line(1 << 20, 'a');
    EXPECT_EQ(quote(line), '"' + std::string(kQuotedBytes, 'a') + "\"... (cut, 1048576 bytes in all)");
    // A character that straddles the limit is shown whole, never half of it.
    const std::string accents = std::string(kQuotedBytes - 1, 'a') + "éé";
    EXPECT_EQ(quote(accents), '"' + std::string(kQuotedBytes - 1, 'a') + "é\"... (cut, " +
                                  std::to_string(accents.size()) + " bytes in all)");
    EXPECT_EQ(quote(std::string(kQuotedBytes, 'b')), '"' + std::string(kQuotedBytes, 'b') + '"') << "not cut at the limit";
}

// Warnings carry values (a key's bad number, a file's line), so a long run can make endless new
// ones: only the recent ones are remembered.
TEST(WarnOnce, RemembersABoundedNumberOfMessages) {
    forgetWarnings();
    testing::internal::CaptureStderr();
    warnOnce("the first");
    warnOnce("the first");
    for (int i = 0; i < 100'000; ++i) warnOnce("value " + std::to_string(i));
    warnOnce("the first");
    const std::string errors = testing::internal::GetCapturedStderr();
    forgetWarnings();
    size_t first = errors.find("warning: the first\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(errors.find("warning: the first\n", first + 1), errors.rfind("warning: the first\n"))
        << "a repeat right away is not said again";
    EXPECT_NE(errors.rfind("warning: the first\n"), first) << "long forgotten, it is said again";
}

}  // namespace
}  // namespace engine
