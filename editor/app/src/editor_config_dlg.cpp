/*
 * Edits the base directory, the paths of four companion programs, and automatic tabbing. One
 * static table of program rows drives both the grid layout and the data exchange, using a pointer
 * to member for each row. OnInitDialog loads the fields from the settings. Browse puts a chosen
 * file into one row without losing edits in the other fields. OnOK checks the directory, creating
 * it if the user agrees, and reloads the command list from whatever directory the settings then
 * hold. It then writes the other settings back.
 */
#include "editor_config_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor_app.h"
#include "platform/file_search.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "qtplatform/control_ids.h"
#include "qtplatform/dialog_buttons.h"
#include "qtplatform/file_chooser.h"
#include "qtplatform/static_text.h"
#include "quillet_view.h"
#include "shell/path_cleaning.h"
#include "shell/settings.h"

namespace quillet {
namespace {

using trevalo::SettingId;

}  // namespace

std::span<const CEditorConfigDlg::ProgramRow> CEditorConfigDlg::Programs() {
    // The table is static, so the references that the browse buttons capture stay valid for as
    // long as the dialog lives.
    static constexpr ProgramRow kPrograms[] = {
        {"Build Program", kCompiler, kBrowseCompiler,
         "Valid Compiler (Duze.exe)|Duze.exe|Valid Compiler (Duze32.exe)|Duze32.exe||", &CEditorConfigDlg::compiler_},
        {"Map Program", kPlanner, kBrowsePlanner, "Valid Wizard (Trevalo.exe)|Trevalo.exe||",
         &CEditorConfigDlg::planner_},
        {"Weather Program", kWeatherEditor, kBrowseWeatherEditor, "Valid Weather file(Wx.exe)|Wx.exe||",
         &CEditorConfigDlg::weatherEditor_},
        {"Editor Program", kEditor, kBrowseEditor, "Valid Editor App(Quillet.exe)|Quillet.exe||",
         &CEditorConfigDlg::editor_},
    };
    return kPrograms;
}

CEditorConfigDlg::CEditorConfigDlg(CEditorApp& app, QWidget* parent) : Dialog(parent), app_(app) {
    setWindowTitle(QStringLiteral("Configuration"));
    auto* grid = new QGridLayout;
    grid->addWidget(qtplatform::NewStaticText("APL Directory"), 0, 0);
    grid->addWidget(qtplatform::WithId(new QLineEdit, kDirectory), 0, 1);
    // Row zero holds the directory, so the four programs take rows one to four.
    int row = 1;
    for (const ProgramRow& program : Programs()) {
        grid->addWidget(qtplatform::NewStaticText(program.caption), row, 0);
        grid->addWidget(qtplatform::WithId(new QLineEdit, program.edit), row, 1);
        auto* browse = qtplatform::WithId(new QPushButton(QStringLiteral("...")), program.browse);
        connect(browse, &QPushButton::clicked, this, [this, &program] { Browse(program); });
        grid->addWidget(browse, row++, 2);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(qtplatform::WithId(new QCheckBox(QStringLiteral("&Automatic tabbing")), kAutoTab));
    layout->addWidget(qtplatform::DialogButtons(*this, QDialogButtonBox::Ok, {"&Done"}));
}

bool CEditorConfigDlg::OnInitDialog() {
    const trevalo::Settings settings;
    directory_ = settings.ReadString(SettingId::Directory);
    // The directory is written back exactly as it was read.
    settings.WriteString(SettingId::Directory, directory_);
    compiler_ = settings.ReadString(SettingId::AdventureBuild);
    planner_ = settings.ReadString(SettingId::MapWizard);
    weatherEditor_ = settings.ReadString(SettingId::Weather);
    editor_ = settings.ReadString(SettingId::Editor);
    autoTab_ = settings.IsSwitchOn(SettingId::AutoTab);
    return Dialog::OnInitDialog();
}

void CEditorConfigDlg::DoDataExchange(qtplatform::DataExchange& dx) {
    dx.Text(kDirectory, directory_);
    // Each row picks its own member; the Build Program row, for example, exchanges compiler_.
    for (const ProgramRow& program : Programs()) dx.Text(program.edit, this->*program.path);
    dx.Check(kAutoTab, autoTab_);
}

void CEditorConfigDlg::Browse(const ProgramRow& program) {
    qtplatform::FileChooserRequest request;
    request.filter = program.filter;
    const qtplatform::ChosenPath chosen = qtplatform::ChooseFile(request, this);
    // Reading the fields first keeps edits in the other fields, which the write-back that follows
    // would otherwise replace with the old values; when the read fails, the chosen file is
    // dropped.
    if (!chosen || !UpdateData(true)) return;
    this->*program.path = *chosen;
    UpdateData(false);
}

std::string CEditorConfigDlg::ApplyDirectory(std::string directory) {
    // Every return is either this normalised directory or an empty string when it is refused,
    // declined or cannot be made.
    directory = trevalo::WithFinalBackslash(std::move(directory));
    // Before the folder is looked at: looking makes a drive's folder.
    if (const std::optional<std::string> refusal = trevalo::BaseDirectoryRefusal(directory)) {
        platform::MessageBox(*refusal, {}, platform::MbIcon::Exclamation);
        return {};
    }
    // The folder is looked at, never written into: a user's files in it stay untouched.
    const auto found = platform::FindFile(directory);
    // An existing folder is taken without a question.
    if (found && found->isFolder) return directory;
    if (platform::MessageBox(kDirectoryMissingQuestion, {}, platform::MbIcon::Question, platform::MbButtons::YesNo) !=
        platform::MbResult::Yes)
        return {};
    if (!platform::CreateDirectory(directory)) {
        platform::MessageBox(kDirectoryNotCreatedMessage, {}, platform::MbIcon::Stop);
        return {};
    }
    return directory;
}

void CEditorConfigDlg::OnOK() {
    // Fields that do not read back keep the dialog open and leave the settings unchanged.
    if (!UpdateData(true)) return;
    const trevalo::Settings settings;
    // The list is closed before the directory can change and is then reloaded from the directory
    // setting, which stays the old one when the new directory was rejected.
    app_.CloseCommandList();
    const std::string directory = ApplyDirectory(directory_);
    if (!directory.empty()) settings.WriteString(SettingId::Directory, directory);
    app_.LoadCommandList();
    // Only the current view gets the new tabbing at once; views created later read the setting
    // when they are made.
    if (CQuilletView* view = app_.CurrentView()) view->SetAutoTab(autoTab_);
    settings.WriteSwitch(SettingId::AutoTab, autoTab_);
    settings.WriteString(SettingId::AdventureBuild, compiler_);
    settings.WriteString(SettingId::MapWizard, planner_);
    settings.WriteString(SettingId::Weather, weatherEditor_);
    settings.WriteString(SettingId::Editor, editor_);
    EndDialog(Accepted);
}

}  // namespace quillet
