// The Airport and Navaids pages on the sheet, offscreen: browsing, searching, and the
// navaid page's edits as the planner's loader reads them back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <optional>

#include "beaconex/navaid_getters.h"
#include "gathrel/navaid_edit.h"
#include "gathrel/record_search.h"
#include "gathrelapp/gathrel_sheet.h"
#include "gathrelapp/search_dlg.h"
#include "map/nav_database.h"
#include "navdata/record_lines.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "qtplatform/control_ids.h"
#include "qtplatform/text.h"
#include "testing/temp_environment.h"

namespace gathrelapp {
namespace {

// Only city, country, ident and name vary between test airports; position, elevation and runway
// are fixed. The trailing line feed follows ScanResult's convention that record lines end in one.
std::string AirportLine(const char* city, const char* country, const char* ident, const char* name = "Field") {
    return navdata::ComposeAirportLine({.city = city,
                                        .country = country,
                                        .name = name,
                                        .ident = ident,
                                        .elevation = "100.000000",
                                        .latitude = "N047* 30'00.00",
                                        .longitude = "W122* 15'00.00",
                                        .runwayHeading = "270.0",
                                        .runwayLength = "9000"}) +
           "\n";
}

// The navaid records share one position; elevation defaults to 400 feet, and the frequency is
// given as a number.
std::string NavaidLine(const char* country, const char* type, const char* ident, double frequency, const char* name,
                       int elevationFeet = 400) {
    return navdata::ComposeNavaidLine({.country = country,
                                       .type = type,
                                       .ident = ident,
                                       .frequency = frequency,
                                       .latitude = "N047* 30'00.00",
                                       .longitude = "W122* 15'00.00",
                                       .elevationFeet = elevationFeet,
                                       .name = name}) +
           "\n";
}

// The databases a fixture starts from: country names, and record lines with their line feeds.
struct PageFiles {
    // Each kept in file order, which decides which record a page shows first and where Previous
    // and Next go.
    std::vector<std::string> countries, airports, navaids;
};

// Airports in order KAAA, KBBB, KCCC, the second in another country; the first navaid, SEA, has an
// empty country, which the ident-only search test relies on.
PageFiles StandardFiles() {
    return {{"Freedonia", "Sylvania"},
            {AirportLine("Alpha", "Freedonia", "KAAA"), AirportLine("Beta", "Sylvania", "KBBB"),
             AirportLine("Gamma", "Freedonia", "KCCC")},
            {NavaidLine("", "VOR", "SEA", 114.3, "SEATTLE"), NavaidLine("Freedonia", "NDB", "OT", 350.0, "OTHERTON")}};
}

// Each line's trailing line feed is replaced by CR LF after an unpadded count: {"A\n","B\n"} gives
// "2\r\nA\r\nB\r\n". Every line must end in exactly one line feed.
std::string DatabaseText(const std::vector<std::string>& lines) {
    std::string text = std::to_string(lines.size()) + "\r\n";
    for (const std::string& line : lines) text += line.substr(0, line.size() - 1) + "\r\n";
    return text;
}

class RecordPagesTest : public ::testing::Test {
protected:
    explicit RecordPagesTest(const PageFiles& files = StandardFiles()) {
        std::string countries = std::to_string(files.countries.size()) + "\r\n";
        for (const std::string& name : files.countries) countries += name + "\t1\r\n";
        env_.writeFile("drive_c/Quillet/Country.nav", countries);
        env_.writeFile("drive_c/Quillet/Airport.nav", DatabaseText(files.airports));
        env_.writeFile("drive_c/Quillet/Navaids.nav", DatabaseText(files.navaids));
        sheet_.emplace("C:\\Quillet\\");
    }

    // Searches only the active page. A missing id is reported as a non-fatal failure and null
    // comes back to the caller.
    template <class T = QWidget>
    T* Control(int id) {
        T* control = qtplatform::FindControl<T>(sheet_->GetActivePage(), id);
        EXPECT_NE(control, nullptr) << id;
        return control;
    }

    std::string Text(int id) { return qtplatform::FromQString(Control<QLineEdit>(id)->text()); }

    // Recorded boxes are cleared after the page is made active, so each test checks only the boxes
    // its own actions raised.
    void Open(qtplatform::PropertyPage& page) {
        sheet_->show();
        ASSERT_TRUE(sheet_->SetActivePage(page));
        boxes_.clear();
    }

    // Types into an edit and leaves it, as a user would.
    void Type(int id, const char* text) {
        // Both the editingFinished signal and a focus-out event are delivered, because setText
        // alone raises neither and a page may check or rewrite the field on either.
        QLineEdit* edit = Control<QLineEdit>(id);
        edit->setFocus();
        edit->setText(QString::fromLatin1(text));
        emit edit->editingFinished();
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(edit, &out);
    }

    // Runs "&Search" and answers the search dialog with the ident.
    void Search(const char* ident) {
        // The search dialog is modal, so click() below blocks in its event loop; the zero-delay
        // timer, queued first, runs inside that loop to fill the ident and press OK. A failed
        // ASSERT there only leaves the lambda.
        QTimer::singleShot(0, [ident] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            qtplatform::FindControl<QLineEdit>(dialog, CSearchDlg::kIdent)->setText(QString::fromLatin1(ident));
            qtplatform::FindControl<QPushButton>(dialog, qtplatform::kIdOk)->click();
        });
        Control<QPushButton>(RecordPage::kSearch)->click();
    }

    platform::testing::TempEnvironment env_;
    // Every box is answered Yes: tests depend on it to accept the offer to show an ident found
    // elsewhere and to replace a record already on file.
    platform::MessageBoxRecorder boxes_{{platform::MbResult::Yes}};
    std::optional<CGathrelSheet> sheet_;  // made once the files are there
};

using Airport = CGathrelAirport;
using Navaids = CGathrelNavAids;

// The latitude shows without its hemisphere letter, which goes to the combo box instead. Previous
// on the first record wraps to the last, and Next on the last wraps to the first.
TEST_F(RecordPagesTest, AirportsWrapRoundBothWays) {
    Open(sheet_->AirportPage());
    EXPECT_EQ(Text(Airport::kIdent), "KAAA");
    EXPECT_EQ(Text(Airport::kLatitude), "047* 30'00.00");
    EXPECT_EQ(Control<QComboBox>(Airport::kLatitudeHemisphere)->currentText(), "North");
    EXPECT_EQ(Control<QComboBox>(Airport::kLongitudeHemisphere)->currentText(), "West");
    Control<QPushButton>(RecordPage::kPrevious)->click();
    EXPECT_EQ(Text(Airport::kIdent), "KCCC");
    Control<QPushButton>(RecordPage::kNext)->click();
    EXPECT_EQ(Text(Airport::kIdent), "KAAA");
    Control<QPushButton>(RecordPage::kNext)->click();
    EXPECT_EQ(Text(Airport::kIdent), "KBBB");
    EXPECT_EQ(Control<QComboBox>(Airport::kCountry)->currentText(), "Sylvania");
}

// With Freedonia chosen, KBBB is found only in Sylvania: the box offers it, the recorded Yes shows
// it, and an unknown ident gives a single box.
TEST_F(RecordPagesTest, AnAirportInAnotherCountryIsOfferedByItsCountry) {
    Open(sheet_->AirportPage());
    Control<QComboBox>(Airport::kCountry)->setCurrentText("Freedonia");
    Search("KBBB");
    EXPECT_EQ(boxes_.texts(),
              std::vector<std::string>{
                  "KBBB was not found in Freedonia,\nbut was found in Sylvania.\nWould you like to see this ID"});
    EXPECT_EQ(Text(Airport::kIdent), "KBBB");
    boxes_.clear();
    Search("NONE");
    EXPECT_EQ(boxes_.texts(), std::vector<std::string>{"No item found"});
}

// Next moves to OT, in Freedonia; with Freedonia then chosen, SEA, whose record has no country, is
// still found and no box is raised.
TEST_F(RecordPagesTest, AScannedNavaidIsFoundByItsIdentAlone) {
    Open(sheet_->NavaidsPage());
    Control<QPushButton>(RecordPage::kNext)->click();
    EXPECT_EQ(Text(Navaids::kIdent), "OT");
    Control<QComboBox>(Navaids::kCountry)->setCurrentText("Freedonia");
    Search("SEA");
    EXPECT_EQ(Text(Navaids::kIdent), "SEA");
    EXPECT_TRUE(boxes_.texts().empty());
}

TEST_F(RecordPagesTest, AnEmptyListShowsEmptyFieldsAndNoNavigation) {
    // Cleared in the sheet's in-memory lines before the page opens, so the page fills from those
    // lines and not from the file.
    sheet_->Database().airportLines.clear();
    Open(sheet_->AirportPage());
    EXPECT_EQ(Text(Airport::kIdent), "");
    EXPECT_EQ(Text(Airport::kLatitude), "");
    EXPECT_FALSE(Control<QPushButton>(RecordPage::kNext)->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(RecordPage::kPrevious)->isEnabled());
}

// The airport page changes no record: what is typed there would go nowhere.
TEST_F(RecordPagesTest, TheAirportPageTakesNoTypedEdits) {
    Open(sheet_->AirportPage());
    for (int id : {Airport::kIdent, Airport::kName, Airport::kCity, Airport::kElevation, Airport::kLatitude,
                   Airport::kLongitude, Airport::kAtis, Airport::kLength, Airport::kIlsFrequency, Airport::kIlsIdent}) {
        SCOPED_TRACE(id);
        QLineEdit* field = Control<QLineEdit>(id);
        const QString shown = field->text();
        field->setFocus();
        // A typed key must leave the shown text unchanged, so each field is effectively read-only.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_9, Qt::NoModifier, QStringLiteral("9"));
        QApplication::sendEvent(field, &key);
        EXPECT_EQ(field->text(), shown);
    }
    for (int id : {Airport::kLatitudeHemisphere, Airport::kLongitudeHemisphere, Airport::kSurface})
        EXPECT_FALSE(Control<QComboBox>(id)->isEnabled()) << id;
    EXPECT_FALSE(Control<QPushButton>(RecordPage::kAdd)->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(RecordPage::kEdit)->isEnabled());
    // The country stays usable because searches read it.
    EXPECT_TRUE(Control<QComboBox>(Airport::kCountry)->isEnabled());  // the searches' country
    EXPECT_TRUE(boxes_.texts().empty());
}

TEST_F(RecordPagesTest, APositionIsRewrittenAsAngleTextOrRefused) {
    Open(sheet_->NavaidsPage());
    // "47*30.50'" is rewritten with a three-digit degree, and the digits after the point shown as
    // the seconds field. "122.5", lacking that shape, is emptied and draws one box.
    Type(Navaids::kLatitude, "47*30.50'");
    EXPECT_EQ(Text(Navaids::kLatitude), "047* 30'50.00");
    Type(Navaids::kLongitude, "122.5");
    EXPECT_EQ(Text(Navaids::kLongitude), "");
    EXPECT_EQ(boxes_.texts(), std::vector<std::string>{"Invalid Longitude FormatMust be xx*xx.xx'"});
}

TEST_F(RecordPagesTest, EditingANavaidWritesTheWholeLineThePlannerReads) {
    Open(sheet_->NavaidsPage());
    EXPECT_EQ(Text(Navaids::kIdent), "SEA");
    EXPECT_EQ(Text(Navaids::kFrequency), "114.30");
    EXPECT_FALSE(Control<QPushButton>(RecordPage::kAdd)->isEnabled());
    Type(Navaids::kFrequency, "112.37");
    // The frequency is shown as 112.35, not as typed.
    EXPECT_EQ(Text(Navaids::kFrequency), "112.35");
    Control<QPushButton>(RecordPage::kEdit)->click();
    // The streamed front() is evaluated only when the expectation fails, that is when the list is
    // not empty.
    EXPECT_TRUE(boxes_.texts().empty()) << boxes_.texts().front();
    EXPECT_TRUE(Control<QPushButton>(RecordPage::kAdd)->isEnabled());

    trevalo::ResetLoadError();
    // The planner's loader reads the written file on its own, so the check covers the whole
    // 170-byte line it expects, not only the page's view.
    trevalo::NavDatabase database("C:\\Quillet\\");
    ASSERT_EQ(database.LoadNavaidFile(), 0);
    ASSERT_EQ(database.navaidCount, 2);
    const std::string line = database.NavaidLine(1);
    ASSERT_EQ(line.size(), 170u);
    char field[64];
    GetNavaidsFreq(field, line.c_str());
    EXPECT_NEAR(platform::LeadingDouble(field), 112.35, 1e-5);
    GetNavaidsName(field, line.c_str());
    EXPECT_EQ(platform::Trimmed(field), "SEATTLE");
    GetNavaidsType(field, line.c_str());
    EXPECT_EQ(platform::Trimmed(field), "VOR");
}

TEST_F(RecordPagesTest, AddingAnIdentOnFileReplacesTheRecordThatMatched) {
    Open(sheet_->NavaidsPage());
    // Clicking Edit on an unchanged SEA enables Add without altering the record.
    Control<QPushButton>(RecordPage::kEdit)->click();  // leaves SEA as it was, lets a new one be added
    Control<QComboBox>(Navaids::kType)->setCurrentIndex(static_cast<int>(gathrel::NavaidKind::Adf));
    Control<QLineEdit>(Navaids::kIdent)->setText("OT");
    Control<QComboBox>(Navaids::kCountry)->setCurrentText("Freedonia");
    Type(Navaids::kFrequency, "360");
    Control<QPushButton>(RecordPage::kAdd)->click();
    // The recorded Yes makes the match replace the second record in place, so the count stays at
    // two.
    ASSERT_EQ(boxes_.texts(), std::vector<std::string>{"This ID is on file\nWould you like to replace it"});
    const auto& lines = sheet_->Database().navaidLines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(gathrel::NavaidIdentOf(lines[0]), "SEA");
    char field[64];
    GetNavaidsType(field, lines[1].c_str());
    // The kind chosen as ADF is stored with the type text NDB.
    EXPECT_STREQ(field, "NDB");
    GetNavaidsFreq(field, lines[1].c_str());
    EXPECT_NEAR(platform::LeadingDouble(field), 360.0, 1e-9);
}

// Record text is single-byte (Latin-1): the pages show it, search it and write it back
// byte for byte.
constexpr const char* kIvoryCoast = "C\xF4te d'Ivoire";
constexpr const char* kReunion = "R\xE9union";
constexpr const char* kAbidjanName = "F\xE9lix-Houphou\xEBt-Boigny";

// The first navaid's elevation is 30, so typing 31 later changes exactly one field.
PageFiles AccentedFiles() {
    return {{kIvoryCoast, kReunion},
            {AirportLine("Abidjan", kIvoryCoast, "DIAP", kAbidjanName), AirportLine("Saint-Denis", kReunion, "FMEE"),
             AirportLine("Bouak\xE9", kIvoryCoast, "DIBK")},
            {NavaidLine(kIvoryCoast, "NDB", "AD", 294.0, "ABIDJAN PORT-BOU\xCBT", 30),
             NavaidLine(kReunion, "VOR", "RUN", 115.5, "LA R\xC9UNION")}};
}

class SingleByteTextTest : public RecordPagesTest {
protected:
    SingleByteTextTest() : RecordPagesTest(AccentedFiles()) {}

    std::string Chosen(int id) { return qtplatform::FromQString(Control<QComboBox>(id)->currentText()); }
};

TEST_F(SingleByteTextTest, TheAirportPageShowsTheRecordsText) {
    Open(sheet_->AirportPage());
    EXPECT_EQ(Text(Airport::kName), kAbidjanName);
    EXPECT_EQ(Chosen(Airport::kCountry), kIvoryCoast);
    Control<QPushButton>(RecordPage::kPrevious)->click();
    EXPECT_EQ(Text(Airport::kCity), "Bouak\xE9");
}

TEST_F(SingleByteTextTest, EditingANavaidChangesOnlyTheFieldEdited) {
    // Cut to the navaid line width, which drops the line feed, so it compares with the line as it
    // is stored in the file.
    const std::string before = AccentedFiles().navaids[0].substr(0, navdata::kNavaidLineWidth);
    Open(sheet_->NavaidsPage());
    ASSERT_EQ(Text(Navaids::kIdent), "AD");
    EXPECT_EQ(Chosen(Navaids::kCountry), kIvoryCoast);
    Type(Navaids::kElevation, "31");
    Control<QPushButton>(RecordPage::kEdit)->click();
    ASSERT_TRUE(boxes_.texts().empty()) << boxes_.texts().front();

    const std::string file = platform::testing::TempEnvironment::readFile(env_.driveC() / "Quillet" / "Navaids.nav");
    // Skips the count line and takes the first record, up to its CR LF.
    const std::size_t first = file.find("\r\n") + 2;
    const std::string after = file.substr(first, file.find("\r\n", first) - first);
    std::string expected = before;
    // Columns 105 to 119 hold the elevation, left-aligned and space-padded; every other byte, the
    // single-byte country and name included, must come back unchanged.
    expected.replace(105, 15, "31             ");
    EXPECT_EQ(after, expected);
}

TEST_F(SingleByteTextTest, SearchesFindIdentsInAccentedCountries) {
    struct Case {
        bool airports;
        const char* country;
        const char* ident;
        const char* shown;  // the ident shown afterwards, from the second record
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {true, kIvoryCoast, "DIBK", "DIBK", {}},
        {true, kIvoryCoast, "DIAP", "DIAP", {}},
        {true,
         kIvoryCoast,
         "FMEE",
         "FMEE",
         {"FMEE was not found in C\xF4te d'Ivoire,\nbut was found in R\xE9union.\nWould you like to see this ID"}},
        {true, kReunion, "ZZZZ", "FMEE", {"No item found"}},
        {false, kIvoryCoast, "AD", "AD", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.ident);
        // The cast gives the conditional's two page types a common reference type.
        RecordPage& page = c.airports ? static_cast<RecordPage&>(sheet_->AirportPage()) : sheet_->NavaidsPage();
        Open(page);
        // Each case starts from the second record, so "shown" is what is expected afterwards: a
        // miss on ZZZZ leaves FMEE in place.
        page.ShowRecord(1);  // FMEE, RUN
        // Both pages use the same ids for these two.
        static_assert(int{Airport::kCountry} == int{Navaids::kCountry} && int{Airport::kIdent} == int{Navaids::kIdent});
        // fromLatin1 keeps the country's single bytes as the combo box's characters.
        Control<QComboBox>(Airport::kCountry)->setCurrentText(QString::fromLatin1(c.country));
        Search(c.ident);
        EXPECT_EQ(boxes_.texts(), c.boxes);
        EXPECT_EQ(Text(Airport::kIdent), c.shown);
    }
}

}  // namespace
}  // namespace gathrelapp
