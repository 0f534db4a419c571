/*
 * Fills the base directory's databases either by scanning simulator scenery files or by re-sorting
 * the existing files, always on the sheet's shared job. OnInitDialog loads LoadReg from
 * Icarune.dll and uses it to find the two simulator folders. OnCreateDb starts a scan or a merge
 * on job_, and a timer polls the job's progress into the counters, bar and texts. Once WorkDone
 * reports the worker has returned, TakeResult acts on the report. A found scan gets a question and
 * then a second job that writes it; a merge's database replaces the shared one. scanReport_ and
 * mergeReport_ are written by the worker lambdas and are read on this side only after the worker
 * has returned.
 */
#include "gathrelapp/files_page.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gathrel/replace_question.h"
#include "gathrel/scenery_files.h"
#include "gathrelapp/busy_message.h"
#include "icarune/icarune.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "qtplatform/control_ids.h"
#include "qtplatform/static_text.h"
#include "qtplatform/text.h"

namespace gathrelapp {

namespace {

// Version numbers handed to LoadReg, one per simulator folder it is asked for.
constexpr int kFs2000Version = 7;
constexpr int kFs2002Version = 8;
// Interval at which OnTick polls the running job.
constexpr int kTickMilliseconds = 100;

constexpr const char* kMissingIcarune =
    "A function in Icarune.dll, is missing \nMake sure you ahve the lattest files available\nThe system cannot "
    "continue without it";
constexpr const char* kNoSimulator =
    "FS2K or FS2K2 was not found on your system\nThe system will only look for '*.bgl' files on you cd-rom drive(s).";
constexpr const char* kNotAvailable = "This function is not available...";
constexpr const char* kFs2000Help =
    "Select if you would like the system to retrieve data from the FS2000 directory:\n%s";
constexpr const char* kFs2002Help =
    "Select if you would like the system to retrieve data from the FS2002 directory:\n%s";
constexpr const char* kLoadBglHelp =
    "Checked: reads the data from the various '*.bgl' files.\nUn-checked: Read created files and put them in country "
    "alphabetical order\nAlso makes it easier to use the file, (for manual editing of the files).\nCan take well over "
    "1 to 2 hours to complete";
constexpr const char* kCreateDbHelp =
    "Select to load data from all the '*.bgl' files in your system\n(Including your cd-rom), and create the files in "
    "the selected directory.";
constexpr const char* kLoadOneBglHelp = "Select to load data from 1 specific '*.bgl' file only\n";
constexpr const char* kHardDiskHelp = "Load form the FS Directory only.\nThe system will not look on the CD drive.";
constexpr const char* kCdHelp =
    "Load form the FS Directory and from the CD-rom.\nPlease ensure that the correct CD, (with '*.bgl' files), is in "
    "the drive.";

// Six zero-padded digits after the label. For example, Counter("Nav", 42) gives "Nav:000042",
// while a count of a million or more simply widens the text.
QString Counter(const char* label, std::size_t count) {
    return qtplatform::ToQString(platform::Format("%s:%06zu", label, count));
}

// Offered on the page, without an action.
QPushButton* DisabledButton(const char* caption, int id) {
    auto* button = qtplatform::WithId(new QPushButton(qtplatform::ToQString(caption)), id);
    button->setEnabled(false);
    return button;
}

// Right-aligned to three digits: 5 gives "  5%" and 100 gives "100%".
QString PercentText(int percent) { return qtplatform::ToQString(platform::Format("%3d%%", percent)); }

}  // namespace

// Keeps references to the sheet's database, paths and job. These are members declared before this
// page in the sheet, so they are destroyed after it. The constructor only builds and connects
// controls; the library load and folder lookup wait for OnInitDialog.
CGathrelFiles::CGathrelFiles(gathrel::BuilderDatabase& database, const gathrel::DatabasePaths& paths,
                             std::string baseDirectory, gathrel::BuilderJob& job)
    : PropertyPage("Files"),
      database_(database),
      paths_(paths),
      baseDirectory_(std::move(baseDirectory)),
      job_(job),
      createFilesIn_(qtplatform::WithId(new QLineEdit, kCreateFilesIn)),
      createDb_(qtplatform::WithId(new CHelpButton(QStringLiteral("C&reate Db")), kCreateDb)),
      loadOneBgl_(qtplatform::WithId(new CHelpButton(QStringLiteral("L&oad BGL")), kLoadOneBgl)),
      progress_(qtplatform::WithId(new QProgressBar, kProgress)),
      percent_(qtplatform::WithId(qtplatform::NewStaticText("0%"), kPercent)),
      status_(qtplatform::WithId(qtplatform::NewStaticText(""), kStatus)),
      help_(qtplatform::WithId(qtplatform::NewStaticText(""), kHelp)),
      navaidCount_(qtplatform::WithId(qtplatform::NewStaticText("Nav:000000"), kNavaidCount)),
      airportCount_(qtplatform::WithId(qtplatform::NewStaticText("Airp:000000"), kAirportCount)),
      fs2000_(qtplatform::WithId(new HelpRadioButton(QStringLiteral("FS2000")), kFs2000)),
      fs2002_(qtplatform::WithId(new HelpRadioButton(QStringLiteral("FS2002")), kFs2002)),
      loadBgl_(qtplatform::WithId(new HelpCheckBox(QStringLiteral("Load BGL")), kLoadBgl)),
      addToCurrent_(qtplatform::WithId(new HelpCheckBox(QStringLiteral("Add to current Nav")), kAddToCurrent)),
      hardDiskOnly_(qtplatform::WithId(new HelpRadioButton(QStringLiteral("Load From H/D")), kHardDiskOnly)),
      cdAndHardDisk_(qtplatform::WithId(new HelpRadioButton(QStringLiteral("Load From CD && H/D")), kCdAndHardDisk)) {
    // The target folder is only shown; it is filled with the base directory in OnInitDialog.
    createFilesIn_->setReadOnly(true);
    help_->setWordWrap(true);
    // Leaves room for about five lines of help or status text.
    help_->setMinimumHeight(help_->fontMetrics().height() * 5);
    progress_->setRange(0, 100);
    // The percentage is shown by percent_ beside the bar instead.
    progress_->setTextVisible(false);
    // A scan is the default for Create Db. Add to current is checked by hand because the toggled
    // signal is not connected yet, so OnLoadBglToggled does not run here.
    loadBgl_->setChecked(true);
    addToCurrent_->setChecked(true);
    // Two groups keep the simulator pair and the drive pair exclusive separately, although all
    // four buttons sit in one row.
    auto* simulators = new QButtonGroup(this);
    simulators->addButton(fs2000_);
    simulators->addButton(fs2002_);
    auto* drives = new QButtonGroup(this);
    drives->addButton(hardDiskOnly_);
    drives->addButton(cdAndHardDisk_);

    auto* layout = new QVBoxLayout(this);
    auto* simulator = new QGroupBox(QStringLiteral("Simulator"));
    auto* simulatorRow = new QHBoxLayout(simulator);
    // The casts give the initializer list a single element type.
    for (QRadioButton* choice : {static_cast<QRadioButton*>(fs2000_), static_cast<QRadioButton*>(fs2002_),
                                 static_cast<QRadioButton*>(hardDiskOnly_), static_cast<QRadioButton*>(cdAndHardDisk_)})
        simulatorRow->addWidget(choice);
    layout->addWidget(simulator);
    auto* options = new QHBoxLayout;
    options->addWidget(loadBgl_);
    options->addWidget(addToCurrent_);
    // Shown but never enabled, and no action is connected to them.
    options->addWidget(DisabledButton("&Add", kAdd));
    options->addWidget(DisabledButton("&Clear", kClear));
    options->addWidget(DisabledButton("Load from secial file(s)", kSpecialFiles));
    layout->addLayout(options);
    auto* target = new QHBoxLayout;
    target->addWidget(qtplatform::NewStaticText("Create files in..."));
    target->addWidget(createFilesIn_);
    target->addWidget(qtplatform::WithId(new QPushButton(QStringLiteral("...")), kBrowse));
    layout->addLayout(target);
    auto* actions = new QHBoxLayout;
    actions->addWidget(createDb_);
    actions->addWidget(loadOneBgl_);
    actions->addWidget(navaidCount_);
    actions->addWidget(airportCount_);
    layout->addLayout(actions);
    auto* bar = new QHBoxLayout;
    bar->addWidget(progress_);
    bar->addWidget(percent_);
    layout->addLayout(bar);
    layout->addWidget(status_);
    layout->addWidget(help_);

    connect(createDb_, &QPushButton::clicked, this, [this] { OnCreateDb(); });
    // Load BGL only reports that it is not available.
    connect(loadOneBgl_, &QPushButton::clicked, this, [] { platform::MessageBox(kNotAvailable); });
    connect(fs2000_, &QRadioButton::clicked, this, [this] { ChooseSimulator(true); });
    connect(fs2002_, &QRadioButton::clicked, this, [this] { ChooseSimulator(false); });
    connect(loadBgl_, &QCheckBox::toggled, this, [this](bool on) { OnLoadBglToggled(on); });
    // The timer runs only while a job is polled; it is started after each job start and stopped in
    // TakeResult and DropWork.
    connect(&timer_, &QTimer::timeout, this, [this] { OnTick(); });
}

// LoadReg is looked up only when this call loads the library. Without it the page still opens:
// SimulatorFolder then returns empty, so both simulator buttons end up disabled.
bool CGathrelFiles::OnInitDialog() {
    if (!icarune_.IsLoaded() && icarune_.Load("Icarune.dll") == platform::DynamicLibrary::LoadResult::Loaded) {
        loadReg_ = icarune_.Function<LoadRegFunction>("LoadReg");
    }
    // The missing function is reported here once. FindSimulators then skips its own notice, so the
    // user does not get two messages for one cause.
    if (loadReg_ == nullptr) platform::MessageBox(kMissingIcarune, "Missing DLL", platform::MbIcon::Information);
    percent_->setText(PercentText(0));
    ShowProgress(false);
    FindSimulators();
    // Scanning both the hard disk and the CD-ROM drives is the default.
    cdAndHardDisk_->setChecked(true);
    createFilesIn_->setText(qtplatform::ToQString(baseDirectory_));
    // Each control is linked to help_, so hovering over it shows its text there.
    loadBgl_->SetHelp(kLoadBglHelp, help_);
    createDb_->SetHelp(kCreateDbHelp, help_);
    loadOneBgl_->SetHelp(kLoadOneBglHelp, help_);
    hardDiskOnly_->SetHelp(kHardDiskHelp, help_);
    cdAndHardDisk_->SetHelp(kCdHelp, help_);
    addToCurrent_->SetHelp("But2", help_);
    return PropertyPage::OnInitDialog();
}

// Returns empty when LoadReg is missing or reports failure. Otherwise it returns the folder it
// wrote into the zeroed buffer.
std::string CGathrelFiles::SimulatorFolder(int version) const {
    if (loadReg_ == nullptr) return {};
    char folder[kIcaruneFolderSize] = {};
    return loadReg_(folder, version) ? std::string(folder) : std::string();
}

// FS2000 is preferred. With both folders found, FS2000 is checked and becomes sceneryFolder_.
// FS2002 is checked only when FS2000 is missing. With neither, both buttons are disabled, neither
// is checked, and sceneryFolder_ stays empty.
void CGathrelFiles::FindSimulators() {
    fs2000Folder_ = SimulatorFolder(kFs2000Version);
    fs2002Folder_ = SimulatorFolder(kFs2002Version);
    fs2000_->setEnabled(!fs2000Folder_.empty());
    fs2002_->setEnabled(!fs2002Folder_.empty());
    fs2000_->setChecked(!fs2000Folder_.empty());
    fs2002_->setChecked(fs2000Folder_.empty() && !fs2002Folder_.empty());
    sceneryFolder_ = !fs2000Folder_.empty() ? fs2000Folder_ : fs2002Folder_;
    fs2000_->SetHelp(platform::Format(kFs2000Help, fs2000Folder_.c_str()), help_);
    fs2002_->SetHelp(platform::Format(kFs2002Help, fs2002Folder_.c_str()), help_);
    // Only shown when LoadReg exists; without it OnInitDialog has already reported the missing
    // function.
    if (sceneryFolder_.empty() && loadReg_ != nullptr) {
        platform::MessageBox(kNoSimulator, "Cannot locate FS", platform::MbIcon::Information);
    }
}

// Asks LoadReg again instead of reusing the folder found at start. An empty answer keeps the
// previous sceneryFolder_ while the clicked button is still checked.
void CGathrelFiles::ChooseSimulator(bool fs2000) {
    const std::string folder = SimulatorFolder(fs2000 ? kFs2000Version : kFs2002Version);
    if (!folder.empty()) sceneryFolder_ = folder;
    (fs2000 ? fs2000_ : fs2002_)->setChecked(true);
}

// Add to current follows Load BGL: it is unchecked and greyed out when Load BGL is off, and
// checked and enabled again when Load BGL is turned back on.
void CGathrelFiles::OnLoadBglToggled(bool on) {
    addToCurrent_->setChecked(on);
    addToCurrent_->setEnabled(on);
}

// Nothing starts while the shared job is busy, whether the job was started here or is the write
// that follows a scan.
void CGathrelFiles::OnCreateDb() {
    if (RefusedWhileBusy(job_)) return;
    if (loadBgl_->isChecked()) {
        StartScan();
    } else {
        StartMerge();
    }
}

// The request is built on this side and captured by value, so changing the radio buttons or the
// simulator folder does not affect a scan already running.
void CGathrelFiles::StartScan() {
    gathrel::ScanRequest request{sceneryFolder_, {}, paths_};
    // "Load From H/D" leaves the CD-ROM drives out.
    if (cdAndHardDisk_->isChecked()) request.driveRoots = gathrel::CdRomDriveRoots();
    // Cleared before the start so that TakeResult never acts on an earlier run's report.
    scanReport_.reset();
    ShowProgress(true);
    job_.Start([this, request](gathrel::ScanProgress& progress) {
        gathrel::ScanReport report = gathrel::ScanForDatabases(request, progress);
        // Counted on the worker, and only when something was found; WriteOrKeepScan puts this
        // count in its question against the scan's counts.
        if (report.outcome == gathrel::ScanOutcome::Found)
            heldBeforeScan_ = gathrel::CountDatabaseRecords(request.targets);
        scanReport_ = std::move(report);
    });
    // Started after the job, so the first tick already sees that the job is running.
    timer_.start(kTickMilliseconds);
}

// The paths are copied into the lambda; the worker's result becomes mergeReport_, which TakeResult
// moves into database_.
void CGathrelFiles::StartMerge() {
    mergeReport_.reset();
    ShowProgress(true);
    job_.Start([this, paths = paths_](gathrel::ScanProgress& progress) {
        mergeReport_ = gathrel::RunListingsMerge(paths, progress);
    });
    timer_.start(kTickMilliseconds);
}

// The sheet's close box calls this after job_.Stop(). With the timer stopped, TakeResult cannot
// run. Dropping a found scan's report means none of its files get written.
void CGathrelFiles::DropWork() {
    timer_.stop();
    scanReport_.reset();
    mergeReport_.reset();
}

// OnTick overwrites help_ with the job's status, so the hover help in place when the work started
// is saved here and restored when the bar is hidden.
void CGathrelFiles::ShowProgress(bool shown) {
    if (shown) {
        helpBeforeWork_ = help_->text();
        progress_->setValue(0);
        percent_->setText(PercentText(0));
    } else {
        help_->setText(helpBeforeWork_);
    }
    progress_->setVisible(shown);
    percent_->setVisible(shown);
}

void CGathrelFiles::OnTick() {
    // Read first: the counters shown after the worker returned are its last ones.
    const bool done = job_.WorkDone();
    gathrel::ScanProgress& progress = job_.Progress();
    navaidCount_->setText(Counter("Nav", progress.Navaids()));
    airportCount_->setText(Counter("Airp", progress.Airports()));
    // The bar is clamped to 100, but the label beside it shows the raw percentage.
    progress_->setValue(std::min(progress.Percent(), 100));
    percent_->setText(PercentText(progress.Percent()));
    help_->setText(qtplatform::ToQString(progress.Status()));
    status_->setText(qtplatform::ToQString(progress.StatusLine()));
    // Acting only after the counters above are drawn means the final values stay on screen.
    if (done) TakeResult();
}

// A found scan goes to WriteOrKeepScan without calling Finish, so the job stays busy through the
// question and nothing else can start. Every other outcome ends the job, hides the bar and shows
// the report's message.
void CGathrelFiles::TakeResult() {
    timer_.stop();
    if (scanReport_ && scanReport_->outcome == gathrel::ScanOutcome::Found) {
        WriteOrKeepScan();
        return;
    }
    job_.Finish();
    ShowProgress(false);
    std::string message;
    if (scanReport_) {
        message = gathrel::ScanOutcomeMessage(*scanReport_);
        // Only a Written outcome moves the scan's records into the shared database; any other
        // outcome just shows its message.
        if (scanReport_->outcome == gathrel::ScanOutcome::Written) {
            gathrel::TakeScanResult(database_, std::move(scanReport_->result));
            status_->setText(QStringLiteral("Done"));
        }
        scanReport_.reset();
    } else if (mergeReport_) {
        message = mergeReport_->message;
        if (mergeReport_->merged) {
            database_ = std::move(mergeReport_->database);
            database_.unsaved = true;  // sorted: written when the builder closes
        }
        mergeReport_.reset();
    }
    // An empty message means no box is shown.
    if (!message.empty()) platform::MessageBox(message, {}, platform::MbIcon::Information);
}

// Asked while the job is still busy, so that nothing else starts meanwhile; the close
// box may drop the scan while the question is open.
void CGathrelFiles::WriteOrKeepScan() {
    const gathrel::ScanResult& scan = scanReport_->result;
    // Compares the record count held before the scan with the scan's counts, adding a notice about
    // files left unread. An empty question means no question is needed, and the scan is written.
    const std::string question = gathrel::ReplaceQuestion(
        heldBeforeScan_, gathrel::CountsOf(scan), gathrel::UnreadFilesNotice(scan.endedEarly, scan.heldNothing));
    const bool replace =
        question.empty() || platform::MessageBox(question, {}, platform::MbIcon::Question, platform::MbButtons::YesNo,
                                                 1) == platform::MbResult::Yes;
    // The question is over, so the job is ended before the close box's drop is checked or a write
    // job is started.
    job_.Finish();
    // The close box's DropWork may have reset the report while the question was open; in that case
    // nothing is written.
    if (!scanReport_) return;
    // Declining discards the scan and hides the bar, which restores the help text.
    if (!replace) {
        gathrel::DropScanResult(std::move(scanReport_->result));
        scanReport_.reset();
        ShowProgress(false);
        return;
    }
    // This job writes the scan. When it returns, the next OnTick calls TakeResult again with the
    // same scanReport_.
    job_.Start([this](gathrel::ScanProgress& progress) {
        // The scan's counters and full bar stay while its files are written.
        progress.SetCounts(scanReport_->result.navaidLines.size(), scanReport_->result.airportLines.size());
        // One of one keeps the bar full, at 100, throughout the write.
        progress.SetProgress(1, 1);
        gathrel::WriteScanReport(*scanReport_, paths_, progress);
    });
    timer_.start(kTickMilliseconds);
}

}  // namespace gathrelapp
