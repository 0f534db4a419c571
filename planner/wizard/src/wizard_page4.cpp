/*
 * Edits the weather settings held in a shared adf::WeatherValues. In Basic mode the user picks
 * from grouped check boxes and sets a temperature and a day-time variation. In Advanced mode the
 * page either copies a chosen weather file or takes one made in an external weather editor.
 * kChoiceRows ties each check box to a WeatherValues member, and clicks run through Apply, which
 * saves the controls, changes the values, shows them again and greys out the controls of the mode
 * not in use. CreateWeatherFile, called from outside, writes the final weather file for a
 * definition file. The editor works on a scratch file in the base directory, which is seeded from
 * adventureWeather_ and deleted on destruction unless the editor changed it.
 */
#include "wizard/wizard_page4.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "flitmark/flitmark.h"
#include "platform/companion_program.h"
#include "platform/file_search.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/window_types.h"
#include "platform/windows.h"
#include "qtplatform/control_ids.h"
#include "qtplatform/file_chooser.h"
#include "qtplatform/property_sheet.h"
#include "qtplatform/text.h"
#include "shell/path_cleaning.h"
#include "shell/settings.h"
#include "weatherfile/weather_choice.h"

namespace trevalo {
namespace {

using W = adf::WeatherValues;
using Page = CWizardPage4;

// One Basic check box: its control id, its caption and the WeatherValues member it exchanges,
// given as a pointer to member.
struct ChoiceBox {
    int id;
    const char* caption;
    int W::*member;
};

// The Basic choices, a row per group.
const std::vector<std::vector<ChoiceBox>> kChoiceRows = {
    {{Page::kNoWind, "No Wind", &W::noWind}, {Page::kLightWind, "Light Wind", &W::lightWind}},
    {{Page::kNoRain, "No Rain", &W::noRain}, {Page::kLightRain, "Light Rain", &W::lightRain}},
    {{Page::kNoVisibility, "No Visibility", &W::noVisibility},
     {Page::kGoodVisibility, "Good Visibility", &W::goodVisibility},
     {Page::kAverageVisibility, "Average Visibility", &W::averageVisibility}},
    {{Page::kNoClouds, "No Clouds", &W::noClouds},
     {Page::kLightClouds, "Light Clouds", &W::lightClouds},
     {Page::kVeryCloudy, "Very Cloudy", &W::veryCloudy},
     {Page::kThunderstorm, "Thunderstorm", &W::thunderstorm}},
    {{Page::kNoTurbulence, "No Turbulences", &W::noTurbulence},
     {Page::kLightTurbulence, "Light Turbulences", &W::lightTurbulence},
     {Page::kHeavyTurbulence, "HeavyTurbulences", &W::heavyTurbulence}},
};

// Controls enabled only in Basic mode; the choice boxes are handled separately, from kChoiceRows.
constexpr int kBasicOnly[] = {Page::kBasicFrame, Page::kTemperature,    Page::kTemperatureLabel,
                              Page::kVariation,  Page::kVariationLabel, Page::kReset};
// Controls enabled only in Advanced mode; ApplyEnablingRule further limits the two buttons by
// createWeather and copyWeather.
constexpr int kAdvancedOnly[] = {Page::kAdvancedFrame, Page::kCreateWeatherButton, Page::kCopyWeatherButton,
                                 Page::kCopyChoice, Page::kCreateChoice};

// Two radio buttons for one switch. A checked radio button is unchecked only by checking
// its partner, so the one to check goes last.
void ExchangeRadioPair(qtplatform::DataExchange& dx, int firstId, int secondId, int& firstOn) {
    // For example, firstOn 1 gives first 1 and second 0, so the second button is cleared and then
    // the first is checked; with firstOn 0 the order is reversed.
    int first = firstOn != 0;
    int second = !first;
    if (first != 0) {
        dx.Check(secondId, second);
        dx.Check(firstId, first);
    } else {
        dx.Check(firstId, first);
        dx.Check(secondId, second);
    }
    // Only a save from the controls writes the result back.
    if (dx.saving()) firstOn = first;
}

QLineEdit* NumberEdit(int id) {
    auto* edit = qtplatform::WithId(new QLineEdit, id);
    // Wide enough for a minus sign and eight digits.
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-00000000")));
    return edit;
}

}  // namespace

CWizardPage4::CWizardPage4(adf::WeatherValues& values, const adf::PlaneValues& plane)
    : PropertyPage("Weather"), values_(values), plane_(plane) {
    auto* layout = new QVBoxLayout(this);
    // Basic and Advanced get their own parent widget, so their auto-exclusivity does not reach the
    // create and copy radio buttons.
    auto* modes = new QWidget;
    auto* modeRow = new QHBoxLayout(modes);
    auto* basic = qtplatform::WithId(new QRadioButton(QStringLiteral("Basic")), kBasic);
    auto* advanced = qtplatform::WithId(new QRadioButton(QStringLiteral("Advanced")), kAdvanced);
    modeRow->addWidget(basic);
    modeRow->addWidget(advanced);
    layout->addWidget(modes);

    auto* basicFrame = qtplatform::WithId(new QGroupBox(QStringLiteral("Basic weather")), kBasicFrame);
    auto* grid = new QGridLayout(basicFrame);
    // Two columns, so that the page fits the wizard bar; each group starts a row.
    int row = 0;
    for (const std::vector<ChoiceBox>& group : kChoiceRows) {
        int item = 0;
        for (const ChoiceBox& choice : group) {
            auto* box = qtplatform::WithId(new QCheckBox(QString::fromLatin1(choice.caption)), choice.id);
            // Items fill two columns. In a group of three at row r, items 0 and 1 go to (r,0) and
            // (r,1) and item 2 goes to (r+1,0); row then advances by (3+1)/2 = 2.
            grid->addWidget(box, row + item / 2, item % 2);
            ++item;
        }
        row += (item + 1) / 2;
    }
    grid->addWidget(qtplatform::WithId(new QLabel(QStringLiteral("Temperature")), kTemperatureLabel), row, 0);
    grid->addWidget(NumberEdit(kTemperature), row++, 1);
    grid->addWidget(qtplatform::WithId(new QLabel(QStringLiteral("Day time var")), kVariationLabel), row, 0);
    grid->addWidget(NumberEdit(kVariation), row++, 1);
    auto* reset = qtplatform::WithId(new QPushButton(QStringLiteral("Reset")), kReset);
    grid->addWidget(reset, row, 1);
    layout->addWidget(basicFrame);
    layout->addWidget(qtplatform::WithId(new QLabel, kBaseAltitude));

    auto* advancedFrame = qtplatform::WithId(new QGroupBox(QStringLiteral("Advanced weather")), kAdvancedFrame);
    auto* advancedGrid = new QGridLayout(advancedFrame);
    auto* createChoice = qtplatform::WithId(new QRadioButton, kCreateChoice);
    auto* copyChoice = qtplatform::WithId(new QRadioButton, kCopyChoice);
    auto* create = qtplatform::WithId(new QPushButton(QStringLiteral("&Create Weather")), kCreateWeatherButton);
    auto* copy = qtplatform::WithId(new QPushButton(QStringLiteral("&Copy Weather")), kCopyWeatherButton);
    advancedGrid->addWidget(createChoice, 0, 0);
    advancedGrid->addWidget(create, 0, 1);
    advancedGrid->addWidget(copyChoice, 1, 0);
    advancedGrid->addWidget(copy, 1, 1);
    advancedGrid->setColumnStretch(2, 1);
    layout->addWidget(advancedFrame);
    layout->addStretch(1);

    // The mode is changed through Apply, so the enabling rule runs again afterwards.
    connect(basic, &QRadioButton::clicked, this, [this] { Apply([this] { values_.mode = adf::kBasicWeatherMode; }); });
    connect(advanced, &QRadioButton::clicked, this,
            [this] { Apply([this] { values_.mode = adf::kAdvancedWeatherMode; }); });
    // Either wind box flips noWind and sets lightWind to its opposite, so from noWind 1 a click
    // gives noWind 0 and lightWind 1.
    for (int id : {kNoWind, kLightWind}) {
        connect(qtplatform::FindControl<QCheckBox>(this, id), &QCheckBox::clicked, this, [this] {
            values_.noWind = values_.noWind == 0;
            values_.lightWind = values_.noWind == 0;
            UpdateData(false);
        });
    }
    // Connects a button so that its click runs the given change inside Apply.
    const auto onClick = [this](int id, auto change) {
        connect(qtplatform::FindControl<QAbstractButton>(this, id), &QAbstractButton::clicked, this,
                [this, change] { Apply(change); });
    };
    onClick(kNoRain, [this] { ChooseNoRain(); });
    onClick(kLightRain, [this] {
        Choose({&W::noRain, &W::lightRain}, &W::lightRain);
        LightCloudsInsteadOfNone();
    });
    // Row 2 of kChoiceRows is the visibility group, so the ids and members come from the table by
    // position.
    for (const ChoiceBox& visibility : kChoiceRows[2])
        onClick(visibility.id, [this, member = visibility.member] {
            Choose({&W::noVisibility, &W::goodVisibility, &W::averageVisibility}, member);
        });
    onClick(kNoClouds, [this] { ChooseNoClouds(); });
    for (const ChoiceBox& clouds : kChoiceRows[3]) {
        // No Clouds is left out here because ChooseNoClouds, connected above, also clears rain and
        // turbulence.
        if (clouds.id == kNoClouds) continue;
        onClick(clouds.id, [this, member = clouds.member] {
            Choose({&W::noClouds, &W::lightClouds, &W::veryCloudy, &W::thunderstorm}, member);
        });
    }
    onClick(kNoTurbulence, [this] { ChooseNoTurbulence(); });
    for (const ChoiceBox& turbulence : kChoiceRows[4]) {
        if (turbulence.id == kNoTurbulence) continue;
        onClick(turbulence.id, [this, member = turbulence.member] {
            Choose({&W::noTurbulence, &W::lightTurbulence, &W::heavyTurbulence}, member);
            LightCloudsInsteadOfNone();
        });
    }
    // createWeather and copyWeather are always set as opposites.
    onClick(kCreateChoice, [this] {
        values_.createWeather = 1;
        values_.copyWeather = 0;
    });
    onClick(kCopyChoice, [this] {
        values_.createWeather = 0;
        values_.copyWeather = 1;
    });
    connect(reset, &QPushButton::clicked, this, [this] { ResetWeather(); });
    connect(create, &QPushButton::clicked, this, [this] { StartWeatherEditor(); });
    connect(copy, &QPushButton::clicked, this, [this] { ChooseCopyFile(); });
    // When an edit is finished, the number field is rewritten as a plain integer.
    for (int id : {kTemperature, kVariation})
        connect(qtplatform::FindControl<QLineEdit>(this, id), &QLineEdit::editingFinished, this,
                [this, id] { NormaliseNumber(id); });
}

CWizardPage4::~CWizardPage4() {
    // IsRunning is asked only about an editor this page started; its windows are asked to close.
    if (editorStarted_ && editor_.IsRunning())
        platform::PostMessageToProcessWindows(editor_.Id(), platform::WM_CLOSE, 0, 0);
    // The scratch file is removed only when the editor left it unchanged or it cannot be read; an
    // edited scratch file is kept.
    if (ScratchIsBuilt()) platform::DeleteFile(ScratchFile());
}

bool CWizardPage4::OnInitDialog() {
    const bool result = PropertyPage::OnInitDialog();
    ApplyEnablingRule();
    return result;
}

bool CWizardPage4::OnSetActive() {
    // Each time the page is shown, the stored altitude is rounded and its text redrawn.
    SetBaseAltitude(values_.baseAltitude);
    return PropertyPage::OnSetActive();
}

void CWizardPage4::DoDataExchange(qtplatform::DataExchange& dx) {
    // Basic mode is exchanged as a radio pair and mapped back to a mode constant only when saving.
    int basic = values_.mode == adf::kBasicWeatherMode;
    ExchangeRadioPair(dx, kBasic, kAdvanced, basic);
    if (dx.saving()) values_.mode = basic != 0 ? adf::kBasicWeatherMode : adf::kAdvancedWeatherMode;
    for (const std::vector<ChoiceBox>& group : kChoiceRows)
        for (const ChoiceBox& choice : group) dx.Check(choice.id, values_.*choice.member);
    dx.Int(kTemperature, values_.temperature);
    dx.Int(kVariation, values_.dayTimeVariation);
    dx.Text(kBaseAltitude, values_.baseAltitudeText);
    ExchangeRadioPair(dx, kCreateChoice, kCopyChoice, values_.createWeather);
    // After a save, copyWeather is always the opposite of createWeather.
    if (dx.saving()) values_.copyWeather = values_.createWeather == 0;
}

template <class Change>
void CWizardPage4::Apply(Change change) {
    // Pending edits are saved first, so the change acts on what the user sees and the redraw that
    // follows does not discard their typing.
    UpdateData(true);
    change();
    UpdateData(false);
    ApplyEnablingRule();
}

void CWizardPage4::ApplyEnablingRule() {
    const bool basic = values_.mode == adf::kBasicWeatherMode;
    const auto enable = [this](int id, bool on) {
        // Ids without a control on the page are skipped.
        if (QWidget* control = qtplatform::FindControl(this, id)) control->setEnabled(on);
    };
    for (int id : kBasicOnly) enable(id, basic);
    for (const std::vector<ChoiceBox>& group : kChoiceRows)
        for (const ChoiceBox& choice : group) enable(choice.id, basic);
    for (int id : kAdvancedOnly) enable(id, !basic);
    // In Advanced mode, each button is enabled only while its radio choice is selected.
    if (basic) return;
    enable(kCreateWeatherButton, values_.createWeather != 0);
    enable(kCopyWeatherButton, values_.copyWeather != 0);
}

void CWizardPage4::Choose(std::initializer_list<int W::*> group, int W::*chosen) {
    // For example, choosing lightRain in {noRain, lightRain} sets noRain 0 and lightRain 1.
    for (int W::*member : group) values_.*member = member == chosen ? 1 : 0;
}

void CWizardPage4::ChooseNoRain() { Choose({&W::noRain, &W::lightRain}, &W::noRain); }

void CWizardPage4::ChooseNoTurbulence() {
    Choose({&W::noTurbulence, &W::lightTurbulence, &W::heavyTurbulence}, &W::noTurbulence);
    // Light rain is cleared together with turbulence.
    if (values_.lightRain != 0) ChooseNoRain();
}

// No clouds, no rain and no turbulence go together.
void CWizardPage4::ChooseNoClouds() {
    Choose({&W::noClouds, &W::lightClouds, &W::veryCloudy, &W::thunderstorm}, &W::noClouds);
    if (values_.lightRain != 0) ChooseNoRain();
    // ChooseNoTurbulence clears rain again, which is harmless once rain is already none.
    if (values_.lightTurbulence != 0 || values_.heavyTurbulence != 0) ChooseNoTurbulence();
}

// Rain and turbulence need clouds.
void CWizardPage4::LightCloudsInsteadOfNone() {
    // Only a none setting is replaced; any cloud choice already made is kept.
    if (values_.noClouds != 0)
        Choose({&W::noClouds, &W::lightClouds, &W::veryCloudy, &W::thunderstorm}, &W::lightClouds);
}

void CWizardPage4::ResetWeather() {
    if (HasWindow()) UpdateData(true);
    // The defaults: no wind, no rain, good visibility, no clouds and no turbulence. Temperature
    // and variation are left unchanged.
    for (int W::*member : {&W::noWind, &W::noRain, &W::goodVisibility, &W::noClouds, &W::noTurbulence})
        values_.*member = 1;
    for (int W::*member : {&W::lightWind, &W::lightRain, &W::averageVisibility, &W::noVisibility, &W::lightClouds,
                           &W::veryCloudy, &W::thunderstorm, &W::lightTurbulence, &W::heavyTurbulence})
        values_.*member = 0;
    if (HasWindow()) UpdateData(false);
}

void CWizardPage4::ShowValues() {
    if (!HasWindow()) return;
    UpdateData(false);
    ApplyEnablingRule();
}

void CWizardPage4::NormaliseNumber(int id) {
    auto* edit = qtplatform::FindControl<QLineEdit>(this, id);
    // Only the first 255 characters are read; the integer LeadingInt finds at the start replaces
    // the text.
    const std::string text = qtplatform::FromQString(edit->text()).substr(0, 255);
    edit->setText(qtplatform::ToQString(platform::IntText(platform::LeadingInt(text))));
}

void CWizardPage4::SetBaseAltitude(int feet) {
    values_.baseAltitude = feet;
    if (!HasWindow()) return;
    // Other pending edits are saved first, because the UpdateData(false) below redraws every
    // field. Saving writes the base-altitude text but not baseAltitude itself.
    UpdateData(true);
    values_.baseAltitude = adf::RoundedBaseAltitude(values_.baseAltitude);
    values_.baseAltitudeText = adf::BaseAltitudeText(values_.baseAltitude);
    UpdateData(false);
}

void CWizardPage4::ChooseCopyFile() {
    qtplatform::FileChooserRequest request;
    request.filter = kWeatherFileFilter;
    const qtplatform::ChosenPath chosen = qtplatform::ChooseFile(request, this);
    if (chosen) values_.fileToCopy = *chosen;
}

std::string CWizardPage4::BaseDirectory() const {
    // The directory setting always ends in a backslash, so file names can be appended to it
    // directly.
    return WithFinalBackslash(Settings().ReadString(SettingId::Directory));
}

std::string CWizardPage4::ScratchFile() const { return BaseDirectory() + kAdvancedWeatherFile; }

void CWizardPage4::StartScratchFromAdventure() const {
    const std::string scratch = ScratchFile();
    // An existing scratch file is never overwritten, so the editor's earlier work survives;
    // without adventure weather nothing is seeded.
    if (!adventureWeather_.empty() && !platform::FileExists(scratch)) CopyWeatherFile(adventureWeather_, scratch);
}

// The adventure's weather file holds what the scratch file holds.
bool CWizardPage4::ScratchIsBuilt() const {
    std::string scratch, built;
    // A scratch file that cannot be read counts as built, so the destructor will try to delete it.
    if (!platform::ReadFileBytes(ScratchFile(), scratch)) return true;
    return !adventureWeather_.empty() && platform::ReadFileBytes(adventureWeather_, built) && built == scratch;
}

void CWizardPage4::StartWeatherEditor() {
    // A running editor this page started is brought to the front instead of being started again.
    if (editorStarted_ && editor_.IsRunning()) {
        platform::BringProcessWindowsToFront(editor_.Id());
        return;
    }
    const std::string program = Settings().ReadString(SettingId::Weather);
    if (!platform::ResolveProgram(program)) {
        platform::MessageBox(kWeatherProgramMissingMessage, {}, platform::MbIcon::Information);
        return;
    }
    std::string folder = platform::WindowsFolderPart(program);
    // If the program's folder cannot be found, the editor starts with no working folder.
    if (!platform::FindFile(folder)) folder.clear();
    StartScratchFromAdventure();
    // editorStarted_ records whether the start succeeded, and later IsRunning checks depend on it.
    editorStarted_ = editor_.Start(program, WeatherEditorArguments(BaseDirectory()), folder);
    if (!editorStarted_)
        platform::MessageBox(platform::kStartFailedMessage, platform::kStartFailedCaption,
                             platform::MbIcon::Information);
}

bool CWizardPage4::CreateWeatherFile(const std::string& definitionPath) {
    // A missing definition file gives false before any value is read.
    if (!platform::FileExists(definitionPath)) return false;
    const std::string weatherFile = adf::WeatherFilePath(definitionPath);
    // Pending edits are saved first, so the file reflects what the controls show.
    if (HasWindow()) UpdateData(true);
    if (values_.mode == adf::kBasicWeatherMode) {
        // An unset cruising altitude lifts the clouds by nothing.
        const int cruise = std::max(plane_.performance.cruiseAltitude, 0);
        const adf::BasicWeather weather = adf::MakeBasicWeather(values_, cruise, weatherFile);
        return CreateBasicWeather(GeneratorWeather(weather));
    }
    if (values_.copyWeather != 0) return CopyChosenWeather(weatherFile);
    if (values_.createWeather != 0) return TakeEditorWeather(weatherFile);
    // In Advanced mode with neither choice set, no file is made.
    return false;
}

// A file chosen only now is copied at once.
bool CWizardPage4::CopyChosenWeather(const std::string& weatherFile) {
    if (values_.fileToCopy.empty()) {
        // The sheet switches to this page, so the user can see what the question refers to.
        if (Sheet() != nullptr) Sheet()->SetActivePage(*this);
        platform::MessageBox(kSelectWeatherToCopyMessage, {}, platform::MbIcon::Information);
        ChooseCopyFile();
        // If the user cancels the chooser, no file is copied.
        if (values_.fileToCopy.empty()) return false;
    }
    if (CopyWeatherFile(values_.fileToCopy, weatherFile)) return true;
    // After a failed copy, the file is forgotten and the user may choose another, but that one is
    // copied only on a later call.
    values_.fileToCopy.clear();
    platform::MessageBox(kWeatherCannotBeUsedMessage, {}, platform::MbIcon::Information);
    ChooseCopyFile();
    return false;
}

// The weather the editor saved in its scratch file.
bool CWizardPage4::TakeEditorWeather(const std::string& weatherFile) {
    // When the editor is still running and the user answers Yes, it is brought forward and no file
    // is taken yet.
    if (editorStarted_ && editor_.IsRunning() &&
        platform::MessageBox(kWeatherEditorActiveQuestion, {}, platform::MbIcon::Question,
                             platform::MbButtons::YesNo) == platform::MbResult::Yes) {
        platform::BringProcessWindowsToFront(editor_.Id());
        return false;
    }
    // Without a scratch file, the adventure's weather is seeded first, so an editor that never
    // saved still yields a file.
    StartScratchFromAdventure();
    if (CopyWeatherFile(ScratchFile(), weatherFile)) return true;
    platform::MessageBox(kWeatherCannotBeUsedMessage, {}, platform::MbIcon::Information);
    // On failure, the editor is started so the user can make the weather, and false is returned.
    StartWeatherEditor();
    return false;
}

}  // namespace trevalo
