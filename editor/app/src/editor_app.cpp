/*
 * Runs the editor's application object. It owns the main frame, the Find dialog and the open
 * documents, and it builds a view and a child frame for each document. The frame asks back through
 * canClose before it closes and reports its end through onDestroyed, which drops the document and
 * clears the current document and view when they were that one's. Views set the current document
 * and view when they are activated. Paths are compared without regard to letter case, so one file
 * is never open in two windows. Teardown removes the frames before the documents they point at.
 */
#include "editor_app.h"

#include <QMdiArea>
#include <QPrinter>
#include <filesystem>

#include "child_frame.h"
#include "find_dlg.h"
#include "mail_hand_off.h"
#include "main_frame.h"
#include "platform/file_search.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "qtplatform/command_table.h"
#include "qtplatform/file_chooser.h"
#include "qtplatform/window_adapter.h"
#include "quillet_doc.h"
#include "quillet_view.h"
#include "shell/path_cleaning.h"
#include "shell/settings.h"
#include "source_edit.h"
#include "workstation_bar.h"

namespace quillet {
namespace {

// The class other programs of the suite find the editor's main window by.
constexpr const char* kMainWindowClass = "QuilletMainFrame";

// The comparison ignores letter case, so "C:\A.txt" and "c:\a.TXT" count as one file.
bool SamePath(const std::string& a, const std::string& b) { return platform::LowerCased(a) == platform::LowerCased(b); }

// A path that names a folder, or names nothing, is not a file.
bool IsFile(const std::string& path) {
    const auto found = platform::FindFile(path);
    return found && !found->isFolder;
}

// The error_code overload reports a failure as false rather than throwing.
bool IsFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(platform::HostPath(path), error);
}

}  // namespace

CEditorApp::CEditorApp() = default;

// The frames and their views go before the documents they show.
CEditorApp::~CEditorApp() {
    findDialog_.reset();
    mainFrame_.reset();
}

std::string CEditorApp::BaseDirectory() const {
    return trevalo::WithFinalBackslash(trevalo::Settings().ReadString(trevalo::SettingId::Directory));
}

bool CEditorApp::InitInstance(const QStringList& arguments) {
    platform::SetProgramTitle(kEditorTitle);
    recent_.Load();
    if (!CreateMainFrame()) return false;
    mainFrame_->showMaximized();
    // The window is registered under the class name only after it is shown maximized.
    qtplatform::RegisterMainWindow(mainFrame_.get(), kMainWindowClass);
    // The command list is loaded only after the main frame exists, so a warning about a damaged
    // file has a window behind it.
    LoadCommandList();
    if (!arguments.isEmpty()) {
        const std::string path = arguments.front().toStdString();
        // Only the first argument is used, and it is opened only when it names an existing file;
        // its folder becomes the start folder of Open.
        if (IsFile(path)) {
            lastFolder_ = platform::WindowsFolderPart(path);
            OpenDocumentFile(path);
        }
    }
    // The bars show the states of a document opened from the command line at once.
    qtplatform::UpdateCommandUI(mainFrame_.get());
    ShowTipAtStartup();
    return true;
}

// When the frame fails to create, it is dropped and no Find dialog or commands are set up.
bool CEditorApp::CreateMainFrame() {
    mainFrame_ = std::make_unique<CMainFrame>(*this);
    if (!mainFrame_->OnCreate()) {
        mainFrame_.reset();
        return false;
    }
    findDialog_ = std::make_unique<CFindDlg>(mainFrame_.get());
    BindCommands();
    UpdateRecentFileMenu();
    return true;
}

// The order matches the destructor's: the command list is closed first, and the frames go before
// the documents.
int CEditorApp::ExitInstance(int exitCode) {
    CloseCommandList();
    findDialog_.reset();
    mainFrame_.reset();
    documents_.clear();
    return exitCode;
}

bool CEditorApp::LoadCommandList() {
    const std::string base = BaseDirectory();
    // The directory is written back, with its final backslash, whether or not the load succeeds.
    const bool loaded = commands_.Load(base);
    trevalo::Settings().WriteString(trevalo::SettingId::Directory, base);
    // A file that loaded but had faulty lines gives only a notice; the load still counts as
    // successful.
    if (loaded && commands_.Fault().count > 0)
        platform::MessageBox(platform::Format(kCommandFileDamagedMessage, commands_.Path().c_str(),
                                              platform::LineFaultText(commands_.Fault()).c_str()),
                             {}, platform::MbIcon::Information);
    return loaded;
}

CQuilletDoc* CEditorApp::OnFileNew() { return AddDocument({}); }

CQuilletDoc* CEditorApp::OpenDocumentFile(const std::string& path) {
    // A document already open under the same path, compared ignoring case, is brought forward and
    // returned instead of being read a second time.
    for (const auto& document : documents_) {
        if (!SamePath(document->GetPathName(), path)) continue;
        if (CChildFrame* frame = FrameOf(*document)) mainFrame_->MdiArea()->setActiveSubWindow(frame);
        return document.get();
    }
    // Only a path that names an existing file is opened; otherwise nullptr is returned and nothing
    // is added.
    if (!IsFile(path)) return nullptr;
    CQuilletDoc* document = AddDocument(path);
    if (document != nullptr) AddRecentFile(path);
    return document;
}

CQuilletDoc* CEditorApp::AddDocument(const std::string& path) {
    // Untitled documents are numbered from one, so the first is "Quillet1" and the next
    // "Quillet2"; a document with a path is given an empty name here and is then read from its
    // file.
    auto owned = std::make_unique<CQuilletDoc>(path.empty() ? platform::Format("Quillet%d", ++untitledCount_) : "");
    CQuilletDoc* document = owned.get();
    documents_.push_back(std::move(owned));
    if (!path.empty()) document->OnOpenDocument(path);
    const bool autoTab = trevalo::Settings().IsSwitchOn(trevalo::SettingId::AutoTab);
    auto* view = new CQuilletView(*document, *this, autoTab);
    auto* frame = new CChildFrame(*document, view);
    // The lambdas keep the raw document pointer, which stays valid while documents_ owns it and
    // until OnFrameClosed removes it.
    frame->canClose = [this, document] { return SaveModified(*document); };
    frame->onDestroyed = [this, document] { OnFrameClosed(document); };
    mainFrame_->AddChildFrame(frame);
    // A view that fails its first update takes its frame with it, and the caller gets nullptr.
    if (!view->OnInitialUpdate()) {
        delete frame;
        return nullptr;
    }
    return document;
}

void CEditorApp::OnFrameClosed(CQuilletDoc* document) {
    // Clearing these first keeps CurrentDocument from pointing at the document that is about to be
    // destroyed.
    if (currentDocument_ == document) {
        currentDocument_ = nullptr;
        currentView_ = nullptr;
    }
    std::erase_if(documents_, [document](const auto& owned) { return owned.get() == document; });
}

CChildFrame* CEditorApp::FrameOf(const CQuilletDoc& document) const {
    // A document is matched by its address, not by its path, so an untitled document is found as
    // well.
    for (QMdiSubWindow* window : mainFrame_->MdiArea()->subWindowList()) {
        auto* frame = dynamic_cast<CChildFrame*>(window);
        if (frame != nullptr && &frame->Document() == &document) return frame;
    }
    return nullptr;
}

const CQuilletDoc* CEditorApp::OtherDocumentOf(const std::string& path, const CQuilletDoc& document) const {
    for (const auto& other : documents_)
        if (other.get() != &document && SamePath(other->GetPathName(), path)) return other.get();
    return nullptr;
}

void CEditorApp::OnFileOpen() {
    qtplatform::FileChooserRequest request;
    request.filter = kOpenFilter;
    // Open starts in the folder of the last opened file, else in the base directory.
    request.initialFolder = lastFolder_.empty() ? BaseDirectory() : lastFolder_;
    const qtplatform::ChosenPath chosen = qtplatform::ChooseFile(request, mainFrame_.get());
    if (!chosen) return;
    // The folder is remembered even when the file then fails to open.
    lastFolder_ = platform::WindowsFolderPart(*chosen);
    if (OpenDocumentFile(*chosen) == nullptr)
        platform::MessageBox(kCannotOpenDocumentMessage, {}, platform::MbIcon::Information);
}

bool CEditorApp::DoSave(CQuilletDoc& document, bool askForName) {
    std::string path = document.GetPathName();
    // An untitled document always gets the dialog, even for a plain Save.
    if (askForName || path.empty()) {
        qtplatform::FileChooserRequest request;
        request.mode = qtplatform::FileChooserMode::Save;
        request.filter = kOpenFilter;
        request.initialFolder = SaveFolderOf(document);
        // An untitled "Quillet1" is proposed as "Quillet1.txt"; a titled one keeps its own file
        // name.
        request.fileName = path.empty() ? document.FileTitle() + kDefaultExtension : platform::WindowsNamePart(path);
        // The chooser's default extension is ".txt" without its dot, that is "txt".
        request.defaultExtension = std::string(kDefaultExtension).substr(1);
        request.confirmOverwrite = true;
        const qtplatform::ChosenPath chosen = qtplatform::ChooseFile(request, mainFrame_.get());
        if (!chosen) return false;
        path = *chosen;
    }
    // Two windows on one file would each save their own text over the other's.
    if (OtherDocumentOf(path, document) != nullptr) {
        platform::MessageBox(platform::Format(kOpenElsewhereMessage, path.c_str()), {}, platform::MbIcon::Information);
        return false;
    }
    if (!document.OnSaveDocument(path)) return false;
    AddRecentFile(path);
    return true;
}

// A folder that is gone would leave the dialog in the program's own working folder.
std::string CEditorApp::SaveFolderOf(const CQuilletDoc& document) const {
    // An untitled document has no folder of its own, so the base directory is used.
    if (document.GetPathName().empty()) return BaseDirectory();
    const std::string folder = platform::WindowsFolderPart(document.GetPathName());
    return IsFolder(folder) ? folder : BaseDirectory();
}

void CEditorApp::AddRecentFile(const std::string& path) {
    recent_.Add(path);
    UpdateRecentFileMenu();
}

bool CEditorApp::SaveModified(CQuilletDoc& document) {
    // An unmodified document passes without asking.
    if (!document.IsModified()) return true;
    const std::string question = platform::Format(kSaveChangesQuestion, document.FileTitle().c_str());
    // Yes saves and passes only when the save works; No passes without saving; Cancel, or any
    // other answer, stops the close.
    switch (platform::MessageBox(question, {}, platform::MbIcon::Question, platform::MbButtons::YesNoCancel)) {
        case platform::MbResult::Yes:
            return DoSave(document, false);
        case platform::MbResult::No:
            return true;
        default:
            return false;
    }
}

// The loop stops at the first cancel, so the documents before it may already have been saved.
bool CEditorApp::SaveAllModified() {
    for (const auto& document : documents_)
        if (!SaveModified(*document)) return false;
    return true;
}

void CEditorApp::ShowStatus(const std::string& text) {
    // Views can report status before the main frame exists or after it is gone, so a missing frame
    // is checked for.
    if (mainFrame_) mainFrame_->SetMessageText(text);
}

void CEditorApp::StartLabelScan(CQuilletDoc& document) {
    if (mainFrame_) mainFrame_->StartLabelScan(document);
}

void CEditorApp::OnViewActivated(CQuilletView& view) {
    currentView_ = &view;
    currentDocument_ = &view.GetDocument();
    // Only a document with a path is added to the workstation bar; untitled ones are not listed.
    if (mainFrame_ && !currentDocument_->GetPathName().empty())
        mainFrame_->WorkstationBar().AddFile(currentDocument_->GetPathName(), true);
}

bool CEditorApp::RunFind(CQuilletView& view, const std::string& proposal) {
    // Each search runs over the whole text from its start, so it finds the first match and selects
    // it.
    return findDialog_->Run(proposal, [&view](const std::string& text, FindOptions options) {
        const std::string all = view.Text();
        const auto found = FindText(all, text, 0, options);
        if (found) view.SelectText(*found, *found + text.size());
        return found.has_value();
    });
}

}  // namespace quillet
