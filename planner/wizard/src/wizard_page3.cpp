/*
 * Lets the user turn flight planning on and edit the plan's title, description, type and cruising
 * altitude, with the plan's route shown as preview lines in a list. The values live in plan_,
 * which is built from the landing procedures. DoDataExchange moves those values between plan_ and
 * the controls, and ApplyEnableRule turns the editing controls off while planning is disabled.
 * ShowPlan refills the list and reports the plan's highest altitude through baseAltitudeChanged_.
 * Route records come in from outside through SetRouteRecord and redraw the plan when plan_ accepts
 * them.
 */
#include "wizard/wizard_page3.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "qtplatform/control_ids.h"
#include "qtplatform/text.h"

namespace trevalo {

CWizardPage3::CWizardPage3(const LandingProcedures& procedures)
    : PropertyPage("Flight Plan"),
      plan_(procedures),
      enable_(qtplatform::WithId(new QCheckBox(QStringLiteral("Enable Flight Planning")), kEnableFlightPlanning)),
      type_(qtplatform::WithId(new QComboBox, kType)),
      altitude_(qtplatform::WithId(new QLineEdit, kAltitude)),
      description_(qtplatform::WithId(new QLineEdit, kDescription)),
      title_(qtplatform::WithId(new QLineEdit, kTitle)),
      routeList_(qtplatform::WithId(new QListWidget, kRouteList)) {
    for (const char* type : adf::kFlightPlanTypes) type_->addItem(QString::fromLatin1(type));
    // The altitude field accepts no more characters than adf::kMaxCruisingAltitudeLength.
    altitude_->setMaxLength(static_cast<int>(adf::kMaxCruisingAltitudeLength));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(enable_);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Title"), title_);
    form->addRow(QStringLiteral("Description"), description_);
    form->addRow(QStringLiteral("Type"), type_);
    form->addRow(QStringLiteral("Altitude"), altitude_);
    layout->addLayout(form);
    layout->addWidget(routeList_, 1);
    auto* help = qtplatform::WithId(new QLabel, kHelp);
    help->setWordWrap(true);
    layout->addWidget(help);
    connect(enable_, &QCheckBox::clicked, this, [this] { OnEnableFlightPlanning(); });
    // A double click on the list does nothing.
}

void CWizardPage3::DoDataExchange(qtplatform::DataExchange& dx) {
    // A reference, so a save from the controls writes straight into the plan's values.
    FlightPlanValues& values = plan_.Values();
    dx.Check(kEnableFlightPlanning, values.enabled);
    dx.SingleByteText(kTitle, values.title);
    dx.SingleByteText(kDescription, values.description);
    dx.Text(kType, values.type);
    dx.SingleByteText(kAltitude, values.altitude);
    dx.Text(kHelp, help_);
}

// The type list starts on its first entry, the model's default.
bool CWizardPage3::OnInitDialog() {
    const bool result = PropertyPage::OnInitDialog();
    ApplyEnableRule();
    ShowPlan();
    return result;
}

bool CWizardPage3::OnSetActive() {
    // The plan is rebuilt before the base activation and redrawn after it.
    plan_.Refresh();
    const bool result = PropertyPage::OnSetActive();
    ShowPlan();
    return result;
}

void CWizardPage3::SetRouteRecord(int index, int altitude, const std::string& extra, const std::string& ident,
                                  const std::string& type, const std::string& latitude, const std::string& longitude,
                                  const std::string& routeText, const std::string& recordLine) {
    // The page is redrawn only when plan_ reports that the record was taken.
    if (plan_.SetRouteRecord(index, {altitude, ident, type, latitude, longitude, routeText, recordLine, extra}))
        ShowPlan();
}

std::vector<RouteListEntry> CWizardPage3::RouteListEntries() const {
    std::vector<RouteListEntry> entries;
    for (const RouteRecord& record : plan_.Plan().Records())
        entries.push_back({record.ident, record.type, record.latitude, record.longitude});
    return entries;
}

void CWizardPage3::OnEnableFlightPlanning() {
    // The check box is read directly rather than through UpdateData, so unsaved text in the other
    // fields is not touched.
    plan_.Values().enabled = enable_->isChecked();
    ApplyEnableRule();
}

void CWizardPage3::ApplyEnableRule() {
    const bool enabled = plan_.Values().enabled;
    // The check box itself is left out, so planning can always be switched back on.
    for (QWidget* control : std::initializer_list<QWidget*>{routeList_, type_, altitude_, description_, title_})
        control->setEnabled(enabled);
}

void CWizardPage3::ShowPlan() {
    routeList_->clear();
    for (const std::string& line : plan_.PreviewLines()) routeList_->addItem(qtplatform::ToQString(line));
    // Title and description are rewritten from the plan here; type and altitude change only
    // through the exchange.
    title_->setText(qtplatform::ToQString(plan_.Values().title));
    description_->setText(qtplatform::ToQString(plan_.Values().description));
    // The callback is optional; without it, the highest altitude is not passed on.
    if (baseAltitudeChanged_) baseAltitudeChanged_(plan_.HighestAltitude());
}

void CWizardPage3::ShowValues() {
    if (!HasWindow()) return;
    UpdateData(false);
    ApplyEnableRule();
}

void CWizardPage3::Reset() {
    // Pending edits are saved into the values before plan_.Reset, and each later step runs only
    // while the page has a window.
    if (HasWindow()) UpdateData(true);
    plan_.Reset();
    if (!HasWindow()) return;
    UpdateData(false);
    ApplyEnableRule();
    ShowPlan();
}

}  // namespace trevalo
