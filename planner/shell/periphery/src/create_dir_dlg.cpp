/*
 * Creates one new folder, named by the user, inside the "flights" folder of the path that the
 * bound lookup function returns for kFs2002. Fs2002Folder returns an empty string when the
 * function is unbound or reports failure with zero. OnOK does nothing while the function is
 * unbound. It rejects the dialog on an empty name or when no folder is found. It keeps the dialog
 * open, after a message, when the folder cannot be made.
 */
#include "periphery/create_dir_dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "icarune/icarune.h"
#include "periphery/config_values.h"
#include "platform/file_search.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "qtplatform/control_ids.h"
#include "qtplatform/dialog_buttons.h"

namespace trevalo {
namespace {
constexpr int kFs2002 = 8;
}  // namespace

std::string Fs2002Folder(BoundFunction<LoadRegFunction>& loadReg) {
    LoadRegFunction* function = loadReg.Get();
    if (function == nullptr) return {};
    // Zeroed, so a buffer the call leaves untouched reads as an empty string.
    char folder[kIcaruneFolderSize] = {};
    return function(folder, kFs2002) != 0 ? std::string(folder) : std::string();
}

CCreateDirDlg::CCreateDirDlg(QWidget* parent) : Dialog(parent) {
    setWindowTitle(QStringLiteral("Create New Dir"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter new Directory name")));
    layout->addWidget(qtplatform::WithId(new QLineEdit, kName));
    layout->addWidget(
        qtplatform::DialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, {.ok = "&Create"}));
}

void CCreateDirDlg::DoDataExchange(qtplatform::DataExchange& dx) { dx.SingleByteText(kName, name_); }

void CCreateDirDlg::OnOK() {
    if (loadReg_.Get() == nullptr || !UpdateData(true)) return;
    // An empty name closes as a cancel, with no message.
    if (name_.empty()) return EndDialog(Rejected);
    const std::string fs2002 = Fs2002Folder(loadReg_);
    if (fs2002.empty()) {
        platform::MessageBox(kNoFs2002Message, kCannotCreateCaption, platform::MbIcon::Information);
        return EndDialog(Rejected);
    }
    // One new folder inside the flights folder, nowhere else.
    const std::string path = platform::JoinWindowsPath(fs2002, "flights\\" + name_);
    // The name is checked before the disk is touched. A folder that already exists counts as a
    // failure, and the dialog stays open so another name can be tried.
    if (!IsPlainFolderName(name_) || platform::FileExists(path) || !platform::CreateDirectory(path)) {
        platform::MessageBox(kCreateFolderFailedMessage, kCannotCreateCaption, platform::MbIcon::Information);
        return;
    }
    platform::MessageBox(kFolderCreatedMessage, kFolderCreatedCaption, platform::MbIcon::Information);
    // Accepted only after the folder has actually been created.
    EndDialog(Accepted);
}

}  // namespace trevalo
