// The weather page through its controls: the exclusive choices, the two modes, the base
// altitude, the numbers, the weather file made for Create adventure, and the weather
// editor started on the scratch file through the program-start seam.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <filesystem>

#include "platform/file_search.h"
#include "platform/process.h"
#include "qtplatform/file_chooser.h"
#include "shell/settings.h"
#include "wizard_sheet_fixture.h"
#include "wx/wx_file.h"

namespace trevalo {
namespace {

using Page = CWizardPage4;

// SetUp writes Trip/Trip.adf as a base file, and the tests read base files under C:\Quillet, so
// this definition exists.
constexpr const char* kDefinition = "C:\\Quillet\\Trip\\Trip.adf";

// The sheet is opened on page index 3, the weather page, only after the definition file has been
// written.
class WeatherPageTest : public testing::WizardSheetTest {
protected:
    void SetUp() override {
        world_.WriteBaseFile("Trip/Trip.adf", "definition");
        Open(3);
    }
    // The cast holds only because Open(3) makes page_ the weather page.
    CWizardPage4& Weather() const { return static_cast<CWizardPage4&>(*page_); }
    // A reference into the sheet's values: writing through it changes what ShowValues will
    // display.
    adf::WeatherValues& Model() const { return Values().weather; }
    bool Checked(int id) const { return Control<QAbstractButton>(id)->isChecked(); }
    // Switches to advanced mode first, then picks the copy choice or the create choice.
    void Advanced(bool copy) {
        Click(Page::kAdvanced);
        Click(copy ? Page::kCopyChoice : Page::kCreateChoice);
    }
    std::string Text(int id) const { return Control<QLineEdit>(id)->text().toStdString(); }
};

TEST_F(WeatherPageTest, EachChoiceIntoTheModelAndBack) {
    Click(Page::kLightWind);
    Click(Page::kAverageVisibility);
    Click(Page::kVeryCloudy);
    Click(Page::kHeavyTurbulence);
    Control<QLineEdit>(Page::kTemperature)->setText(QStringLiteral("20"));
    Control<QLineEdit>(Page::kVariation)->setText(QStringLiteral("9"));
    LeavePage();
    // Each option of a group is stored as its own 0/1 flag, so the option left behind reads 0.
    EXPECT_EQ(Model().noWind, 0);
    EXPECT_EQ(Model().lightWind, 1);
    EXPECT_EQ(Model().goodVisibility, 0);
    EXPECT_EQ(Model().averageVisibility, 1);
    EXPECT_EQ(Model().noClouds, 0);
    EXPECT_EQ(Model().veryCloudy, 1);
    EXPECT_EQ(Model().noTurbulence, 0);
    EXPECT_EQ(Model().heavyTurbulence, 1);
    EXPECT_EQ(Model().temperature, 20);
    EXPECT_EQ(Model().dayTimeVariation, 9);

    // Starting from the defaults, only mode, the choice and temperature differ; the defaults show
    // as no wind and not very cloudy.
    Model() = adf::WeatherValues{};
    Model().mode = adf::kAdvancedWeatherMode;
    Model().createWeather = 0;
    Model().copyWeather = 1;
    Model().temperature = -3;
    // ShowValues carries the model back into the controls, the opposite direction from LeavePage.
    Weather().ShowValues();
    EXPECT_TRUE(Checked(Page::kAdvanced));
    EXPECT_FALSE(Checked(Page::kBasic));
    EXPECT_TRUE(Checked(Page::kCopyChoice));
    EXPECT_FALSE(Checked(Page::kCreateChoice));
    EXPECT_TRUE(Checked(Page::kNoWind));
    EXPECT_FALSE(Checked(Page::kVeryCloudy));
    EXPECT_EQ(Text(Page::kTemperature), "-3");
}

TEST_F(WeatherPageTest, ChoicesKeepEachGroupExclusiveAndCloudsWithRain) {
    // Rain and turbulence bring light clouds; no clouds takes both away again.
    Click(Page::kLightRain);
    EXPECT_TRUE(Checked(Page::kLightClouds));
    EXPECT_FALSE(Checked(Page::kNoClouds));
    EXPECT_FALSE(Checked(Page::kNoRain));
    Click(Page::kLightTurbulence);
    Click(Page::kNoClouds);
    EXPECT_TRUE(Checked(Page::kNoRain));
    EXPECT_TRUE(Checked(Page::kNoTurbulence));
    EXPECT_FALSE(Checked(Page::kLightRain));
    EXPECT_FALSE(Checked(Page::kLightTurbulence));
    // A chosen box clicked again stays chosen.
    Click(Page::kNoClouds);
    EXPECT_TRUE(Checked(Page::kNoClouds));
    // Wind: exactly one of the two, whichever is clicked.
    Click(Page::kNoWind);
    EXPECT_TRUE(Checked(Page::kLightWind));
    EXPECT_FALSE(Checked(Page::kNoWind));
    Click(Page::kLightWind);
    EXPECT_TRUE(Checked(Page::kNoWind));
    Click(Page::kNoVisibility);
    EXPECT_FALSE(Checked(Page::kGoodVisibility));
    Click(Page::kThunderstorm);
    // Reset brings back good visibility and no clouds, and clears the thunderstorm.
    Click(Page::kReset);
    EXPECT_TRUE(Checked(Page::kGoodVisibility));
    EXPECT_TRUE(Checked(Page::kNoClouds));
    EXPECT_FALSE(Checked(Page::kThunderstorm));
}

// Basic controls are live only in basic mode. In advanced mode, the copy and create buttons are
// each enabled only with their own choice.
TEST_F(WeatherPageTest, TheModeEnablesItsOwnControls) {
    const std::vector<int> basic = {Page::kNoWind, Page::kThunderstorm, Page::kTemperature, Page::kReset};
    for (int id : basic) EXPECT_TRUE(Control(id)->isEnabled()) << id;
    EXPECT_FALSE(Control(Page::kCreateWeatherButton)->isEnabled());
    Advanced(true);
    for (int id : basic) EXPECT_FALSE(Control(id)->isEnabled()) << id;
    EXPECT_FALSE(Control(Page::kCreateWeatherButton)->isEnabled());
    EXPECT_TRUE(Control(Page::kCopyWeatherButton)->isEnabled());
    Click(Page::kCreateChoice);
    EXPECT_TRUE(Control(Page::kCreateWeatherButton)->isEnabled());
    EXPECT_FALSE(Control(Page::kCopyWeatherButton)->isEnabled());
    Click(Page::kBasic);
    EXPECT_TRUE(Control(Page::kNoWind)->isEnabled());
    // The mode reaches the model as soon as it is clicked, without leaving the page.
    EXPECT_EQ(Model().mode, adf::kBasicWeatherMode);
}

TEST_F(WeatherPageTest, TheBaseAltitudeIsShownRounded) {
    const std::pair<int, const char*> cases[] = {
        {999, "Base Alt: 0 (Feet)"}, {9999, "Base Alt: 9000 (Feet)"}, {12500, "Base Alt: 10000 (Feet)"}};
    for (const auto& [feet, text] : cases) {
        Weather().SetBaseAltitude(feet);
        EXPECT_EQ(Control<QLabel>(Page::kBaseAltitude)->text().toStdString(), text);
    }
    // The model keeps the last value that was set, capped: 10000 for 12500.
    EXPECT_EQ(Model().baseAltitude, 10000);
}

TEST_F(WeatherPageTest, ANumberLeftIsWrittenAsItsWholeValue) {
    const std::pair<const char*, const char*> cases[] = {{"12abc", "12"}, {"-7", "-7"}, {"x", "0"}, {" 40", "40"}};
    for (const auto& [typed, shown] : cases) {
        auto* edit = Control<QLineEdit>(Page::kTemperature);
        edit->setText(QString::fromLatin1(typed));
        // The number is rewritten only when editing finishes. A leading blank is skipped, leading
        // digits are kept, and text with no digits becomes 0.
        emit edit->editingFinished();
        EXPECT_EQ(Text(Page::kTemperature), shown) << typed;
    }
}

TEST_F(WeatherPageTest, BasicWeatherIsWrittenBesideAnExistingDefinition) {
    // Fails when the definition's folder does not exist, because nothing was written under
    // C:\Quillet\None.
    EXPECT_FALSE(Weather().CreateWeatherFile("C:\\Quillet\\None\\None.adf"));
    Control<QLineEdit>(Page::kTemperature)->setText(QStringLiteral("20"));
    ASSERT_TRUE(Weather().CreateWeatherFile(kDefinition));
    // 20 F is -5 C, not a wrapped unsigned number.
    wx::WxRecord record;
    // The weather file is written beside the definition under the lower-case name trip.wx, and
    // record 0 holds its temperatures.
    ASSERT_EQ(wx::ReadFileRecord("C:\\Quillet\\Trip\\trip.wx", 0, record), wx::WxError::None);
    ASSERT_FALSE(record.temperatures.empty());
    EXPECT_EQ(record.temperatures[0].dayTemperature, -5.0F);
    // The page keeps its Fahrenheit.
    EXPECT_EQ(Text(Page::kTemperature), "20");
}

TEST_F(WeatherPageTest, ACopiedWeatherIsMadeOnlyFromAFileThatCanBeRead) {
    world_.WriteBaseFile("Storm.wx", "storm weather");
    Advanced(true);
    {
        // None chosen yet: asked for, then copied.
        qtplatform::FileChooserRecorder chooser({std::string("C:\\Quillet\\Storm.wx")});
        EXPECT_TRUE(Weather().CreateWeatherFile(kDefinition));
        EXPECT_EQ(boxes_.texts(), (std::vector<std::string>{kSelectWeatherToCopyMessage}));
        ASSERT_EQ(chooser.requests().size(), 1u);
        EXPECT_EQ(chooser.requests()[0].filter, kWeatherFileFilter);
        EXPECT_EQ(world_.ReadBaseFile("Trip/trip.wx"), "storm weather");
    }
    // Clears the recorded messages so that the second case sees only its own.
    boxes_.clear();
    {
        // A recorder with no answer acts as a cancelled request.
        qtplatform::FileChooserRecorder cancelled;
        Model().fileToCopy = "C:\\Quillet\\Gone.wx";
        EXPECT_FALSE(Weather().CreateWeatherFile(kDefinition));
        EXPECT_EQ(boxes_.texts(), (std::vector<std::string>{kWeatherCannotBeUsedMessage}));
        // A file to copy that cannot be read is forgotten, so the next attempt fails as well,
        // since no file is chosen in its place.
        EXPECT_TRUE(Model().fileToCopy.empty());
        EXPECT_FALSE(Weather().CreateWeatherFile(kDefinition));
    }
}

TEST_F(WeatherPageTest, CreateWeatherStartsTheEditorOnTheQuotedScratchFile) {
    // The scratch file's folder comes from the Directory setting; its blank is why the argument
    // below is quoted.
    Settings().WriteString(SettingId::Directory, "C:\\My Base");
    Settings().WriteString(SettingId::Weather, "C:\\Quillet\\Wx.exe");
    // The program file must exist on disk; when it does not, a message is shown instead (see the
    // last test).
    world_.WriteBaseFile("Wx.exe", "stand-in");
    Advanced(false);
    platform::ProgramStartRecorder starts;
    Click(Page::kCreateWeatherButton);
    ASSERT_EQ(starts.requests().size(), 1u);
    EXPECT_EQ(starts.requests()[0].program, "C:\\Quillet\\Wx.exe");
    // The argument is l: followed by the scratch file AdvWx.wx in the Directory folder, in double
    // quotes.
    EXPECT_EQ(starts.requests()[0].arguments, "l:\"C:\\My Base\\AdvWx.wx\"");
    // The working folder is the program's own folder, ending in a backslash.
    EXPECT_EQ(starts.requests()[0].workingFolder, "C:\\Quillet\\");
    EXPECT_TRUE(boxes_.texts().empty());
}

TEST_F(WeatherPageTest, AnEditorWeatherNeverSavedMakesNoFile) {
    world_.WriteBaseFile("Wx.exe", "stand-in");
    Advanced(false);
    platform::ProgramStartRecorder starts;
    // With no scratch file saved yet, Create adventure fails with a message; the tests record one
    // editor start.
    EXPECT_FALSE(Weather().CreateWeatherFile(kDefinition));
    EXPECT_EQ(boxes_.texts(), (std::vector<std::string>{kWeatherCannotBeUsedMessage}));
    EXPECT_EQ(starts.requests().size(), 1u);
    world_.WriteBaseFile("AdvWx.wx", "edited weather");
    // Once the scratch file exists, its bytes are copied as they are into the adventure's trip.wx.
    EXPECT_TRUE(Weather().CreateWeatherFile(kDefinition));
    EXPECT_EQ(world_.ReadBaseFile("Trip/trip.wx"), "edited weather");
}

// Without a scratch file the adventure's own weather is where the editor starts and what
// Create adventure writes again.
TEST_F(WeatherPageTest, AMissingScratchFileStartsFromTheAdventuresWeather) {
    world_.WriteBaseFile("Wx.exe", "stand-in");
    world_.WriteBaseFile("Trip/trip.wx", "the adventure's weather");
    // Names the adventure's own weather file, which the page falls back on when no scratch file
    // exists.
    Weather().SetAdventureWeather("C:\\Quillet\\Trip\\trip.wx");
    Advanced(false);
    platform::ProgramStartRecorder starts;
    Click(Page::kCreateWeatherButton);
    ASSERT_EQ(starts.requests().size(), 1u);
    // Before the editor starts, the adventure's weather is copied into the scratch file.
    EXPECT_EQ(world_.ReadBaseFile("AdvWx.wx"), "the adventure's weather");

    // This is the host path of C:\Quillet\AdvWx.wx.
    std::filesystem::remove(env_.driveC() / "Quillet/AdvWx.wx");
    // With the scratch file gone, the adventure's weather is written again, and no message is
    // shown.
    EXPECT_TRUE(Weather().CreateWeatherFile(kDefinition));
    EXPECT_EQ(world_.ReadBaseFile("Trip/trip.wx"), "the adventure's weather");
    EXPECT_TRUE(boxes_.texts().empty());
}

// The scratch file goes with the page only once a build has taken its weather.
TEST_F(WeatherPageTest, AnEditedWeatherNotYetBuiltOutlivesThePage) {
    // The cases expect the scratch file to be deleted only when the adventure's weather holds the
    // same text as the scratch file. Different text, or no adventure weather at all, keeps it.
    const struct {
        const char* what;
        const char* built;  // the adventure's weather file; none when null
        bool kept;
    } cases[] = {
        {"built", "edited weather", false},
        {"edited since the build", "weather of the build", true},
        {"no build", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the fixture's sheet so that each case starts from a new weather page.
        sheet_.reset();
        Open(3);
        world_.WriteBaseFile("AdvWx.wx", "edited weather");
        if (c.built != nullptr) {
            world_.WriteBaseFile("Trip/trip.wx", c.built);
            Weather().SetAdventureWeather("C:\\Quillet\\Trip\\trip.wx");
        }
        // Destroying the sheet ends the page, which is the point where the scratch file is deleted
        // or kept.
        sheet_.reset();
        EXPECT_EQ(std::filesystem::exists(env_.driveC() / "Quillet/AdvWx.wx"), c.kept);
    }
}

TEST_F(WeatherPageTest, AMissingWeatherProgramIsReported) {
    Settings().WriteString(SettingId::Weather, "C:\\Nowhere\\Nothing.exe");
    Advanced(false);
    platform::ProgramStartRecorder starts;
    Click(Page::kCreateWeatherButton);
    // A program missing from disk is not started at all; only the message is shown.
    EXPECT_TRUE(starts.requests().empty());
    EXPECT_EQ(boxes_.texts(), (std::vector<std::string>{kWeatherProgramMissingMessage}));
}

}  // namespace
}  // namespace trevalo
