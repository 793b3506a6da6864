/*
 * Checks how text tables are read and searched. Content goes with a format into
 * LocalizationText::TryParse, plus a column name for the comma-separated form and a file name for
 * messages. The result is a table to search with Find or Get, or null with the reason in the log.
 * CSVReader is also tested directly. Differences compares two parsed tables by key, which lets the
 * test copies in XML and CSV be held against the shipped JSON.
 */
#include <fstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Resources.hpp"
#include "foundation/debug/ZUVDebugExtensions.hpp"
#include "localization/CSVReader.hpp"
#include "localization/LocalizationText.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace {

using ZUV::CSVReader;
using ZUV::LocalizationText;
using ZUV::TextFormat;

class TextTableTest : public zuv::test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        ZUV::Utility::ZUVDebugExtensions::SetEnabled(ZUV::Utility::ZUVDebug::Localization, true);
    }
};

TEST(CSVReaderTest, SplitsAtCommasOutsideQuotes) {
    const auto fields = CSVReader::SplitFields(R"(a,"b,c",d)");
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[1], R"("b,c")");
    // Lines may end in \r\n, \n\r, \r or \n. Five data lines give four rows, because the one with
    // an empty first field is skipped.
    const auto rows = CSVReader::Read("Keys,English\r\nx,\"b,c\"\n\ry,\"say \\\"hi\\\"\"\rz,007\n,skipped\nw,1.5");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(std::get<std::string>(rows[0].at("English")), "b,c");
    // The field ends in two quotes, the escaped one and the closing one, and trimming takes both.
    // That leaves a backslash before and after hi, and removing the backslashes gives say "hi.
    EXPECT_EQ(std::get<std::string>(rows[1].at("English")), "say \"hi");  // outer quotes, then backslashes go
    // 007 is read as a number, so its leading zeros are lost when ToText turns it back into text.
    EXPECT_EQ(std::get<int>(rows[2].at("English")), 7);
    EXPECT_EQ(CSVReader::ToText(rows[2].at("English")), "7");
    EXPECT_EQ(std::get<float>(rows[3].at("English")), 1.5f);
    EXPECT_EQ(CSVReader::ToText(rows[3].at("English")), "1.5");
}

TEST(CSVReaderTest, HeaderAloneOrNothingReadsAsNoRowsAndShortLinesKeepWhatTheyHave) {
    EXPECT_TRUE(CSVReader::Read("").empty());
    EXPECT_TRUE(CSVReader::Read("Keys,English").empty());
    const auto rows = CSVReader::Read("Keys,English,Keys\nk\nq,text,last");
    ASSERT_EQ(rows.size(), 2u);
    // The line k has one field, so its row holds Keys alone and no empty entry for English.
    EXPECT_EQ(rows[0].size(), 1u);
    EXPECT_EQ(std::get<std::string>(rows[1].at("Keys")), "last");  // a repeated column keeps the last value
}

// What tells a copy of a table from the shipped one, key by key: a key one of them lacks, or
// a text that differs. A key given twice shows as a count that differs.
std::vector<std::string> Differences(const LocalizationText& shipped, const LocalizationText& copy) {
    std::vector<std::string> differences;
    // The passes below look keys up and would not notice a key given twice with the same text; the
    // count does.
    if (copy.data().size() != shipped.data().size())
        differences.push_back(std::to_string(copy.data().size()) + " entries, the shipped table " +
                              std::to_string(shipped.data().size()));
    for (const auto& entry : shipped.data()) {
        const std::string* text = copy.Find(entry.key);
        if (!text) differences.push_back("no key " + entry.key);
        else if (*text != entry.text)
            differences.push_back(entry.key + ": \"" + *text + "\", shipped \"" + entry.text + "\"");
    }
    // The second pass runs the other way, as the first one sees just the shipped table's keys.
    for (const auto& entry : copy.data())
        if (!shipped.Find(entry.key)) differences.push_back("a key the shipped table lacks: " + entry.key);
    return differences;
}

TEST(TextTableCopies, DifferByAMissingKeyEitherWayOrADifferentText) {
    const auto shipped = LocalizationText::TryParse(
        R"({"data": [{"key": "play", "text": "Play"}, {"key": "quit", "text": "Quit"}, {"key": "back", "text": "Back"}]})",
        TextFormat::JsonSingleRoot);
    const auto copy = LocalizationText::TryParse(
        "<LocalizationText><data><String key='back' text='Back'/><String key='play' text='Play!'/>"
        "<String key='rate' text='Rate'/></data></LocalizationText>",
        TextFormat::XmlSingleRoot);
    ASSERT_TRUE(shipped && copy);
    // Both tables have three entries, so no count line appears. Findings follow the shipped order,
    // play then quit, with the extra key rate last; back matches though it stands elsewhere in the
    // copy.
    EXPECT_THAT(Differences(*shipped, *copy), ::testing::ElementsAre("play: \"Play!\", shipped \"Play\"", "no key quit",
                                                                     "a key the shipped table lacks: rate"));
    EXPECT_THAT(Differences(*shipped, *shipped), ::testing::IsEmpty());
}

// The XML and comma-separated tables are test copies of the shipped JSON ones, kept by hand in
// their own syntax (the readers' tests need those forms as a translator would write them), so a
// copy that falls behind the shipped table fails here, naming the key.
TEST_F(TextTableTest, TheTestCopiesHoldTheShippedTablesKeyByKey) {
    const auto content = contentDir().parent_path().parent_path() / "content";
    // One file holds the languages as columns, so it is read once and TryParse picks the column
    // named by lang.
    const std::string csv = ReadFile(contentDir() / "tables/Texts.csv");
    for (const std::string lang : {"English", "Russian", "German", "Ukrainian", "Spanish"}) {
        SCOPED_TRACE(lang);
        std::string lower = lang;
        // File names use the lower-case language while the column keeps the capital. The cast to
        // unsigned char is needed because tolower is undefined for negative char values.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const auto json = LocalizationText::TryParse(
            ReadFile(content / "resources/LanguageText" / ("Text" + lower + ".json")), TextFormat::JsonSingleRoot);
        const auto xml = LocalizationText::TryParse(ReadFile(contentDir() / "tables" / ("Text" + lower + ".xml")),
                                                    TextFormat::XmlSeveralRoot);
        const auto table = LocalizationText::TryParse(csv, TextFormat::Obsolete, lang);
        ASSERT_TRUE(json && xml && table);
        // Two empty tables would also show no differences, so the shipped one must first prove to
        // hold more than 30 entries.
        ASSERT_GT(json->data().size(), 30u);
        EXPECT_THAT(Differences(*json, *xml), ::testing::IsEmpty()) << "Text" << lower << ".xml";
        EXPECT_THAT(Differences(*json, *table), ::testing::IsEmpty()) << "Texts.csv";
    }
    EXPECT_EQ(CountLog("Error"), 0);
}

TEST_F(TextTableTest, TheFirstEntryOfAKeyWinsAndMissingKeysFallBack) {
    const auto table = LocalizationText::TryParse(
        R"({"data": [{"key": "play", "text": "Play"}, {"key": "play", "text": "Again"}, {"key": "x"}], "v": 2})",
        TextFormat::JsonSeveralRoot);
    ASSERT_TRUE(table);
    // All three entries stay in data, the second play included; Get answers with the first one.
    EXPECT_EQ(table->data().size(), 3u);
    EXPECT_EQ(table->Get("play"), "Play");
    EXPECT_EQ(table->Get("x", "default"), "");  // an entry without text is still an entry
    // Keys are matched with case, so Play is absent. A default given by the caller is returned
    // without a message; without one the answer is #### and a message is logged.
    EXPECT_EQ(table->Get("Play", "Spielen"), "Spielen");
    EXPECT_EQ(CountLog("does not exist"), 0);
    EXPECT_EQ(table->Get("Play"), "####");
    EXPECT_EQ(CountLog("ZUV Localization ► Text with key 'Play'  does not exist ."), 1);
}

TEST_F(TextTableTest, TheFirstEntryStillWinsAfterTheIndexGrows) {
    LocalizationText table;  // no room reserved: the index grows many times
    // Each key is added twice, first with the text 0 and then with 1, so finding 1 would mean that
    // growing the index lost the order of entries.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 1000; ++i) table.Add("k" + std::to_string(i), std::to_string(round));
    EXPECT_EQ(table.data().size(), 2000u);
    for (int i = 0; i < 1000; ++i) {
        const std::string* text = table.Find("k" + std::to_string(i));
        ASSERT_TRUE(text) << i;
        EXPECT_EQ(*text, "0") << i;
    }
    EXPECT_EQ(table.Find("k1000"), nullptr);
    EXPECT_EQ(LocalizationText{}.Find("k0"), nullptr);
}

TEST_F(TextTableTest, DamagedOrEmptyTablesFailWithAReasonAndNoTable) {
    struct Case {
        std::string content;
        TextFormat format;
        std::string reason;
    };
    for (const Case& c : {
             Case{R"({"data": [{"key": "a", "text": "b"})", TextFormat::JsonSingleRoot, "(JSON)"},
             Case{R"({"entries": []})", TextFormat::JsonSingleRoot, "no \"data\" array"},
             Case{R"({"data": {"key": "a"}})", TextFormat::JsonSingleRoot, "no \"data\" array"},
             Case{R"({"data": [{"key": 7, "text": "b"}]})", TextFormat::JsonSingleRoot, "not an object of strings"},
             Case{"{\"data\": [{\"key\": \"a\", \"text\": \"\xff\xfe\"}]}", TextFormat::JsonSingleRoot, "UTF-8"},
             Case{"", TextFormat::JsonSingleRoot, "(JSON)"},
             Case{"<LocalizationText><data><String key='a'", TextFormat::XmlSingleRoot, "(XML)"},
             Case{"<LocalizationText/>", TextFormat::XmlSingleRoot, "no LocalizationText root holding a data"},
             Case{"<Other><data/></Other>", TextFormat::XmlSingleRoot, "no LocalizationText root"},
             Case{"Keys,English\nplay,Play", TextFormat::Obsolete, "no column Russian"},
         }) {
        SCOPED_TRACE(c.content);
        // Several cases share a reason such as (JSON), so lines left from an earlier case would
        // spoil the count.
        ClearLog();
        // Russian names the wanted column for the Obsolete case, whose header has just Keys and
        // English.
        EXPECT_EQ(LocalizationText::TryParse(c.content, c.format, "Russian"), nullptr);
        EXPECT_EQ(CountLog(c.reason), 1);
    }
    EXPECT_EQ(LocalizationText::TryParse("{\"data\": []}", TextFormat::none), nullptr);
}

// Each fault names the file and, for text that does not parse, the line and column.
TEST_F(TextTableTest, ErrorsNameTheFileAndThePlace) {
    struct Case {
        std::string content;
        TextFormat format;
        // Expected text after the prefix. A case may stop early, as the unfinished XML one does
        // after line number 2, leaving the column open.
        std::string error;
    };
    const std::string prefix = "ZUV Localization \u25BA Text table ";
    for (const Case& c : {
             Case{"{\"data\": [\n  {\"key\": \"a\", \"text\": \"b\"}", TextFormat::JsonSingleRoot,
                  "(JSON) not read: Texts/TextRussian:2:28: syntax error while parsing array - unexpected end of "
                  "input; expected ']'"},
             Case{"{\"data\": [\n {\"key\": \"a\" \"text\": 1}]}", TextFormat::JsonSingleRoot,
                  "(JSON) not read: Texts/TextRussian:2:19: syntax error while parsing object - unexpected string "
                  "literal; expected '}'"},
             Case{std::string("{\"data\": []}\0x", 14), TextFormat::JsonSingleRoot,
                  "(JSON) not read: Texts/TextRussian:1:13: syntax error - NUL byte outside a string"},
             Case{"<LocalizationText>\n<data><String key='a'", TextFormat::XmlSingleRoot,
                  "(XML) not read: Texts/TextRussian:2:"},
             Case{"{\"entries\": []}", TextFormat::JsonSingleRoot, "(JSON) not read: Texts/TextRussian: no \"data\""},
             Case{"", TextFormat::JsonSingleRoot, "(JSON) not read: Texts/TextRussian: the file is empty"},
             Case{"\xEF\xBB\xBF \r\n", TextFormat::XmlSingleRoot,
                  "(XML) not read: Texts/TextRussian: the file is empty"},
             Case{"\n", TextFormat::Obsolete, "(CSV) not read: Texts/TextRussian: the file is empty"},
         }) {
        SCOPED_TRACE(c.content);
        ClearLog();
        EXPECT_EQ(LocalizationText::TryParse(c.content, c.format, "Russian", "Texts/TextRussian"), nullptr);
        EXPECT_EQ(CountLog(prefix + c.error), 1) << ::testing::PrintToString(LogLines());
    }
}

// A byte order mark is read past, as the content reader reads past one.
TEST_F(TextTableTest, AByteOrderMarkIsAccepted) {
    const std::string bom = "\xEF\xBB\xBF";
    // In the comma-separated case a mark that was kept would become part of the first column name,
    // Keys.
    for (const auto& [content, format] : std::vector<std::pair<std::string, TextFormat>>{
             {bom + R"({"data": [{"key": "play", "text": "Play"}]})", TextFormat::JsonSingleRoot},
             {bom + R"(<LocalizationText><data><String key="play" text="Play"/></data></LocalizationText>)",
              TextFormat::XmlSingleRoot},
             {bom + "Keys,Russian\nplay,Play", TextFormat::Obsolete}}) {
        SCOPED_TRACE(content);
        const auto table = LocalizationText::TryParse(content, format, "Russian");
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->Find("play"), nullptr);
        EXPECT_EQ(*table->Find("play"), "Play");
    }
}

TEST_F(TextTableTest, EmptyDataIsATableWithoutEntries) {
    // An empty list is a valid table, unlike a missing one, which gives null. For XML an empty
    // data element inside the root is enough.
    const auto json = LocalizationText::TryParse(R"({"data": []})", TextFormat::JsonSingleRoot);
    const auto xml =
        LocalizationText::TryParse("<LocalizationText><data/></LocalizationText>", TextFormat::XmlSingleRoot);
    ASSERT_TRUE(json && xml);
    EXPECT_TRUE(json->data().empty());
    EXPECT_TRUE(xml->data().empty());
}

}  // namespace
