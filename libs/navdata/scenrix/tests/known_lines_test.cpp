// The indexes of known lines kept across reader calls: lines appended since the last
// call are added, and every other change to the array makes the index start afresh.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "aerodrex/airport_getters.h"
#include "beaconex/navaid_getters.h"
#include "known_lines.h"
#include "navdata/angle_text.h"
#include "navdata/record_lines.h"

namespace scenrix::detail {
namespace {

using Lines = std::vector<std::string>;

// Lines that are their own keys, the keys kept in the set.
inline const std::string& Itself(const std::string& line) { return line; }
using StringIndex = KnownLinesIndex<LineKeySet<std::string, Itself, std::hash<std::string>>>;

// One change made to the array after its first sync, the array the second sync sees, and which
// keys must then be known.
struct IndexChange {
    const char* name;
    std::function<const Lines&(Lines& lines, Lines& other)> change;  // gives the array to sync
    std::vector<std::pair<const char*, bool>> expected;              // key, is it known
};

// Each change starts from an index synced with {"a", "b", "c"}, then syncs again with what the
// change returns.
TEST(KnownLinesIndexTest, FollowsTheArrayItWasLastSyncedWith) {
    const IndexChange changes[] = {
        {"appended",
         [](Lines& l, Lines&) -> const Lines& {
             // A plain append: only "d" is new, and the earlier keys stay.
             l.push_back("d");
             return l;
         },
         {{"a", true}, {"c", true}, {"d", true}}},
        {"moved by growth",
         [](Lines& l, Lines&) -> const Lines& {
             // Same contents in possibly moved storage must still count as the same array.
             l.reserve(1000);
             return l;
         },
         {{"a", true}, {"c", true}}},
        {"emptied",
         [](Lines& l, Lines&) -> const Lines& {
             // Once emptied, no old key may stay known.
             l.clear();
             return l;
         },
         {{"a", false}, {"c", false}}},
        {"shrunk",
         [](Lines& l, Lines&) -> const Lines& {
             // Dropping the last line must drop its key, here "c", while "b" stays.
             l.pop_back();
             return l;
         },
         {{"b", true}, {"c", false}}},
        {"another array", [](Lines&, Lines& o) -> const Lines& { return o; }, {{"a", false}, {"a2", true}}},
        {"first line changed",
         [](Lines& l, Lines&) -> const Lines& {
             // A change at the front with the count unchanged: the index must see that the
             // contents differ, not just compare sizes.
             l[0] = std::string("z");
             return l;
         },
         {{"a", false}, {"z", true}}},
        {"last line changed and more",
         [](Lines& l, Lines&) -> const Lines& {
             // The count grows as with an append, but an old line changed, so the index must start
             // afresh rather than only adding "e".
             l[2] = std::string("z");
             l.push_back("e");
             return l;
         },
         {{"c", false}, {"z", true}, {"e", true}}},
        {"emptied and refilled",
         [](Lines& l, Lines&) -> const Lines& {
             // Four lines where there were three, none of them the old ones: growth alone does not
             // mean an append.
             l = {"p", "q", "r", "s"};
             return l;
         },
         {{"a", false}, {"c", false}, {"s", true}}},
    };
    // The same for keys kept in the set and for lines compared at their places.
    const auto follows = [&](auto index, const char* kind) {
        for (const IndexChange& c : changes) {
            Lines lines = {"a", "b", "c"};
            Lines other = {"a2", "b", "c", "d"};
            // A fresh index for each change, so no keys carry from one case into the next.
            index = {};
            index.Sync(lines);
            index.Sync(c.change(lines, other));
            for (const auto& [key, known] : c.expected) {
                EXPECT_EQ(index.Contains(key), known) << kind << ", " << c.name << ": " << key;
            }
        }
    };
    // The same table runs against an index of keys kept in the set and against IlsIndex, which
    // compares lines at their places.
    follows(StringIndex{}, "keys");
    follows(IlsIndex{}, "lines");
}

// Keys placed in advance for lines expected to be appended are kept only when the lines that
// arrive match them.
TEST(KnownLinesIndexTest, TakesTheKeysHandedOutOnlyForTheLinesHandedOut) {
    struct Case {
        const char* name;
        Lines appended;
        const char* knownKey;
        const char* unknownKey;
    };
    const Case cases[] = {
        {"the lines handed out", {"x", "y"}, "key of y", "y"},
        {"other lines", {"x", "z"}, "z", "key of y"},
        {"fewer lines", {"y"}, "y", "key of y"},
    };
    for (const Case& c : cases) {
        Lines lines = {"a"};
        StringIndex index;
        index.Sync(lines);
        // The keys placed while lines are tested stand for the lines handed out.
        index.Keys().Insert("key of x");
        index.Keys().Insert("key of y");
        // Announces that two lines, "x" and "y", are about to be appended.
        index.ExpectAppended(2, Lines{"x", "y"});
        lines.insert(lines.end(), c.appended.begin(), c.appended.end());
        index.Sync(lines);
        EXPECT_TRUE(index.Contains(c.knownKey)) << c.name;
        EXPECT_FALSE(index.Contains(c.unknownKey)) << c.name;
        // The line synced before the keys were placed stays known in every case.
        EXPECT_TRUE(index.Contains("a")) << c.name;
    }
}

TEST(KnownLinesIndexTest, TestsEachLineAgainstTheKnownKeysAndTheLinesBeforeIt) {
    struct Case {
        const char* name;
        bool onlyKnownDrop;
        std::vector<std::uint8_t> keep;
    };
    // "a" is known; "b" comes twice in the call.
    const Lines lines = {"a", "b", "c", "b", "a", "d"};
    const Case cases[] = {
        {"navaids: known and earlier lines drop", false, {0, 1, 1, 0, 0, 1}},
        {"airports: known lines alone drop", true, {0, 1, 1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        Lines known = {"a"};
        StringIndex index;
        index.Sync(known);
        std::vector<std::size_t> hashes;
        // Hashes parallel to the lines, using the same hash as the set.
        for (const std::string& line : lines) hashes.push_back(std::hash<std::string>()(line));
        std::vector<std::uint8_t> keep;
        TestLines(index.Keys(), lines, hashes, c.onlyKnownDrop, keep);
        EXPECT_EQ(keep, c.keep) << c.name;
        for (const char* key : {"a", "b", "c", "d"}) EXPECT_TRUE(index.Contains(key)) << c.name << ": " << key;
        // Four keys, not six: repeats are inserted once, in both modes.
        EXPECT_EQ(index.Keys().Size(), 4u) << c.name;
    }
}

// AddNewLines appends each line that is neither known nor earlier in the same batch and returns
// how many it added.
TEST(KnownLinesIndexTest, IlsLinesComeUnlessTheirTextIsThere) {
    struct Case {
        const char* name;
        Lines known;
        Lines added;
        Lines expected;
    };
    const Case cases[] = {
        {"into an empty list", {}, {"a", "b", "a"}, {"a", "b"}},
        {"after known lines", {"a", "b"}, {"c", "b", "c", "d"}, {"a", "b", "c", "d"}},
        {"nothing new", {"a"}, {"a", "a"}, {"a"}},
    };
    for (const Case& c : cases) {
        Lines lines = c.known;
        IlsIndex index;
        index.Sync(lines);
        Lines added = c.added;
        std::vector<std::size_t> hashes;
        for (const std::string& line : added) hashes.push_back(LineSet::Hash(line));
        const std::size_t came = AddNewLines(index.Keys(), added, hashes, lines);
        EXPECT_EQ(lines, c.expected) << c.name;
        // The count returned is the number of lines appended, e.g. 2 for "into an empty list".
        EXPECT_EQ(came, c.expected.size() - c.known.size()) << c.name;
        // The keys AddNewLines placed stand for the lines it appended, so the sync that follows
        // must add no duplicates; the size check proves it.
        index.ExpectAppended(came, lines);
        index.Sync(lines);
        EXPECT_EQ(index.Keys().Size(), lines.size()) << c.name;
        for (const std::string& line : lines) EXPECT_TRUE(index.Contains(line)) << c.name << ": " << line;
        EXPECT_FALSE(index.Contains("z")) << c.name;
    }
}

TEST(KnownLinesIndexTest, KeySetHoldsManyKeys) {
    KeySet<std::string, std::hash<std::string>> set;
    for (int i = 0; i < 100000; ++i) {
        // ASSERT stops at the first failed insert, so a failure does not flood the output.
        ASSERT_TRUE(set.Insert(std::to_string(i)));
    }
    for (int i = 0; i < 100000; i += 7) {
        // Reinserting every seventh key must report it as already there.
        EXPECT_FALSE(set.Insert(std::to_string(i)));
        EXPECT_TRUE(set.Contains(std::to_string(i)));
        // "-1", "-8", ... were never inserted.
        EXPECT_FALSE(set.Contains(std::to_string(-1 - i)));
    }
    set.Clear();
    // Clear must leave nothing behind.
    EXPECT_FALSE(set.Contains("0"));
}

// The keys as the getters copy them: what the direct reads of a line's columns must give.
AirportKey AirportKeyByGetters(const std::string& line) {
    // The key as the getters give it: byte 0 is the runway letter, bytes 1 to 4 the degree as
    // int32, bytes 5 to 14 the ident.
    AirportKey key;
    key[0] = GetAirportRnw(line.c_str());
    const std::int32_t degree = static_cast<std::int32_t>(GetAirportRunwayDegree(line.c_str()));
    std::memcpy(key.data() + 1, &degree, sizeof degree);
    char ident[11];
    GetAirportID(ident, line.c_str());
    // Only 10 of the 11 ident bytes are copied; the last is the getter's terminator.
    std::memcpy(key.data() + 5, ident, 10);
    return key;
}

// The fields, and the positions as the angle text reader reads the getters' copies.
NavaidKey NavaidKeyByGetters(const std::string& line) {
    // Fields: type at 0 (3 bytes), frequency at 3 (20 bytes), ident at 23 (10 bytes).
    NavaidKey key;
    char type[4], frequency[21], ident[11], latitude[22], longitude[22];
    GetNavaidsType(type, line.c_str());
    GetNavaidsFreq(frequency, line.c_str());
    GetNavaidsID(ident, line.c_str());
    GetNavaidsLat(latitude, line.c_str());
    GetNavaidsLon(longitude, line.c_str());
    std::memcpy(key.fields.data(), type, 3);
    std::memcpy(key.fields.data() + 3, frequency, 20);
    std::memcpy(key.fields.data() + 23, ident, 10);
    const auto degrees = [](const char* text) {
        const std::string angle(text);
        // An angle text lacking either '*' or '\'' gives NaN instead of being read.
        return angle.find('*') == std::string::npos || angle.find('\'') == std::string::npos
                   ? std::nanf("")
                   : static_cast<float>(AngleTextToDegrees(text));
    };
    key.latitude = degrees(latitude);
    key.longitude = degrees(longitude);
    return key;
}

// Equal fields and positions, a NaN matching a NaN.
bool SameKeyBytes(const NavaidKey& a, const NavaidKey& b) {
    // NaN never equals itself, so two NaNs count as the same here.
    const auto same = [](float x, float y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return a.fields == b.fields && same(a.latitude, b.latitude) && same(a.longitude, b.longitude);
}

TEST(KnownLineKeysTest, ColumnsReadAsTheGettersCopyThem) {
    const std::string runway = navdata::ComposeAirportLine({.ident = "LFPG", .runwayHeading = "087.5", .side = "L1.5"});
    const std::string noSide = navdata::ComposeAirportLine({.ident = "EGLL", .side = "-2.25"});
    std::string zeroAfterIdent = runway + '\n';
    zeroAfterIdent[200] = '\0';
    std::string zeroAtLineFeed = runway + '\n';
    zeroAtLineFeed[335] = '\0';
    const std::string airportLines[] = {
        runway, runway + '\n', noSide + '\n', zeroAfterIdent, zeroAtLineFeed, runway.substr(0, 250), ""};
    for (const std::string& line : airportLines) {
        EXPECT_EQ(MakeAirportKey(line), AirportKeyByGetters(line)) << line;
    }
    const std::string navaid = navdata::ComposeNavaidLine({.type = "VOR",
                                                           .ident = "BNE",
                                                           .frequency = 113.2,
                                                           .latitude = "S027* 23'06.50",
                                                           .longitude = "E153* 07'48.00"});
    std::string zeroInFrequency = navaid;
    zeroInFrequency[50] = '\0';
    std::string zeroInLongitude = navaid;
    zeroInLongitude[90] = '\0';
    std::string zeroEndingLongitude = navaid;  // the last byte tested, past the whole words
    zeroEndingLongitude[104] = '\0';
    const std::string navaidLines[] = {navaid,
                                       navaid + '\n',
                                       zeroInFrequency,
                                       zeroInLongitude,
                                       zeroEndingLongitude,
                                       navaid.substr(0, 60),
                                       navaid.substr(0, 95),
                                       ""};
    for (const std::string& line : navaidLines) {
        EXPECT_TRUE(SameKeyBytes(MakeNavaidKey(line), NavaidKeyByGetters(line))) << line;
    }
    // The expected value equals -(27 + 23.065 / 60): "23'06.50" matches 23.065 minutes, not 23
    // minutes 6.5 seconds.
    EXPECT_NEAR(MakeNavaidKey(navaid).latitude, -27.38442, 1e-5);
}

}  // namespace
}  // namespace scenrix::detail
