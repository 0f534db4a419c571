/*
 * Checks TitleRefusal against a table of titles, where each is either accepted or must give a
 * message containing a given piece of text. The accepted cases sit at the edges of the rules:
 * exactly 27 characters, names that only begin with a reserved word, "COM10" and "Clock". After
 * the table, the empty and 28-character titles are compared with the whole messages rather than a
 * piece.
 */
#include "generation/adventure_title.h"

#include <gtest/gtest.h>

namespace trevalo {
namespace {

TEST(AdventureTitle, TitlesThatNameAFolderOfTheirOwn) {
    const struct {
        const char* title;
        const char* rule;  // a piece of the message; null: accepted
    } cases[] = {
        {"Seattle Hop", nullptr},
        {"123456789012345678901234567", nullptr},  // 27 characters
        {"Con Air", nullptr},
        {"Wave", nullptr},
        {"", "You must enter the Title"},
        {"1234567890123456789012345678", "cannot be more than 27 characters"},
        {".", "end with a blank or a dot"},
        {"..", "end with a blank or a dot"},
        {"Trip.", "end with a blank or a dot"},
        {"Trip ", "end with a blank or a dot"},
        {"a\\b", "may not hold any of the characters"},
        {"a/b", "may not hold any of the characters"},
        {"C:x", "may not hold any of the characters"},
        {"Trip*", "may not hold any of the characters"},
        {"Trip?", "may not hold any of the characters"},
        {"a<b>c", "may not hold any of the characters"},
        {"tab\there", "may not hold any of the characters"},
        {"CON", "kept for a device"},
        {"nul.txt", "kept for a device"},
        {"Com1", "kept for a device"},
        {"LPT9", "kept for a device"},
        {"com0", "kept for a device"},
        {"LPT0.adv", "kept for a device"},
        {"COM\xb9", "kept for a device"},
        {"CONIN$", "kept for a device"},
        {"conout$", "kept for a device"},
        {"Clock$.txt", "kept for a device"},
        {"nul .txt", "kept for a device"},
        {"COM10", nullptr},
        {"Clock", nullptr},
        {"Wav", "folders of the suite's own files"},
        {"SIDSTAR", "folders of the suite's own files"},
        {"map", "folders of the suite's own files"},
    };
    for (const auto& test : cases) {
        const auto refusal = TitleRefusal(test.title);
        if (test.rule == nullptr) {
            // The streamed *refusal is evaluated only when the expectation fails, and that happens
            // only when refusal holds a value.
            EXPECT_FALSE(refusal.has_value()) << test.title << ": " << *refusal;
        } else {
            // ASSERT ends the test here, so the find below never reads an empty optional.
            ASSERT_TRUE(refusal.has_value()) << test.title;
            // Matching only a piece keeps the cases independent of the fixed intro and outro
            // texts.
            EXPECT_NE(refusal->find(test.rule), std::string::npos) << test.title << ": " << *refusal;
        }
    }
    EXPECT_EQ(TitleRefusal(""), kTitleMissingMessage);
    EXPECT_EQ(TitleRefusal(std::string(28, 'a')), kTitleTooLongMessage);
}

}  // namespace
}  // namespace trevalo
