// Picks on the demo's real navaids: many share an ident and a kind with another navaid of
// their 10-degree cell, often far away (Stuttgart's and Santiago's STG).
#include <cstdio>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "map/route.h"
#include "nav_world.h"
#include "platform/text.h"

namespace trevalo::testing {
namespace {

// Double-clicks each row that shows the wanted navaid (its type, ident and name), one
// row per question, and remembers how many such rows there were.
struct RowChooser : RouteDialogs {
    const NavaidRecord* wanted = nullptr;
    int row = 0;   // which of the rows that show it
    int rows = 0;  // how many do

    std::optional<PickListEntry> SelectId(const std::vector<PickListEntry>&,
                                          const std::vector<PickListEntry>& navaids) override {
        std::vector<PickListEntry> alike;
        for (const PickListEntry& entry : navaids) {
            if (entry.label == NavaidTypeText(wanted->type) && entry.ident == platform::Trimmed(wanted->id) &&
                entry.name == platform::Trimmed(wanted->name))
                alike.push_back(entry);
        }
        rows = static_cast<int>(alike.size());
        if (row >= rows) return std::nullopt;
        return alike[static_cast<size_t>(row)];
    }
    std::optional<VorDialogChoice> SelectVor(const VorDialogRequest&) override { return std::nullopt; }
};

TEST(DemoPicksTest, EveryNavaidHiddenBehindAnotherOfItsCellPicksItself) {
    const NavDatabase* database = DemoDatabase();
    if (database == nullptr) GTEST_SKIP() << kNoDemoMessage;
    Route route(*database);
    RowChooser chooser;
    route.AttachView(&chooser, nullptr);

    const std::vector<const NavaidRecord*> shadowed = ShadowedNavaids(*database);
    EXPECT_FALSE(shadowed.empty());
    for (const NavaidRecord* navaid : shadowed) {
        SCOPED_TRACE(::testing::Message() << navaid->id << " " << navaid->name << " number " << navaid->number);
        // Rows that look alike (the same navaid twice in the file) each give a record of
        // their own; one of them is this one.
        chooser.wanted = navaid;
        std::set<double> picked;
        for (chooser.row = 0, chooser.rows = 1; chooser.row < chooser.rows; ++chooser.row) {
            double x = 0, y = 0, course = 0, number = 0;
            bool flag = true;
            std::string ident;
            ASSERT_EQ(route.BuildPickList(navaid->x, navaid->y, x, y, course, number, flag, ident),
                      static_cast<int>(navaid->type));
            EXPECT_EQ(ident, platform::Trimmed(navaid->id));
            const NavaidRecord* record = FindNavaid(*database, static_cast<int>(number));
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(x, record->x);
            EXPECT_EQ(y, record->y);
            picked.insert(number);
        }
        EXPECT_EQ(picked.size(), static_cast<size_t>(chooser.rows));
        EXPECT_TRUE(picked.contains(navaid->number));
    }
    std::printf("shadowed navaids picked: %zu\n", shadowed.size());
}

}  // namespace
}  // namespace trevalo::testing
