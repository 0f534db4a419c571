/*
 * Main window of the planner: an MDI area holds the child map frames, with a toolbar, a status
 * bar, a crash-handling menu and a wizard bar. Construction sets up only the MDI area. OnCreate
 * then registers the command specs, builds the bars and menus, and binds the handlers last,
 * because those handlers use toolBar_ and wizardBar_. The crash commands read and write the
 * emergency values of the wizard sheet, when there is one. The status panes show the cursor
 * position that SetCursorPosition passes in, and closing asks first whenever the wizard holds
 * changes that are not yet built.
 */
#include "shell/main_frame.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>

#include "periphery/config_dlg.h"
#include "planner_commands.h"
#include "platform/message_box.h"
#include "program_closing.h"
#include "qtplatform/control_ids.h"
#include "qtplatform/text.h"
#include "shell/child_frame.h"
#include "shell/command_ids.h"
#include "shell/compile_adventure.h"
#include "shell/status_panes.h"
#include "shell/trevalo_app.h"
#include "shell/trevalo_view.h"
#include "wizard/wizard_bar.h"

namespace trevalo {
namespace {

// Shown in the status bar when it has no other message.
constexpr const char* kIdleMessage = "Ready";
// Wide enough for "*Out of Map*" and the longest position text.
constexpr int kPositionPaneWidth = 96;
constexpr int kLockPaneWidth = 36;
// The lock panes only keep their places; they never show text.
constexpr int kLockPanes = 3;  // caps lock, num lock, scroll lock

}  // namespace

CMainFrame::CMainFrame() {
    setWindowTitle(kProgramTitle);
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setBackground(palette().dark());
    setCentralWidget(mdiArea_);
}

// Ends the program held in editor_ together with the frame.
CMainFrame::~CMainFrame() { CloseStartedProgram(editor_); }

bool CMainFrame::OnCreate() {
    // The commands have to exist before the toolbar buttons and the crash menu look them up by id.
    qtplatform::BuildCommands(this, PlannerCommands(), PlannerAccelerators());
    qtplatform::BuildCommands(this, NavaidPopupCommands(), {});
    // If either bar fails, OnCreate returns false and binds nothing.
    if (!CreateToolBar() || !CreateStatusBar()) return false;
    CreateCrashMenu();
    wizardBar_ = new CWizardBar(*this, kCmdViewWizardBar);
    // Bound last: several handlers dereference toolBar_ or wizardBar_, which exist only from this
    // point.
    BindFrameCommands();
    return true;
}

// Calls the free function with only the path, so its default time limit applies.
bool CMainFrame::CompileAdventure(std::string sourcePath) { return trevalo::CompileAdventure(sourcePath); }

void CMainFrame::CreateAdventure() { wizardBar_->CreateAdventure(); }

AdventureOpening CMainFrame::LoadAdventure(const std::string& adfPath) { return wizardBar_->LoadAdventure(adfPath); }

bool CMainFrame::CreateToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Toolbar"));
    if (toolBar_ == nullptr) return false;
    toolBar_->setObjectName(QStringLiteral("toolbar"));
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The result also depends on every toolbar button being added.
    return qtplatform::AddToolbarButtons(*toolBar_, *this, PlannerToolbar());
}

bool CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    if (bar == nullptr) return false;
    // Shown before the panes are added.
    bar->showMessage(kIdleMessage);
    longitudePane_ = qtplatform::WithId(new QLabel(bar), kPaneLongitude);
    latitudePane_ = qtplatform::WithId(new QLabel(bar), kPaneLatitude);
    for (QLabel* pane : {longitudePane_, latitudePane_}) {
        pane->setMinimumWidth(kPositionPaneWidth);
        pane->setAlignment(Qt::AlignCenter);
        bar->addPermanentWidget(pane);
    }
    // Qt reports no lock-key state, so the three lock panes keep their place but stay blank.
    for (int i = 0; i < kLockPanes; ++i) {
        auto* pane = new QLabel(bar);
        pane->setMinimumWidth(kLockPaneWidth);
        bar->addPermanentWidget(pane);
    }
    // Fills both position panes from the stored cursor fields straight away.
    OnUpdateLongitude();
    OnUpdateLatitude();
    return true;
}

void CMainFrame::CreateCrashMenu() {
    qtplatform::BuildCommands(this, CrashMenuCommands(), {});
    crashMenu_ = new QMenu(this);
    for (const qtplatform::CommandSpec& command : CrashMenuCommands()) {
        if (command.separatorBefore) crashMenu_->addSeparator();
        // The menu reuses the actions that BuildCommands made, so it shares their check and enable
        // state.
        crashMenu_->addAction(qtplatform::FindCommand(this, command.id));
    }
}

adf::EmergencyValues* CMainFrame::CrashValues() const {
    CWizardSheet* wizard = wizardBar_ != nullptr ? wizardBar_->WizardSheet() : nullptr;
    // Null when there is no wizard bar or no sheet; every crash command then does nothing and is
    // disabled.
    return wizard != nullptr ? &wizard->Values().emergency : nullptr;
}

void CMainFrame::BindCrashCommands() {
    using qtplatform::CommandUI;
    struct ModeCommand {
        int id;
        int mode;
    };
    constexpr ModeCommand kModes[] = {
        {kCmdIgnoreCrash, adf::kIgnoreCrash},
        {kCmdCrashDetectReset, adf::kDetectCrashAndReset},
        {kCmdCrashShowGraph, adf::kDetectCrashAndShowGraph},
    };
    for (const ModeCommand& command : kModes) {
        // Each handler captures its own mode, and its update ticks only the command that matches
        // crashMode, so the three act as one radio group.
        qtplatform::BindCommand(this, command.id, [this, mode = command.mode] {
            if (adf::EmergencyValues* values = CrashValues()) values->crashMode = mode;
        });
        qtplatform::BindCommandUpdate(this, command.id, [this, mode = command.mode](CommandUI& ui) {
            const adf::EmergencyValues* values = CrashValues();
            ui.Enable(values != nullptr);
            ui.SetCheck(values != nullptr && values->crashMode == mode);
        });
    }
    struct FlagCommand {
        int id;
        // A pointer to member lets one loop bind all three flags.
        int adf::EmergencyValues::*flag;
    };
    constexpr FlagCommand kFlags[] = {
        {kCmdStressDamage, &adf::EmergencyValues::stressDamage},
        {kCmdOffRunwayCrash, &adf::EmergencyValues::offRunwayCrash},
        {kCmdCollideScenery, &adf::EmergencyValues::collideWithScenery},
    };
    for (const FlagCommand& command : kFlags) {
        qtplatform::BindCommand(this, command.id, [this, flag = command.flag] {
            // Any nonzero value counts as set and becomes 0; a value of 0 becomes 1.
            if (adf::EmergencyValues* values = CrashValues()) values->*flag = values->*flag != 0 ? 0 : 1;
        });
        // While crashes are ignored the flags keep their ticks but cannot be changed.
        qtplatform::BindCommandUpdate(this, command.id, [this, flag = command.flag](CommandUI& ui) {
            const adf::EmergencyValues* values = CrashValues();
            ui.SetCheck(values != nullptr && values->*flag != 0);
            ui.Enable(values != nullptr && values->crashMode != adf::kIgnoreCrash);
        });
    }
}

void CMainFrame::BindFrameCommands() {
    using qtplatform::BindCommand;
    using qtplatform::BindCommandUpdate;
    using qtplatform::CommandUI;
    BindCrashCommands();
    // close() goes through closeEvent, so Exit also asks about unbuilt changes.
    BindCommand(this, kCmdAppExit, [this] { close(); });
    BindCommand(this, kCmdLaunchEditor, [this] { OnLaunchEditor(); });
    // isVisibleTo reports the toolbar's own state even while the frame itself is hidden.
    BindCommand(this, kCmdViewToolbar, [this] { toolBar_->setVisible(!toolBar_->isVisibleTo(this)); });
    BindCommandUpdate(this, kCmdViewToolbar, [this](CommandUI& ui) { ui.SetCheck(toolBar_->isVisibleTo(this)); });
    BindCommand(this, kCmdViewStatusBar, [this] { statusBar()->setVisible(!statusBar()->isVisibleTo(this)); });
    BindCommandUpdate(this, kCmdViewStatusBar, [this](CommandUI& ui) { ui.SetCheck(statusBar()->isVisibleTo(this)); });
    BindCommand(this, kCmdViewWizardBar, [this] { wizardBar_->setVisible(!wizardBar_->isVisibleTo(this)); });
    BindCommandUpdate(this, kCmdViewWizardBar, [this](CommandUI& ui) { ui.SetCheck(wizardBar_->isVisibleTo(this)); });
    // Ctrl-I reaches the configuration by the page-setup id.
    for (int id : {kCmdConfiguration, kCmdPageSetupChanged}) BindCommand(this, id, [this] { OnConfiguration(); });
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    CWizardSheet* wizard = wizardBar_ != nullptr ? wizardBar_->WizardSheet() : nullptr;
    // Only a Yes answer lets the window close; any other answer ignores the event and the window
    // stays open.
    if (wizard != nullptr && wizard->DiffersFromBuiltState() &&
        platform::MessageBox(kUnbuiltChangesQuestion, {}, platform::MbIcon::Question, platform::MbButtons::YesNo, 1) !=
            platform::MbResult::Yes) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::OnConfiguration() {
    CConfigDlg dialog(this);
    dialog.exec();
    // Repaints the active map so that changed settings show at once.
    if (CTrevaloView* view = GetActiveMapView()) view->viewport()->update();
}

void CMainFrame::AddChildFrame(CChildFrame* frame) {
    mdiArea_->addSubWindow(frame);
    // Every new child frame opens maximized inside the MDI area.
    frame->showMaximized();
}

CTrevaloView* CMainFrame::GetActiveMapView() const {
    // Falls back to the first child frame when no subwindow is active, and gives null only when
    // that one is not a CChildFrame or there is none.
    auto* frame = dynamic_cast<CChildFrame*>(mdiArea_->activeSubWindow());
    if (frame == nullptr && !mdiArea_->subWindowList().isEmpty())
        frame = dynamic_cast<CChildFrame*>(mdiArea_->subWindowList().front());
    return frame == nullptr ? nullptr : frame->View();
}

void CMainFrame::SetCursorPosition(std::int32_t longitude, std::int32_t latitude) {
    // Both fields are stored before either pane is refreshed, since each pane formats its own
    // field.
    cursorLongitude_ = longitude;
    cursorLatitude_ = latitude;
    OnUpdateLongitude();
    OnUpdateLatitude();
}

void CMainFrame::OnUpdateLongitude() {
    // Formats from the stored field, so a call before any cursor move shows that field's initial
    // value.
    longitudePane_->setText(qtplatform::ToQString(FormatLongitudePane(cursorLongitude_)));
}

void CMainFrame::OnUpdateLatitude() {
    latitudePane_->setText(qtplatform::ToQString(FormatLatitudePane(cursorLatitude_)));
}

}  // namespace trevalo
