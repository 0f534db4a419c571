/*
 * Checks the texts shown before a scan writes its databases. One test covers the question that
 * pairs each database holding records with its held and found counts. The other covers the notice
 * naming scenery files cut short or empty, shown alone and in front of the question. Each case
 * compares the whole string, so the wording, the singular and plural nouns, the line breaks and
 * the closing question must all match.
 */
#include "gathrel/replace_question.h"

#include <gtest/gtest.h>

namespace gathrel {
namespace {

struct QuestionCase {
    const char* what;
    DatabaseCounts held;
    DatabaseCounts found;
    const char* question;
};

TEST(ReplaceQuestion, NamesEachDatabaseThatHoldsRecordsWithBothCounts) {
    // Counts run in the order airports, navaids, ILS, countries. A zero held count drops that
    // database, so the first case expects an empty string whatever the scan found.
    const QuestionCase cases[] = {
        {"nothing held", {0, 0, 0, 0}, {4, 10, 1, 2}, ""},
        {"airports alone",
         {37649, 0, 0, 0},
         {4, 10, 1, 2},
         "Airport.nav holds 37649 airports; the scan found 4. Replace it?"},
        {"one of each word",
         {0, 1, 1, 0},
         {0, 0, 1, 0},
         "Navaids.nav holds 1 navaid; the scan found 0.\nIls.nav holds 1 ILS; the scan found 1.\nReplace them?"},
        {"all four",
         {37649, 9000, 300, 245},
         {4, 12, 1, 3},
         "Airport.nav holds 37649 airports; the scan found 4.\n"
         "Navaids.nav holds 9000 navaids; the scan found 12.\n"
         "Ils.nav holds 300 ILS; the scan found 1.\n"
         "Country.nav holds 245 countries; the scan found 3.\n"
         "Replace them?"},
        {"a country alone", {0, 0, 0, 1}, {4, 0, 0, 2}, "Country.nav holds 1 country; the scan found 2. Replace it?"},
    };
    for (const QuestionCase& c : cases) EXPECT_EQ(ReplaceQuestion(c.held, c.found), c.question) << c.what;
}

// Files a scan could not read whole come first, and ask on their own when nothing is held.
TEST(ReplaceQuestion, NamesTheFilesTheScanCouldNotReadWhole) {
    const std::vector<std::string> one = {"C:\\FS\\a.bgl"};
    std::vector<std::string> many;
    // Twelve names, two more than the notice lists, so its last row reads "and 2 more".
    for (int i = 0; i < 12; ++i) many.push_back("C:\\FS\\" + std::to_string(i) + ".bgl");
    struct NoticeCase {
        const char* what;
        std::vector<std::string> endedEarly, heldNothing;
        std::string notice;
    };
    const NoticeCase cases[] = {
        {"all read", {}, {}, ""},
        {"one cut", one, {}, "1 scenery file ended early; what stood before its end was read:\nC:\\FS\\a.bgl\n"},
        {"both", many, one,
         "12 scenery files ended early; what stood before their ends was read:\nC:\\FS\\0.bgl\nC:\\FS\\1.bgl\n"
         "C:\\FS\\2.bgl\nC:\\FS\\3.bgl\nC:\\FS\\4.bgl\nC:\\FS\\5.bgl\nC:\\FS\\6.bgl\nC:\\FS\\7.bgl\n"
         "C:\\FS\\8.bgl\nC:\\FS\\9.bgl\nand 2 more\n1 scenery file held nothing:\nC:\\FS\\a.bgl\n"},
    };
    for (const NoticeCase& c : cases) EXPECT_EQ(UnreadFilesNotice(c.endedEarly, c.heldNothing), c.notice) << c.what;

    // With nothing held, the notice comes before the plain write question. With airports held, it
    // comes before the replace question. A blank line separates the two in both cases.
    const std::string notice = UnreadFilesNotice({}, one);
    EXPECT_EQ(ReplaceQuestion({0, 0, 0, 0}, {4, 10, 1, 2}, notice),
              "1 scenery file held nothing:\nC:\\FS\\a.bgl\n\nWrite the databases?");
    EXPECT_EQ(ReplaceQuestion({37649, 0, 0, 0}, {4, 10, 1, 2}, notice),
              "1 scenery file held nothing:\nC:\\FS\\a.bgl\n\nAirport.nav holds 37649 airports; the scan found 4. "
              "Replace it?");
}

}  // namespace
}  // namespace gathrel
