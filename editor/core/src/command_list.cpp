/*
 * Keeps CmdFile.cmd's lines in memory as entries and writes changes back to the file. Load reads
 * the raw lines, records their fault with FindCommandFileFault, then hands them to SetEntries,
 * which also rebuilds names_, the set behind IsUpperCaseCommand. AddCommand and DeleteCommand
 * change a copy of the entries and pass it to Commit, so entries_ changes only after the file has
 * been written. FindCommand and LookupCommand compare whole 30-character name fields, while names_
 * holds the trimmed names.
 */
#include "quillet/command_list.h"

#include <utility>

#include "platform/file_search.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/text_file.h"

namespace quillet {

// "GOSUB" (5 characters) becomes 25 spaces plus "GOSUB", 30 characters in all; a name of 30 or
// more characters gets no padding and comes back unchanged.
std::string CommandField(std::string_view name) {
    std::string field;
    if (name.size() < kCommandNameWidth) field.assign(kCommandNameWidth - name.size(), ' ');
    field += name;
    return field;
}

// An entry shorter than 30 characters gives itself whole, so its name field is shorter than any
// field CommandField makes and FindCommand never matches it.
std::string_view EntryName(std::string_view entry) { return entry.substr(0, kCommandNameWidth); }

std::string_view EntryType(std::string_view entry) {
    // An entry of exactly 30 characters has an empty type, the same as a shorter one.
    return entry.size() > kCommandNameWidth ? entry.substr(kCommandNameWidth) : std::string_view();
}

// The checks run in order: bytes that are not text come first, a line of only spaces (or an empty
// one) is no fault, and then the field must be 30 characters long and not all blank; 30 spaces
// followed by "TYPE ONLY" fails that last check.
platform::LineFault FindCommandFileFault(const std::vector<std::string>& lines) {
    return platform::FindLineFault(lines, [](std::string_view line) -> const char* {
        if (!platform::IsTextLine(line)) return platform::kNotTextLine;
        if (line.find_first_not_of(' ') == std::string_view::npos) return nullptr;
        const std::string_view field = EntryName(line);
        if (field.size() < kCommandNameWidth || field.find_first_not_of(' ') == std::string_view::npos)
            return "is no command name right-aligned in 30 characters";
        return nullptr;
    });
}

CommandList::CommandList(std::vector<std::string> entries) { SetEntries(std::move(entries)); }

// Close comes first, so a load that fails leaves an empty list and no fault from an earlier file.
bool CommandList::Load(const std::string& baseDirectory) {
    Close();
    // The folder counts as missing only when a search of base\*.* finds nothing; only then is it
    // created.
    if (platform::FindFiles(platform::JoinWindowsPath(baseDirectory, "*.*")).empty() &&
        !platform::CreateDirectory(baseDirectory)) {
        platform::MessageBox(kCommandFolderErrorMessage, {}, platform::MbIcon::Stop);
        return false;
    }
    path_ = platform::JoinWindowsPath(baseDirectory, kCommandFileName);
    // A missing file is created empty, so a first Load gives an empty list rather than failing.
    if (!platform::FileExists(path_) && !platform::ReplaceFileBytes(path_, {})) return false;
    std::vector<std::string> entries;
    if (!platform::ReadLines(path_, entries)) return false;
    // The fault is taken from the lines as read, before SetEntries, and is kept until the next
    // Load or Close.
    fault_ = FindCommandFileFault(entries);
    SetEntries(std::move(entries));
    return true;
}

void CommandList::Close() {
    SetEntries({});
    fault_ = {};
}

bool CommandList::Save() { return Commit(entries_); }

// A failed write returns before entries_ is touched. After a write the file is read back so the
// entries match what it holds; if that read fails, the written entries are kept. A list built in
// memory has an empty path_, so its Save always fails.
bool CommandList::Commit(std::vector<std::string> entries) {
    if (path_.empty() || !platform::WriteLines(path_, entries)) return false;
    std::vector<std::string> reread;
    SetEntries(platform::ReadLines(path_, reread) ? std::move(reread) : std::move(entries));
    return true;
}

// Only a field of exactly 30 characters passes the comparison. "SHORT" pads to 25 spaces plus
// "SHORT", which differs from its 5-character field. Inner spaces stay, so "SET TIMER" is stored
// whole.
void CommandList::SetEntries(std::vector<std::string> entries) {
    entries_ = std::move(entries);
    names_.clear();
    for (const std::string& entry : entries_) {
        const std::string_view field = EntryName(entry);
        const std::size_t start = field.find_first_not_of(' ');
        if (start == std::string_view::npos) continue;
        const std::string_view name = field.substr(start);
        if (CommandField(name) == field) names_.emplace(name);
    }
}

std::string CommandList::GetCommand(std::size_t index) const {
    return index < entries_.size() ? entries_[index] : std::string();
}

// The name is padded but not upper-cased here. A name over 30 characters gives a field longer than
// any EntryName, so the result is -1.
int CommandList::FindCommand(std::string_view name) const {
    const std::string field = CommandField(name);
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (EntryName(entries_[i]) == field) return static_cast<int>(i);
    return -1;
}

std::string CommandList::LookupCommand(std::string_view word) const {
    const int index = FindCommand(platform::UpperCased(std::string(word)));
    return index < 0 ? std::string() : std::string(EntryName(entries_[static_cast<std::size_t>(index)]));
}

bool CommandList::IsUpperCaseCommand(std::string_view upperWord) const {
    return names_.find(upperWord) != names_.end();
}

// The name is upper-cased before the Exists test, so "gosub" finds "GOSUB" and nothing is added
// twice.
AddCommandResult CommandList::AddCommand(std::string_view name) {
    if (name.empty()) return AddCommandResult::Failed;
    const std::string upper = platform::UpperCased(std::string(name));
    if (FindCommand(upper) >= 0) return AddCommandResult::Exists;
    std::vector<std::string> entries = entries_;
    entries.push_back(CommandField(upper));
    return Commit(std::move(entries)) ? AddCommandResult::Added : AddCommandResult::Failed;
}

// The name is looked up as given, with no upper-casing. A whole 30-character field also works,
// because CommandField returns it unchanged.
DeleteCommandResult CommandList::DeleteCommand(std::string_view name) {
    const int index = name.empty() ? -1 : FindCommand(name);
    if (index < 0) return DeleteCommandResult::Failed;
    std::vector<std::string> entries = entries_;
    entries.erase(entries.begin() + index);
    // The check runs on a list held in memory, which is never saved. If a duplicate entry would
    // still carry the name, the delete is refused before anything is written.
    const CommandList after(entries);
    if (after.FindCommand(name) >= 0 || !Commit(std::move(entries))) return DeleteCommandResult::Failed;
    return DeleteCommandResult::Deleted;
}

}  // namespace quillet
