/*
 * Decides whether a wizard title may become the adventure's folder name, and returns either a
 * refusal message or no value. TitleRefusal checks for an empty title and the length limit first.
 * It then runs the title through kFolderNameRules in order, and the first rule whose predicate
 * returns true decides the answer; that rule's reason is wrapped between the fixed intro and outro
 * texts. The predicates share the constant tables above them, and the reserved-name checks compare
 * in lower case, so changing a title's case never gets a reserved or suite name accepted.
 */
#include "generation/adventure_title.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/text.h"

namespace trevalo {
namespace {

// Each rule's reason goes between these two texts and supplies its own closing full stop.
constexpr const char* kFolderNameIntro = "The title cannot be used as the name of the adventure's folder:\n";
constexpr const char* kFolderNameOutro = "\nThe folder and the situation are named after the title.\n";

constexpr std::string_view kForbiddenCharacters = "\\/:*?\"<>|";
// Folders of the base directory that the suite itself uses.
constexpr std::array<std::string_view, 3> kSuiteFolders = {"wav", "sidstar", "map"};
// The stem is lower-cased before it is compared, so every entry here must stay in lower case.
constexpr std::array<std::string_view, 7> kDeviceNames = {"con", "prn", "aux", "nul", "conin$", "conout$", "clock$"};
// These match only as a three-letter prefix followed by exactly one character from kDeviceNumbers,
// so "com10" (a stem of five characters) is accepted.
constexpr std::array<std::string_view, 2> kNumberedDeviceNames = {"com", "lpt"};
// The ports' numbers: 0 to 9, and the superscripts one, two and three of the code page.
constexpr std::string_view kDeviceNumbers = "0123456789\xb9\xb2\xb3";

// The cast to unsigned char matters: if plain char is signed, bytes of 0x80 and above would be
// negative and would wrongly count as control characters.
bool HoldsForbiddenCharacter(const std::string& title) {
    return std::any_of(title.begin(), title.end(), [](char c) {
        return kForbiddenCharacters.find(c) != std::string_view::npos || static_cast<unsigned char>(c) < 0x20;
    });
}

// This calls back() without a guard, so it relies on TitleRefusal having refused the empty title
// first.
bool EndsInBlankOrDot(const std::string& title) { return title.back() == ' ' || title.back() == '.'; }

// The target system keeps these names for devices, with any extension and blanks before it.
bool IsDeviceName(const std::string& title) {
    // Everything from the first dot on is dropped, and the next line trims trailing blanks. For
    // example, "nul .txt" becomes "nul " and then "nul". For an all-blank stem, npos + 1 wraps to
    // 0, so the stem becomes empty.
    std::string stem = platform::LowerCased(title.substr(0, title.find('.')));
    stem.erase(stem.find_last_not_of(' ') + 1);
    if (std::find(kDeviceNames.begin(), kDeviceNames.end(), stem) != kDeviceNames.end()) return true;
    // Example: for "Com1" the stem is "com1", which has four characters; '1' is in kDeviceNumbers
    // and "com" is listed, so the title is refused.
    return stem.size() == 4 && kDeviceNumbers.find(stem[3]) != std::string_view::npos &&
           std::find(kNumberedDeviceNames.begin(), kNumberedDeviceNames.end(), stem.substr(0, 3)) !=
               kNumberedDeviceNames.end();
}

// Only the whole title is compared, so "Wave" passes while "WAV" is refused.
bool IsSuiteFolder(const std::string& title) {
    const std::string lowered = platform::LowerCased(title);
    return std::find(kSuiteFolders.begin(), kSuiteFolders.end(), lowered) != kSuiteFolders.end();
}

// The predicate returns true when the title breaks the rule; reason is the sentence shown to the
// user for that rule.
struct TitleRule {
    bool (*breaks)(const std::string& title);
    const char* reason;
};

// The order decides which reason is reported when a title breaks several rules. For example,
// "CON." is reported for its final dot, not as a device name.
constexpr TitleRule kFolderNameRules[] = {
    {HoldsForbiddenCharacter, "it may not hold any of the characters \\ / : * ? \" < > | or a control character."},
    {EndsInBlankOrDot, "it may not end with a blank or a dot (\".\" and \"..\" name folders that exist)."},
    {IsDeviceName,
     "it may not be a name kept for a device: CON, PRN, AUX, NUL, CONIN$, CONOUT$, CLOCK$, COM0 to COM9 or LPT0 "
     "to LPT9 (also with \xb9, \xb2 or \xb3)."},
    {IsSuiteFolder, "\"Wav\", \"SidStar\" and \"Map\" are folders of the suite's own files."},
};

}  // namespace

std::optional<std::string> TitleRefusal(const std::string& title) {
    if (title.empty()) return kTitleMissingMessage;
    // A title of exactly kMaxTitleLength characters is still accepted; one character more is
    // refused.
    if (title.size() > static_cast<size_t>(kMaxTitleLength)) return kTitleTooLongMessage;
    for (const TitleRule& rule : kFolderNameRules) {
        if (rule.breaks(title)) return std::string(kFolderNameIntro) + rule.reason + kFolderNameOutro;
    }
    return std::nullopt;
}

}  // namespace trevalo
