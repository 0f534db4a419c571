// Programs the editor starts through the program-start seam: the mail program for Send
// and the planner for Launch Wizard.
#include <cstdlib>
#include <filesystem>

#include "command_ids.h"
#include "config_bar.h"
#include "editor_fixture.h"
#include "platform/companion_program.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "quillet/support_mail.h"

namespace quillet::testing {
namespace {

using platform::ProgramStartAnswer;
using platform::ProgramStartRecorder;

// The desktop's mail program stands in a folder of the test's own on the PATH; starts
// of it are answered by a recorder.
class SendTest : public EditorTest {
protected:
    // PATH is kept before the test replaces it, because setenv changes the whole process and later
    // tests need the old value back. The script gets owner_all so it can run, and PATH then holds
    // only its folder.
    SendTest() : keptPath_(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "") {
        env_.writeFile("desktop/bin/" + std::string(kMailProgram), "#!/bin/sh\nexit 0\n");
        std::filesystem::permissions(env_.root() / "desktop/bin" / kMailProgram, std::filesystem::perms::owner_all);
        SetPath((env_.root() / "desktop/bin").string());
    }
    // Puts back the PATH kept at construction, even after a test has moved it.
    ~SendTest() override { SetPath(keptPath_); }

    // The final 1 tells setenv to overwrite a value that is already set.
    static void SetPath(const std::string& path) { ::setenv("PATH", path.c_str(), 1); }
    // Points PATH at a folder that was never written, so the mail program cannot be found.
    void WithoutMailProgram() const { SetPath((env_.root() / "no/bin").string()); }
    // What the editor has written into the temporary folder.
    std::vector<std::filesystem::path> Temporaries() const {
        std::vector<std::filesystem::path> found;
        // The exists check is needed because recursive_directory_iterator throws on a missing
        // folder; a missing folder counts as empty.
        if (std::filesystem::exists(env_.tempDir()))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(env_.tempDir()))
                found.push_back(entry.path());
        return found;
    }

    // The file that the mail program was given, when it was given one.
    std::optional<std::filesystem::path> Attached(const ProgramStartRecorder& starts) const {
        // Exactly one start is expected. When there was none, the function returns nullopt instead
        // of reading front().
        EXPECT_EQ(starts.requests().size(), 1u);
        if (starts.requests().empty()) return std::nullopt;
        EXPECT_EQ(starts.requests().front().program, kMailProgram);
        const std::vector<std::string> arguments = platform::SplitCommandLine(starts.requests().front().arguments);
        // The first "--attach" followed by a value wins; a trailing "--attach" with no value
        // yields nullopt.
        for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
            if (arguments[i] == "--attach") return std::filesystem::path(arguments[i + 1]);
        return std::nullopt;
    }

private:
    std::string keptPath_;
};

TEST_F(SendTest, WithoutADocumentTheMessageGoesAlone) {
    ProgramStartRecorder starts;
    ASSERT_TRUE(Run(kCmdFileSendMail));
    EXPECT_EQ(Attached(starts), std::nullopt);
    EXPECT_TRUE(boxes_.texts().empty());
}

TEST_F(SendTest, ASavedDocumentGoesAsItsOwnFile) {
    Open(WriteSource("Adv/Flight.txt", "start:\r\n"));
    ProgramStartRecorder starts;
    ASSERT_TRUE(Run(kCmdFileSendMail));
    EXPECT_EQ(Attached(starts), env_.driveC() / "Adv/Flight.txt");
}

TEST_F(SendTest, ChangesNotSavedGoAsAPrivateCopyThatOutlivesTheHandOff) {
    CQuilletDoc& untitled = *app_.OnFileNew();
    TypeAtEnd(untitled, "typed");
    ProgramStartRecorder starts;
    ASSERT_TRUE(Run(kCmdFileSendMail));
    const auto copy = Attached(starts);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->filename(), "Quillet1.txt");
    // Pending Qt events run before the copy is read, so the copy must still be there afterwards.
    QCoreApplication::processEvents();
    EXPECT_EQ(platform::testing::TempEnvironment::readFile(*copy), "typed");
    EXPECT_TRUE(untitled.GetPathName().empty());
    EXPECT_TRUE(untitled.IsModified());

    CQuilletDoc& changed = Open(WriteSource("Adv/Flight.txt", "saved\r\n"));
    TypeAtEnd(changed, "typed");
    // Clearing the recorder lets Attached see only this second start.
    starts.clear();
    ASSERT_TRUE(Run(kCmdFileSendMail));
    const auto second = Attached(starts);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->filename(), "Flight.txt");
    // The copy of a named document goes into another folder under the same file name, and its
    // saved file is left untouched.
    EXPECT_NE(second->parent_path(), env_.driveC() / "Adv");
    EXPECT_EQ(platform::testing::TempEnvironment::readFile(*second), "saved\r\ntyped");
    EXPECT_EQ(ReadHost("Adv/Flight.txt"), "saved\r\n");
    EXPECT_EQ(changed.GetPathName(), "C:\\Adv\\Flight.txt");
    // The first copy still exists after the second send.
    EXPECT_TRUE(std::filesystem::exists(*copy));
}

// Without a mail program the command says so and changes nothing: no copy of a document
// with changes is written, and one written for a start that fails goes again.
TEST_F(SendTest, AMailProgramThatIsMissingOrFailsIsReported) {
    CQuilletDoc& untitled = *app_.OnFileNew();
    TypeAtEnd(untitled, "typed");
    // A snapshot of the temporary folder, compared after each failing start.
    const auto before = Temporaries();
    {
        WithoutMailProgram();
        ProgramStartRecorder starts;
        ASSERT_TRUE(Run(kCmdFileSendMail));
        // With no mail program on PATH, no start is asked for at all.
        EXPECT_TRUE(starts.requests().empty());
        EXPECT_EQ(Temporaries(), before);
    }
    SetPath((env_.root() / "desktop/bin").string());
    {
        // With a start answered {false, 0}, the start is still requested with an attachment, the
        // copy is gone afterwards, and the box is the unavailable message again.
        ProgramStartRecorder starts({ProgramStartAnswer{false, 0}});
        ASSERT_TRUE(Run(kCmdFileSendMail));
        EXPECT_TRUE(Attached(starts));
        EXPECT_EQ(Temporaries(), before);
    }
    ProgramStartRecorder starts({ProgramStartAnswer{true, 4}});
    ASSERT_TRUE(Run(kCmdFileSendMail));
    // Two unavailable messages, then the failed message for the answer {true, 4}, in that order.
    EXPECT_EQ(boxes_.texts(),
              (std::vector<std::string>{kMailUnavailableMessage, kMailUnavailableMessage, kMailFailedMessage}));
    EXPECT_TRUE(untitled.IsModified());
    EXPECT_TRUE(untitled.GetPathName().empty());
}

using LaunchWizardTest = EditorTest;

// The program comes from the planner's setting, and it is started with no arguments and shown.
TEST_F(LaunchWizardTest, ThePlannerIsStartedFromItsSetting) {
    ProgramStartRecorder starts;
    ASSERT_TRUE(Run(kCmdLaunchWizard));
    ASSERT_EQ(starts.requests().size(), 1u);
    EXPECT_EQ(starts.requests().front().program, "C:\\Quillet\\Trevalo.exe");
    EXPECT_EQ(starts.requests().front().arguments, "");
    EXPECT_EQ(starts.requests().front().show, platform::ShowMode::Shown);
    EXPECT_TRUE(boxes_.texts().empty());
}

TEST_F(LaunchWizardTest, AMissingOrFailingPlannerIsReported) {
    // The one recorded answer, {false, 0}, makes the first run show the start-failed box with its
    // caption.
    ProgramStartRecorder starts({ProgramStartAnswer{false, 0}});
    ASSERT_TRUE(Run(kCmdLaunchWizard));
    // A setting that points to a file that does not exist gives the missing message, and no start
    // is requested, so the count stays at 1.
    settings_.WriteString(trevalo::SettingId::MapWizard, "C:\\Nowhere\\Planner.exe");
    ASSERT_TRUE(Run(kCmdLaunchWizard));
    EXPECT_EQ(boxes_.texts(), (std::vector<std::string>{platform::kStartFailedMessage, kWizardMissingMessage}));
    EXPECT_EQ(boxes_.shown().front().caption, platform::kStartFailedCaption);
    EXPECT_EQ(starts.requests().size(), 1u);
}

}  // namespace
}  // namespace quillet::testing
