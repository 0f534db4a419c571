/*
 * Table-driven checks of the angle helpers declared in script_angle.h: the colon form and its
 * hemisphere sign, radians from degrees, minutes and seconds, the great-circle destination point,
 * and FormatDms. The same file also tests ReplaceFileExtension and the errno-to-FileErrorCause
 * mapping.
 */
#include "script_angle.h"

#include <gtest/gtest.h>

#include "file_error_cause.h"
#include "source_path.h"

#include <cerrno>
#include <cmath>

namespace {

using textorin::FormatAngleForScript;
using textorin::HemisphereFlags;

TEST(ScriptAngle, ColonFormAndHemisphereSign) {
    struct Case {
        const char* text;
        HemisphereFlags flags;
        const char* expected;
    };
    // Flags are written as {west, north}. A southern angle is signed only when north is set, and
    // an eastern one only when west is set. N000 at zero stays unsigned because it is not
    // southern.
    const Case cases[] = {
        {"S033*  5'12.34", {false, true}, "-033:05:12.34"},  // one-digit minute gets its zero
        {"S033*  5'12.34", {false, false}, "033:05:12.34"},  // north flag cleared: unsigned
        {"N047* 27'57.37", {true, true}, "047:27:57.37"},
        {"E008* 30'00.00", {true, false}, "-008:30:00.00"},
        {"E008* 30'00.00", {false, false}, "008:30:00.00"},
        {"W090* 15'00.00", {true, true}, "090:15:00.00"},
        {"N000*  0'00.00", {false, true}, "000:00:00.00"},
        {"N047*27'57.37", {true, true}, "N047*27'57.37"},    // no "* ": left as it was
        {"N047* 27 57.37", {true, true}, "N047* 27 57.37"},  // no apostrophe
        {"", {true, true}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatAngleForScript(c.text, c.flags), c.expected) << c.text;
}

TEST(ScriptAngle, DestinationPointOneMileNorthAndEast) {
    // One nautical mile is one arc minute of latitude.
    double lat = textorin::DmsToRadians({40, 0, 0.0});
    double lon = textorin::DmsToRadians({90, 0, 0.0});
    // Bearing 0 at one nautical mile should add exactly 1/60 degree of latitude and leave the
    // longitude unchanged.
    auto north = textorin::ComputeDestinationPoint(lat, lon, 0.0, 1.0);
    auto degrees = [](const textorin::DegreesMinutesSeconds& d) {
        return d.degrees + d.minutes / 60.0 + d.seconds / 3600.0;
    };
    EXPECT_NEAR(degrees(north.latitude), 40.0 + 1.0 / 60.0, 1e-9);
    EXPECT_NEAR(degrees(north.longitude), 90.0, 1e-9);
    // Longitudes count westward: a bearing of 90 degrees lowers them.
    auto east = textorin::ComputeDestinationPoint(lat, lon, 3.14159265358979 / 2, 1.0);
    // Eastward, the longitude falls by (1/60)/cos 40° ≈ 0.02176°. The looser tolerance allows for
    // the spherical step.
    EXPECT_NEAR(degrees(east.longitude), 90.0 - 1.0 / 60.0 / std::cos(40.0 * 3.14159265358979 / 180), 1e-6);
    // 5.125 seconds prints as "05.12" under the two-decimal format. Negative one-digit degrees
    // print as "-08".
    EXPECT_EQ(textorin::FormatDms({40, 1, 5.125}, false), "40:01:05.12");
    EXPECT_EQ(textorin::FormatDms({8, 0, 30.0}, true), "-08:00:30.00");
}

TEST(SourcePath, ReplacesOnlyAMatchingExtension) {
    struct Case {
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"C:\\Adv\\Trip.adf", "C:\\Adv\\Trip.txt"},
        {"C:\\Adv\\Trip.ADF", "C:\\Adv\\Trip.ADF"},  // case-sensitive
        {"C:\\Adv\\Trip.txt", "C:\\Adv\\Trip.txt"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(textorin::ReplaceFileExtension(c.path, "adf", "txt"), c.expected) << c.path;
    // When the old and new extensions are equal, the path comes back unchanged.
    EXPECT_EQ(textorin::ReplaceFileExtension("a.adf", "adf", "adf"), "a.adf");
}

TEST(FileErrorCause, ErrnoMapsToTheClassLibraryCauses) {
    using textorin::FileErrorCause;
    struct Case {
        int error;
        FileErrorCause cause;
    };
    const Case cases[] = {
        {0, FileErrorCause::None},
        {ENOENT, FileErrorCause::FileNotFound},
        {ENOTDIR, FileErrorCause::BadPath},
        {EMFILE, FileErrorCause::TooManyOpenFiles},
        {EACCES, FileErrorCause::AccessDenied},
        {EROFS, FileErrorCause::AccessDenied},
        {EBUSY, FileErrorCause::SharingViolation},
        {ENOSPC, FileErrorCause::DiskFull},
        {EIO, FileErrorCause::HardIO},
        {EINVAL, FileErrorCause::Generic},
    };
    // EACCES and EROFS both map to AccessDenied, and an errno the table does not name, such as
    // EINVAL, maps to Generic.
    for (const Case& c : cases) EXPECT_EQ(textorin::FileErrorCauseFromErrno(c.error), c.cause) << c.error;
}

}  // namespace
