/*
 * Makes the toolbar that runs the compile and the map wizard. Create adds the bar's buttons and
 * binds the commands. OnCompile needs a current document saved under a path; an untitled one is
 * first saved to a free Build file. It then checks that the source file and the configured
 * compiler exist, saves again, and empties the build bar and the error index. Next it runs the
 * build under a wait cursor and turns each failure into a message. Only a build without failure
 * fills the build bar, tagged with the source path.
 */
#include "config_bar.h"

#include "build_bar.h"
#include "command_ids.h"
#include "editor_app.h"
#include "editor_commands.h"
#include "main_frame.h"
#include "platform/companion_program.h"
#include "platform/file_search.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "qtplatform/command_table.h"
#include "qtplatform/feedback.h"
#include "quillet/adventure_build.h"
#include "quillet_doc.h"
#include "shell/settings.h"

namespace quillet {

CConfigBar::CConfigBar(CMainFrame& frame, CEditorApp& app)
    : QToolBar(QStringLiteral("Config Bar"), &frame), frame_(frame), app_(app) {
    setObjectName(QStringLiteral("configBar"));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

bool CConfigBar::Create() {
    // When the buttons cannot be added, no commands are bound and creation fails.
    if (!qtplatform::AddToolbarButtons(*this, frame_, ConfigBarButtons())) return false;
    // The toolbar's compile button and the menu's compile item run the same handler.
    for (int id : {kCmdCompile, kCmdCompileMenu}) qtplatform::BindCommand(&frame_, id, [this] { OnCompile(); });
    qtplatform::BindCommand(&frame_, kCmdLaunchWizard, [this] { OnLaunchWizard(); });
    return true;
}

bool CConfigBar::SaveForBuild() {
    CQuilletDoc& document = *app_.CurrentDocument();
    // A titled document is not saved here; OnCompile saves it at its own path after the checks.
    if (!document.GetPathName().empty()) return true;
    // An untitled document takes the first Build<n>.txt of the base directory that no file has.
    const std::string path = FreeBuildSourcePath(app_.BaseDirectory());
    if (document.OnSaveDocument(path, false)) {
        app_.AddRecentFile(path);
        return true;
    }
    // A failed save shows its own message, so OnCompile returns without a second one.
    platform::MessageBox(kBuildSaveFailedMessage, {}, platform::MbIcon::Stop);
    return false;
}

void CConfigBar::OnCompile() {
    const std::string compiler = trevalo::Settings().ReadString(trevalo::SettingId::AdventureBuild);
    CQuilletDoc* document = app_.CurrentDocument();
    // The compiler setting is read at each compile, so a change made in Configuration applies to
    // the next build.
    if (document == nullptr || !SaveForBuild()) return;
    const std::string path = document->GetPathName();
    if (!platform::FileExists(path)) {
        platform::MessageBox(kBuildSourceMissingMessage, {}, platform::MbIcon::Stop);
        return;
    }
    if (!platform::ResolveProgram(compiler)) {
        platform::MessageBox(kBuildCompilerMissingMessage, {}, platform::MbIcon::Stop);
        return;
    }
    // A failed save stops the compile before the old list is cleared.
    if (!document->OnSaveDocument(path)) return;
    // The last build's list goes before this one runs, whether or not it gives a list.
    frame_.BuildBar().ClearList();
    // Zero puts error stepping back at the first line of the list that follows.
    frame_.SetErrorIndex(0);
    // The wait cursor lasts until the function returns, so it covers the whole build.
    const qtplatform::WaitCursor wait;
    const BuildOutcome outcome = BuildAdventure(compiler, path, document->FileTitle());
    // Each failure returns before ShowList, so the build bar stays empty after a failed run.
    switch (outcome.failure) {
        case BuildFailure::NoWorkCopy:
            platform::MessageBox(kBuildSourceMissingMessage, {}, platform::MbIcon::Stop);
            return;
        case BuildFailure::CompilerNotStarted:
            platform::MessageBox(kBuildCompilerMissingMessage, {}, platform::MbIcon::Stop);
            return;
        case BuildFailure::CompilerDidNotRun:
            platform::MessageBox(platform::Format(kBuildCompilerDidNotRunMessage, compiler.c_str()), {},
                                 platform::MbIcon::Stop);
            return;
        case BuildFailure::None:
            break;
    }
    // The source path goes with the lines, so stepping through errors can find this document
    // later.
    frame_.BuildBar().ShowList(outcome.listing.lines, path);
}

void CConfigBar::OnLaunchWizard() {
    platform::StartOrBringToFront(planner_, trevalo::Settings().ReadString(trevalo::SettingId::MapWizard),
                                  kWizardMissingMessage);
}

}  // namespace quillet
