/*
 * Hands a document to the mail program as an attachment and watches the processes it started. A
 * saved, unmodified document is sent as its own file. Any other document's text is first written
 * to a copy in a private folder, which is made at the first such send. A start that fails removes
 * the copy again, or the folder when this send made it. A timer polls while any mail process runs,
 * removing the processes that have ended and reporting the ones that exit with a nonzero code.
 */
#include "mail_hand_off.h"

#include "editor_app.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "qtplatform/feedback.h"
#include "quillet/source_file.h"
#include "quillet/support_mail.h"
#include "quillet_doc.h"
#include "quillet_view.h"

namespace quillet {
namespace {

constexpr int kPollMs = 250;
constexpr const char* kCopiesPrefix = "QuilletMail";

}  // namespace

MailHandOff::MailHandOff() {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, [this] { CheckEnded(); });
}

std::optional<std::string> MailHandOff::Attachment(const CQuilletDoc& document) {
    const std::string& path = document.GetPathName();
    // The file on disk already matches the text here, so no copy is needed.
    if (!path.empty() && !document.IsModified()) return path;
    if (!copies_) copies_ = std::make_unique<PrivateFolder>(kCopiesPrefix);
    const std::string copy = copies_->File(AttachmentName(path, document.FileTitle(), kDefaultExtension));
    // A document without a view is written as empty text.
    const std::string text = document.View() != nullptr ? document.View()->Text() : std::string();
    if (!copies_->Made() || !WriteSourceText(copy, text)) {
        platform::MessageBox(platform::Format(kSaveFailedMessage, copy.c_str()), {}, platform::MbIcon::Stop);
        return std::nullopt;
    }
    return copy;
}

bool MailHandOff::Send(const CQuilletDoc* document) {
    const qtplatform::WaitCursor wait;
    // Looked for before anything is written: without it the command changes nothing.
    if (!platform::ResolveProgram(kMailProgram)) {
        platform::MessageBox(kMailUnavailableMessage, {}, platform::MbIcon::Stop);
        return false;
    }
    // Tells ForgetCopy whether this send made the private folder.
    const bool hadCopies = copies_ != nullptr;
    std::optional<std::string> attachment;
    if (document != nullptr) {
        attachment = Attachment(*document);
        // When no copy can be written, nothing is started.
        if (!attachment) return false;
    }
    platform::Process& mail = running_.emplace_back();
    if (!mail.Start(kMailProgram, MailProgramArguments(attachment))) {
        running_.pop_back();
        // The attachment is removed only when the mail program could not start.
        ForgetCopy(attachment, hadCopies);
        platform::MessageBox(kMailUnavailableMessage, {}, platform::MbIcon::Stop);
        return false;
    }
    // The first check runs at once, so a process that has already ended is handled and the timer
    // is started only when one is still running.
    CheckEnded();
    return true;
}

void MailHandOff::ForgetCopy(const std::optional<std::string>& attachment, bool hadCopies) {
    // Only paths inside the private folder are touched, so a document's own file is never deleted.
    if (!attachment || !copies_ || !attachment->starts_with(copies_->Path())) return;
    if (hadCopies)
        platform::DeleteFile(*attachment);
    else
        copies_.reset();
}

void MailHandOff::CheckEnded() {
    for (auto it = running_.begin(); it != running_.end();) {
        if (it->IsRunning()) {
            ++it;
            continue;
        }
        // A process with no exit code counts as zero and is removed without a message.
        if (it->ExitCode().value_or(0) != 0) platform::MessageBox(kMailFailedMessage, {}, platform::MbIcon::Stop);
        it = running_.erase(it);
    }
    if (running_.empty())
        poll_.stop();
    else if (!poll_.isActive())
        poll_.start();
}

}  // namespace quillet
