/*
 * Shows one database line at a time on a property page, with wrap-around navigation, search and a
 * help label that follows keyboard focus. The constructor builds the help label and buttons and
 * wires previous, next and search to ShowRecord and OnSearch. OnInitDialog and OnSetActive refill
 * the country combo before showing the record at index_. Fields made through NewEdit, NewCombo and
 * AddPositionField register help text in helpTexts_, which eventFilter shows on focus-in. Position
 * fields are also keyed in positions_ to their hemisphere combo and axis, so leaving one runs
 * CheckPosition, which parses the text and rewrites it through ShowPosition.
 */
#include "gathrelapp/record_page.h"

#include <QEvent>
#include <QHBoxLayout>

#include "gathrelapp/search_dlg.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "qtplatform/control_ids.h"
#include "qtplatform/static_text.h"
#include "qtplatform/text.h"

namespace gathrelapp {

namespace {

constexpr const char* kNoItemFound = "No item found";
constexpr const char* kPositionHelp = "The format is \nxx*xx.xx'";
constexpr const char* kInvalidLatitude = "Invalid Latitude FormatMust be xx*xx.xx'";
constexpr const char* kInvalidLongitude = "Invalid Longitude FormatMust be xx*xx.xx'";
constexpr const char* kNorthSouth[] = {"North", "South"};
constexpr const char* kEastWest[] = {"East", "West"};

}  // namespace

// Converts the combo's current text and trims it; OnSearch passes the result as the country to
// search in.
std::string ChosenText(const QComboBox* combo) {
    return platform::Trimmed(qtplatform::FromQString(combo->currentText()));
}

// Each control gets its control id through WithId, and the help label takes helpId. Only previous,
// next and search are connected here.
RecordPage::RecordPage(std::string caption, gathrel::BuilderDatabase& database, int helpId)
    : PropertyPage(std::move(caption)),
      database_(database),
      help_(qtplatform::WithId(qtplatform::NewStaticText(""), helpId)),
      previous_(NewButton(kPrevious, "<<")),
      next_(NewButton(kNext, ">>")),
      search_(NewButton(kSearch, "&Search")),
      add_(NewButton(kAdd, "&Add")),
      edit_(NewButton(kEdit, "&Edit")) {
    help_->setWordWrap(true);
    // Reserves the height of three text lines so that wrapped help text fits.
    help_->setMinimumHeight(help_->fontMetrics().height() * 3);
    // index_ - 1 may be -1 and index_ + 1 may equal the line count; ShowRecord wraps both to the
    // other end.
    connect(previous_, &QPushButton::clicked, this, [this] { ShowRecord(index_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { ShowRecord(index_ + 1); });
    connect(search_, &QPushButton::clicked, this, [this] { OnSearch(); });
}

bool RecordPage::OnInitDialog() {
    // The combo is filled before the record is shown, so the country list exists when the line is
    // displayed.
    FillCountries();
    ShowRecord(index_);
    return PropertyPage::OnInitDialog();
}

// The database may have been replaced by a scan or a merge since the page was shown.
bool RecordPage::OnSetActive() {
    FillCountries();
    // The base activation runs before the record is shown, and its result is returned unchanged.
    const bool active = PropertyPage::OnSetActive();
    ShowRecord(index_);
    return active;
}

// Wraps out-of-range indexes: with 5 lines, 5 becomes 0 and -1 becomes 4. With no lines, -1 stays
// -1, std::max clamps it to 0, and an empty line is shown.
void RecordPage::ShowRecord(int index) {
    const int count = static_cast<int>(Lines().size());
    if (index >= count) index = 0;
    if (index < 0) index = count - 1;
    index_ = std::max(index, 0);
    ShowLine(count == 0 ? std::string() : Lines()[index_]);
    UpdateNavigation();
}

// Previous, next and search are enabled only while there is at least one line; add and edit are
// not touched here.
void RecordPage::UpdateNavigation() {
    const bool any = !Lines().empty();
    previous_->setEnabled(any);
    next_->setEnabled(any);
    search_->setEnabled(any);
}

// Every edit gets a help entry, even an empty one, and this page as event filter so its focus
// changes reach eventFilter.
QLineEdit* RecordPage::NewEdit(int id, const std::string& help) {
    auto* edit = qtplatform::WithId(new QLineEdit, id);
    helpTexts_[edit] = help;
    edit->installEventFilter(this);
    return edit;
}

QComboBox* RecordPage::NewCombo(int id, const std::string& help, const std::vector<std::string>& entries) {
    auto* combo = qtplatform::WithId(new QComboBox, id);
    for (const std::string& entry : entries) combo->addItem(qtplatform::ToQString(entry));
    // A combo without help gets neither a help entry nor the filter, so focusing it leaves the
    // help label as it was.
    if (!help.empty()) {
        helpTexts_[combo] = help;
        combo->installEventFilter(this);
    }
    return combo;
}

QPushButton* RecordPage::NewButton(int id, const char* caption) {
    return qtplatform::WithId(new QPushButton(qtplatform::ToQString(caption)), id);
}

QLayout* RecordPage::ButtonRow() {
    auto* row = new QHBoxLayout;
    // The buttons appear left to right in this fixed order.
    for (QPushButton* button : {previous_, next_, search_, add_, edit_}) row->addWidget(button);
    return row;
}

void RecordPage::AddRow(QGridLayout& grid, const char* label, QWidget* field, QWidget* beside) {
    // Each call appends a row below those already in the grid: label in column 0, field in column
    // 1, optional extra widget in column 2.
    const int row = grid.rowCount();
    grid.addWidget(qtplatform::NewStaticText(label), row, 0);
    grid.addWidget(field, row, 1);
    if (beside != nullptr) grid.addWidget(beside, row, 2);
}

void RecordPage::SetHelpText(const std::string& text) { help_->setText(qtplatform::ToQString(text)); }

bool RecordPage::eventFilter(QObject* watched, QEvent* event) {
    // Focus-in on a registered widget shows its help; an unregistered widget leaves the previous
    // help text.
    if (event->type() == QEvent::FocusIn) {
        if (auto found = helpTexts_.find(watched); found != helpTexts_.end()) SetHelpText(found->second);
    } else if (event->type() == QEvent::FocusOut) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        // Only position fields that are editable and not blank are checked, so leaving an empty
        // field never raises the format message.
        if (field != nullptr && positions_.count(field) != 0 && !field->isReadOnly() &&
            !field->text().trimmed().isEmpty()) {
            CheckPosition(field);
        }
    }
    // Events always go on to the base filter; none are consumed here.
    return PropertyPage::eventFilter(watched, event);
}

// Rebuilds the combo from the database's country names sorted alphabetically, selecting the first,
// or none when the list is empty. Duplicate names are kept.
void RecordPage::FillCountries() {
    QComboBox* combo = Countries();
    std::vector<std::string> names;
    for (const navdata::CountryEntry& entry : database_.countries) names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    combo->clear();
    for (const std::string& name : names) combo->addItem(qtplatform::ToQString(name));
    combo->setCurrentIndex(names.empty() ? -1 : 0);
}

void RecordPage::Choose(QComboBox* combo, const std::string& text) {
    // A record without the text (a scanned navaid has no country) shows none.
    combo->setCurrentIndex(combo->findText(qtplatform::ToQString(platform::Trimmed(text))));
}

void RecordPage::AddPositionField(QLineEdit* field, QComboBox* hemisphere, gathrel::Axis axis) {
    // Replaces any help set by NewEdit with the format hint. Focus help and checking still need
    // the event filter that NewEdit installs.
    helpTexts_[field] = kPositionHelp;
    positions_[field] = {hemisphere, axis};
    // Index 0 is North or East and index 1 is South or West; CheckPosition and ShowPosition rely
    // on this order.
    for (const char* name : axis == gathrel::Axis::Latitude ? kNorthSouth : kEastWest) {
        hemisphere->addItem(qtplatform::ToQString(name));
    }
}

std::optional<double> RecordPage::CheckPosition(QLineEdit* field) {
    // positions_.at throws for a field that was not registered through AddPositionField.
    const PositionField& position = positions_.at(field);
    const bool negative = position.hemisphere->currentIndex() == 1;
    const auto degrees = gathrel::ReadPositionText(qtplatform::FromQString(field->text()), position.axis, negative);
    // On bad text the user is told the expected format and the field is emptied, so the next
    // focus-out skips it as blank.
    if (!degrees) {
        platform::MessageBox(position.axis == gathrel::Axis::Latitude ? kInvalidLatitude : kInvalidLongitude, {},
                             platform::MbIcon::Information);
        field->clear();
        return std::nullopt;
    }
    // Valid text is rewritten in its formatted form, which also sets the hemisphere combo again
    // from the formatted letter.
    ShowPosition(field, gathrel::PositionAngleText(*degrees, position.axis));
    return degrees;
}

// The hemisphere letter goes to the combo, the rest of the angle text to the field.
void RecordPage::ShowPosition(QLineEdit* field, const std::string& angleText) {
    // For latitude, "N12*30.00'" selects index 0 and leaves "12*30.00'" in the field; any other
    // first letter selects index 1, and empty text selects 0 and clears the field.
    const std::string text = platform::Trimmed(angleText);
    const PositionField& position = positions_.at(field);
    const char first = position.axis == gathrel::Axis::Latitude ? 'N' : 'E';
    position.hemisphere->setCurrentIndex(text.empty() || text[0] == first ? 0 : 1);
    field->setText(qtplatform::ToQString(text.empty() ? text : text.substr(1)));
}

// Asks for an ident in a modal dialog and looks it up within the country chosen in the combo. A
// negative result means no match and shows a notice; otherwise that record is shown.
void RecordPage::OnSearch() {
    CSearchDlg search(this);
    if (search.exec() != QDialog::Accepted) return;
    const int found = FindIdent(ChosenText(Countries()), search.Ident());
    if (found < 0) {
        platform::MessageBox(kNoItemFound, {}, platform::MbIcon::Information);
        return;
    }
    ShowRecord(found);
}

}  // namespace gathrelapp
