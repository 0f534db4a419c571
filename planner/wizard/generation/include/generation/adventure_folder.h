// The folder step of Create adventure: the adventure's folder, named after its title in
// the base directory, made new or (once the user agrees) used again. Before any file is
// written, every file that the road would replace or delete is checked. The files an
// earlier build made there stay until this build has written its own: those it does not
// write again are removed then, the source excepted; other files of the folder are kept.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fileproblem/file_problem.h"
#include "platform/file_identity.h"

namespace trevalo {

// The files of one adventure: <base>\<title>\<title>.<extension>.
class AdventureFiles {
public:
    AdventureFiles(const std::string& baseDirectory, const std::string& title)
        : folder_(baseDirectory + title + "\\"), title_(title) {}

    const std::string& Folder() const { return folder_; }  // with its final backslash
    const std::string& Title() const { return title_; }
    std::string File(const char* extension) const { return folder_ + title_ + extension; }
    // The names of every file that Create adventure makes in the folder.
    std::vector<std::string> MadeNames() const;

private:
    std::string folder_;
    std::string title_;
};

// The question before an existing folder is used again: it names the folder and says
// what is written again.
std::string ReplaceFolderQuestion(const AdventureFiles& files);
// The unknown-error message for the system error number of a failed folder.
std::string FolderNotMadeMessage(int errorNumber);
// A file, not a folder, has the adventure folder's name.
std::string FileInTheWayMessage(const std::string& folder);

// The files an earlier build made in the adventure's folder (the source excepted), as
// they were before this build began.
class EarlierBuild {
public:
    explicit EarlierBuild(const AdventureFiles& files);

    // Removes those this build has not written again, but the ones whose extension is
    // spared (".adv" while the compile is still to come).
    void RemoveUnmade(std::initializer_list<std::string_view> spared = {});

private:
    std::vector<std::pair<std::string, platform::FileIdentity>> files_;
};

struct AdventureFolder {
    AdventureFiles files;
    EarlierBuild earlier;
};

// Makes the adventure's folder for a title that keeps the title rules (adventure_title.h)
// or, once the user agrees, uses the existing one. alsoReplaced names the files outside
// the folder that the road will replace later (the install step's copies): when any
// file cannot be replaced, nothing is touched. None when the user keeps the existing
// folder or it cannot be made or used (its message shown).
std::optional<AdventureFolder> MakeAdventureFolder(const AdventureFiles& files,
                                                   const std::vector<std::string>& alsoReplaced);
// Copies the suite's default picture, flight and briefing files into the folder; those
// not copied, each "<file> to <folder> (<why>)".
std::vector<std::string> CopyDefaultFiles(const std::string& baseDirectory, const AdventureFiles& files);

}  // namespace trevalo
