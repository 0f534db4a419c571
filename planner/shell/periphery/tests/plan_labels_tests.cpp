/*
 * Tests where navaid labels go on an approach chart's plan view, using real airport and navaid
 * records copied into a temporary tree. SetUp loads those records into a NavDatabase. Each case
 * builds ApproachFacts for one runway end, a PlanView fitted to an A4 page, and labels sized by a
 * text-width function the test supplies. The checks then rebuild the symbol boxes and the runway
 * and cone lines on their own. Every label must stay inside the frame and clear of the other
 * labels, the symbols and those lines. A width that no label can fit must leave the plan with no
 * labels.
 */
#include "periphery/plan_labels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "map/route_point.h"
#include "maparithmetic/line_clipping.h"
#include "route_fixture.h"
#include "testing/temp_environment.h"

namespace trevalo {
namespace {

using platform::testing::TempEnvironment;

// A4 in page units, as the PDF writer hands it over.
constexpr int kPageRight = 2100;
// Page y runs upward, so the bottom edge is negative and a box's top is greater than its bottom,
// as the frame and symbol boxes below expect.
constexpr int kPageBottom = -2970;

// The airports and navaids round Heathrow and Gatwick, their record lines copied from the
// demo's data.
class PlanLabelsTest : public ::testing::Test {
protected:
    // The record files must be in the temporary drive before the database is built on the base
    // directory and loaded.
    void SetUp() override {
        for (const char* name : {"Airport.nav", "Navaids.nav"}) {
            env_.writeFile(std::string("drive_c/Quillet/") + name,
                           TempEnvironment::readFile(std::filesystem::path(PERIPHERY_FIXTURES) / "london" / name));
        }
        database_ = std::make_unique<NavDatabase>(testing::kBaseDirectory);
        database_->LoadAirportFile();
        database_->LoadNavaidFile();
    }

    // The first runway line of the airport.
    int AirportNumber(const char* ident) const {
        // Scans every grid cell; 0 means the ident was not found, which the test then asserts
        // against.
        for (const auto& cell : database_->airportGrid)
            for (const AirportRecord& airport : cell)
                if (std::strcmp(airport.id, ident) == 0) return static_cast<int>(airport.number);
        return 0;
    }

    TempEnvironment env_;
    std::unique_ptr<NavDatabase> database_;
};

TEST_F(PlanLabelsTest, NoLabelCoversAnotherASymbolOrTheRunwaysLinesAndAllStayOnThePlan) {
    struct Case {
        const char* airport;
        bool endTwo;
        int charWidth;  // of the labels' texts: about Arial's digits, and wider
    };
    // Both airports at both runway ends, each once with narrow text and once with wide text.
    const Case cases[] = {{"EGLL", true, 17}, {"EGLL", false, 24}, {"EGKK", true, 17}, {"EGKK", false, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.airport) + (c.endTwo ? " end two" : " end one") + ", " +
                     std::to_string(c.charWidth) + " a character");
        const int number = AirportNumber(c.airport);
        ASSERT_NE(number, 0);
        const std::optional<ApproachFacts> facts =
            ApproachFactsOf(*database_, testing::AirportPoint(*database_, number, c.endTwo));
        ASSERT_TRUE(facts);
        const PlanView plan = PlanViewOf(kPageRight, kPageBottom, facts->window);
        // Width is charWidth times the byte count, so "OCK" at 24 a character is 72 page units
        // wide.
        const std::vector<PlanLabel> labels = PlanLabels(
            *facts, plan, [&](const std::string& text) { return c.charWidth * static_cast<int>(text.size()); });

        std::size_t labelled = 0;
        std::vector<PageArea> symbols;
        for (const ChartNavaid& navaid : facts->navaids) {
            // Only VORs and NDBs are labelled, so their count must equal the label count; more
            // than 30 makes the plan crowded enough to test placement.
            if (navaid.type == kPointVor || navaid.type == kPointNdb) ++labelled;
            const PagePoint at = plan.projection.At(navaid.x, navaid.y);
            const int r = PlanSymbolRadius(navaid.type);
            // A symbol's box is a square of half-side r around its point; types with no radius
            // take no room.
            if (r > 0) symbols.push_back({at.x - r, at.y + r, at.x + r, at.y - r});
        }
        EXPECT_GT(labelled, 30u);
        EXPECT_EQ(labels.size(), labelled);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const PageArea& box = labels[i].box;
            const std::string& text = facts->navaids[labels[i].navaid].label;
            EXPECT_TRUE(box.left >= plan.frame.left && box.right <= plan.frame.right && box.top <= plan.frame.top &&
                        box.bottom >= plan.frame.bottom)
                << text;
            // Each pair of labels is checked once, against the labels placed before it.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(box, labels[j].box)) << text << " over " << facts->navaids[labels[j].navaid].label;
            for (const PageArea& symbol : symbols) EXPECT_FALSE(Overlap(box, symbol)) << text << " over a symbol";
            const ApproachLines lines = ApproachLinesOf(*facts, plan);
            for (const PageLine& line : {lines.runway, lines.coneLeft, lines.coneRight}) {
                platform::Point from{line.from.x, line.from.y}, to{line.to.x, line.to.y};
                // A line that clips to the label's box would cross the label.
                EXPECT_FALSE(ClipLineToRect(from, to, ClipBox::FromRect({box.left, box.top, box.right, box.bottom})))
                    << text << " crossed by the runway's lines";
            }
        }
    }
}

TEST_F(PlanLabelsTest, ALabelWithNoRoomOnThePlanIsLeftOut) {
    const std::optional<ApproachFacts> facts =
        ApproachFactsOf(*database_, testing::AirportPoint(*database_, AirportNumber("EGKK"), true));
    ASSERT_TRUE(facts);
    const PlanView plan = PlanViewOf(kPageRight, kPageBottom, facts->window);
    // A label as wide as the whole page cannot fit, so PlanLabels drops it instead of placing it
    // off the plan.
    EXPECT_TRUE(PlanLabels(*facts, plan, [](const std::string&) { return kPageRight; }).empty());
}

}  // namespace
}  // namespace trevalo
