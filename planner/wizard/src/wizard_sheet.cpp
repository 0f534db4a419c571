/*
 * Holds the ten wizard pages over one shared adf::WizardValues, the route and the nav database,
 * and moves values between them as a whole. TakePageValues reads every page that has a window into
 * the values. ShowValues pushes the values back and lets each page refresh what follows from them.
 * CreateAdventure, LoadAdventure and ResetPages run inside WithPageWindows, so pages get their
 * windows before values move. The state after start-up or a successful build is kept in built_,
 * which DiffersFromBuiltState compares against.
 */
#include "wizard/wizard_sheet.h"

#include "adf/adventure_definition.h"
#include "adf/basic_weather.h"
#include "generation/adventure_folder.h"
#include "generation/default_files.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "qtplatform/feedback.h"
#include "shell/path_cleaning.h"
#include "shell/settings.h"
#include "speed_fields.h"
#include "wizardcore/briefing_estimate.h"
#include "wizardcore/reopen_adventure.h"

namespace trevalo {

CWizardSheet::CWizardSheet(const NavDatabase& database, Route& route, CompileFunction compile)
    : PropertySheet("CWizardSheet"),
      route_(route),
      database_(database),
      compile_(std::move(compile)),
      baseDirectory_(WithFinalBackslash(Settings().ReadString(SettingId::Directory))),
      page1_(values_.general),
      page2_(values_.keys, route, database),
      page3_(landing_),
      page4_(values_.weather, values_.plane),
      page5_(values_.landing, values_.keys, route, database),
      page6_(values_.emergency),
      page7_(values_.atc, WithFinalBackslash(baseDirectory_)),
      page8_(values_.plane, values_.general, WithFinalBackslash(baseDirectory_)),
      page9_(values_, route),
      page10_(values_.realTime, database, route) {
    for (qtplatform::PropertyPage* page : std::initializer_list<qtplatform::PropertyPage*>{
             &page1_, &page2_, &page3_, &page4_, &page5_, &page6_, &page7_, &page8_, &page9_, &page10_})
        AddPage(*page);
    // The route is told of the flight-plan and landing pages. The destructor clears these
    // pointers, so the route holds no pages of a destroyed sheet.
    route_.SetWizardPages(&page3_, &page5_);
    // Links between pages: a plane change on page 1 updates page 8, and page 3's base altitude
    // goes to page 4.
    page1_.SetPlaneChangedHandler([this] { page8_.OnPlaneChanged(); });
    page3_.SetBaseAltitudeHandler([this](int feet) { page4_.SetBaseAltitude(feet); });
}

CWizardSheet::~CWizardSheet() { route_.SetWizardPages(nullptr, nullptr); }

void CWizardSheet::Create(QWidget* parent) { PropertySheet::Create(parent); }

void CWizardSheet::CreatePageWindows() {
    // Activating a page creates its window, and pages that already have one are skipped. Going
    // from last to first leaves the lowest-indexed page that had no window active.
    for (int index = GetPageCount() - 1; index >= 0; --index) {
        if (!GetPage(index)->HasWindow()) SetActivePage(index);
    }
}

bool CWizardSheet::OnInitDialog() {
    const bool result = PropertySheet::OnInitDialog();
    CreatePageWindows();
    SetActivePage(0);
    // Taking the baseline right after the windows are built means an untouched wizard does not
    // differ from it.
    RememberBuiltState();
    if (const auto missing = MissingDefaultFilesMessage(baseDirectory_))
        platform::MessageBox(*missing, {}, platform::MbIcon::Information);
    return result;
}

void CWizardSheet::WithPageWindows(const std::function<void()>& action) {
    const int active = GetActiveIndex();
    if (HasWindow()) {
        CreatePageWindows();
        // Creating the windows changes the active page, so the user's page is restored.
        if (GetActiveIndex() != active) SetActivePage(active);
    }
    action();
}

// Stops at the first page whose exchange fails, makes it active and returns false. Later pages and
// the flight-plan choices are then not taken.
bool CWizardSheet::TakePageValues() {
    for (int index = 0; index < GetPageCount(); ++index) {
        qtplatform::PropertyPage* page = GetPage(index);
        if (page->HasWindow() && !page->UpdateData(true)) {
            // Made active again, a page would show its members over what was typed.
            if (GetActiveIndex() != index) SetActivePage(index);
            return false;
        }
    }
    values_.flightPlan = page3_.Model().Values();
    return true;
}

void CWizardSheet::ShowValues() {
    // Assigns through the FlightPlanChoices base only, so the rest of the model's values stay as
    // they are.
    static_cast<adf::FlightPlanChoices&>(page3_.Model().Values()) = values_.flightPlan;
    for (int index = 0; index < GetPageCount(); ++index)
        if (GetPage(index)->HasWindow()) GetPage(index)->UpdateData(false);
    // What follows the values: the plane list, key captions, enabled controls, the
    // landing list, switches, sound list, Mach read-outs, the estimate.
    page1_.ShowValues();
    page2_.ShowValues();
    page3_.ShowValues();
    page4_.ShowValues();
    page5_.ShowValues();
    page6_.ShowValues();
    page7_.ShowValues();
    page8_.ShowValues();
    page9_.ShowValues();
}

void CWizardSheet::CreateAdventure() {
    WithPageWindows([this] {
        page8_.GetPlaneData();  // open plane edits are stored first
        if (!TakePageValues()) return;
        const qtplatform::WaitCursor wait;
        // The plane page's cruise-speed text: empty, so no flying time, when not set.
        const std::string cruiseSpeed = PerformanceText(values_.plane.performance.cruiseSpeed);
        // The definition gives the estimate of the route as it stands, as the briefing file does.
        values_.briefing.computedEstimate = RouteEstimate(route_.Points(), cruiseSpeed);
        // The page-jump callback turns the generator's one-based page number into the sheet's
        // zero-based index. For example, a plane-details refusal on page 8 makes index 7 active.
        GenerationRequest request{values_,
                                  page3_.Model(),
                                  baseDirectory_,
                                  route_.RouteFilePath(),
                                  compile_,
                                  [this](const std::string& adfPath) { return page4_.CreateWeatherFile(adfPath); },
                                  [this](int page) { SetActivePage(page - 1); }};
        if (generator_.CreateAdventure(request)) {
            // Only after a successful build is page 4's weather pointed at the new definition's
            // weather file and the baseline renewed.
            page4_.SetAdventureWeather(
                adf::WeatherFilePath(AdventureFiles(baseDirectory_, values_.general.title).File(".adf")));
            built_ = CurrentState();
        }
    });
}

BuiltState CWizardSheet::CurrentState() const {
    return CaptureBuiltState(values_, route_.Points(), page3_.Model().Values(), baseDirectory_);
}

void CWizardSheet::RememberBuiltState() {
    TakePageValues();
    built_ = CurrentState();
}

// A failed exchange counts as a difference, and the state is then not captured.
bool CWizardSheet::DiffersFromBuiltState() { return !TakePageValues() || CurrentState() != built_; }

AdventureOpening CWizardSheet::LoadAdventure(const std::string& adfPath) {
    adf::Definition definition;
    // An unreadable file returns NotRead with no message and leaves the values as they were. A
    // definition that is read but incomplete shows the damaged message instead.
    if (!definition.Load(adfPath)) return AdventureOpening::NotRead;
    if (!adf::IsWholeDefinition(definition)) {
        platform::MessageBox(platform::Format(kDefinitionDamagedMessage, adfPath.c_str()), {},
                             platform::MbIcon::Information);
        return AdventureOpening::Damaged;
    }
    const qtplatform::WaitCursor wait;
    WithPageWindows([&] {
        ReopenAdventure(definition, values_, route_);
        ShowValues();
    });
    page4_.SetAdventureWeather(adf::WeatherFilePath(adfPath));
    return AdventureOpening::Opened;
}

void CWizardSheet::ResetPages() {
    WithPageWindows([this] {
        TakePageValues();
        adf::ResetPages(values_);
        page3_.Reset();
        // Clears any weather from a previously loaded adventure.
        page4_.SetAdventureWeather({});
        ShowValues();
    });
}

}  // namespace trevalo
