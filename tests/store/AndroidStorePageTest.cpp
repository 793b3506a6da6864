/*
 * Feeds store pages, whole, damaged or cut short, to the parser and compares the record it fills.
 * The parser answers true or false for the page as a whole and writes only the fields it finds, so
 * several tests put old values into the record first and look for them afterwards. A long page
 * goes through the decoding step before parsing, which drops its head.
 */
#include <string>

#include <gtest/gtest.h>

#include "store/AndroidStorePage.hpp"
#include "tests/store/StorePages.hpp"

namespace {

using ZUV::AndroidStorePage;
using ZUV::ApplicationInfo;

// The sample page has decoys: a smaller logo before the icon, an earlier description in the head,
// an entity inside the name and a 2x after the screenshot. None of them may reach the record.
TEST(AndroidStorePage, ReadsEveryFieldOfAnApplicationPage) {
    ApplicationInfo info;
    ASSERT_TRUE(AndroidStorePage::Parse(zuv::test::StorePage(), info));
    EXPECT_EQ(info.iconURL(), "https://play-lh.example/icon=w240-h480");
    EXPECT_EQ(info.name(), "Car Driving");
    EXPECT_EQ(info.accountId(), "store/apps/dev?id=4242");
    EXPECT_EQ(info.imageURL(), "https://play-lh.example/shot1");
    EXPECT_EQ(info.description, "A city to drive in.");
    EXPECT_EQ(info.version, "1.4.2");
}

TEST(AndroidStorePage, ALongDescriptionIsCutTo95CharactersAndAnEllipsis) {
    struct Case {
        std::string description, stored;
    };
    const std::string ascii120(120, 'd');
    // Each of these letters takes two bytes in UTF-8, so 95 of them are 190 bytes; a cut after 95
    // bytes would split a letter.
    std::string cyrillic120;
    for (int i = 0; i < 120; ++i) cyrillic120 += "ж";
    std::string cyrillic95;
    for (int i = 0; i < 95; ++i) cyrillic95 += "ж";
    for (const Case& c : {Case{ascii120, std::string(95, 'd') + "..."}, Case{std::string(100, 'e'), std::string(100, 'e')},
                          Case{cyrillic120, cyrillic95 + "..."}}) {
        ApplicationInfo info;
        ASSERT_TRUE(AndroidStorePage::Parse(zuv::test::StorePage(c.description), info));
        EXPECT_EQ(info.description, c.stored);
    }
}

TEST(AndroidStorePage, APageWithoutTheStoresIconIsNoApplicationPage) {
    for (const std::string& page : {std::string(), std::string("<p><img src=\"https://x/a=w48\">"),
                                    std::string("<p>no pictures</p>"), std::string("<p><img src=\"https://x/unclosed=w240")}) {
        SCOPED_TRACE(page);
        ApplicationInfo info;
        EXPECT_FALSE(AndroidStorePage::Parse(page, info));
    }
}

// Every way a page can end early: each field keeps its value, none is read out of range.
TEST(AndroidStorePage, APageCutShortAnywhereLeavesTheMissingFieldsUnchanged) {
    const std::string page = zuv::test::StorePage();
    // The added 10 is the length of =w240-h480, so iconEnd is the closing quote. The shortest page
    // tried still includes it, as an unclosed icon address makes Parse give false.
    const std::size_t iconEnd = page.find("=w240-h480\"") + 10;
    for (std::size_t length = iconEnd + 1; length <= page.size(); ++length) {
        ApplicationInfo info;
        info.version = "old";
        ASSERT_TRUE(AndroidStorePage::Parse(std::string_view(page).substr(0, length), info)) << length;
        EXPECT_EQ(info.iconURL(), "https://play-lh.example/icon=w240-h480");
        // The version starts 26 bytes before the end of the page, so a page cut more than 30 bytes
        // short has none of its digits.
        if (length < page.size() - 30) {
            EXPECT_EQ(info.version, "old") << length;
        }
    }
}

TEST(AndroidStorePage, MissingMarkersKeepTheFieldsAndTheRestIsStillRead) {
    std::string page = zuv::test::StorePage();
    page.replace(page.find("itemprop=\"name\""), 15, "itemprop=\"nome\"");
    page.replace(page.find("data-screenshot-item-index"), 26, "data-screenshot-item-inde_");
    ApplicationInfo info;
    info.trackName = "kept";
    info.set_imageURL("kept.png");
    ASSERT_TRUE(AndroidStorePage::Parse(page, info));
    EXPECT_EQ(info.trackName, "kept");
    EXPECT_EQ(info.imageURL(), "kept.png");
    EXPECT_EQ(info.accountId(), "store/apps/dev?id=4242");
    EXPECT_EQ(info.version, "1.4.2");
}

TEST(AndroidStorePage, AVersionDotRightAfterItsMarkerIsReadWithinThePage) {
    ApplicationInfo info;
    info.version = "old";
    // The text kept begins with the one character before the dot, here the bracket right after the
    // marker, and stops before the next opening bracket.
    ASSERT_TRUE(AndroidStorePage::Parse("x<img src=\"i=w240\">Current Version<.5<", info));
    EXPECT_EQ(info.version, "<.5");
}

TEST(AndroidStorePage, APictureAtTheVeryStartEndsTheIconWalkWhereItBegan) {
    ApplicationInfo info;
    ASSERT_TRUE(AndroidStorePage::Parse("<img src=\"a=w48\"><h1 itemprop=\"name\"><b>Name</b>", info));
    EXPECT_EQ(info.iconURL(), "");
    EXPECT_EQ(info.name(), "Name");
}

TEST(AndroidStorePage, OnlyTheTailOfALongPageIsRead) {
    const std::string small = zuv::test::StorePage();
    EXPECT_EQ(AndroidStorePage::Decoded(small), small);
    const std::string exact(AndroidStorePage::kLongPageBytes, 'x');
    EXPECT_EQ(AndroidStorePage::Decoded(exact).size(), exact.size());
    // The 21-byte picture starts 30 bytes before the skip ends, so it lies wholly in the skipped
    // part. With the padding, the page is longer than the limit by one byte plus the sample page.
    const std::string head = std::string(AndroidStorePage::kSkippedBytes - 30, ' ') + "<img src=\"head=w240\">";
    const std::string page = head + std::string(AndroidStorePage::kLongPageBytes - head.size() + 1, ' ') + small;
    const std::string_view tail = AndroidStorePage::Decoded(page);
    EXPECT_EQ(tail.size(), page.size() - AndroidStorePage::kSkippedBytes);
    ApplicationInfo info;
    ASSERT_TRUE(AndroidStorePage::Parse(tail, info));
    EXPECT_EQ(info.iconURL(), "https://play-lh.example/icon=w240-h480");
}

}  // namespace
