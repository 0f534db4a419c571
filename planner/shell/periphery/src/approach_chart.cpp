// An approach chart: the airport's boxes (ATIS, ILS, final approach course, elevation,
// runway), the holding, the plan view of the runway with the navaids around it and their
// labels clear of each other, and the descent profile along the bottom.
#include <algorithm>
#include <cmath>

#include "chart_drawing.h"
#include "chart_pages.h"
#include "map/unit_conversions.h"
#include "periphery/plan_labels.h"
#include "platform/text.h"

namespace trevalo {
namespace {

using qtplatform::HorizontalAlign;
using qtplatform::PenStyle;
using qtplatform::Rgb;

// Font heights passed to draw.Font, in the page's 0.1 mm units: kLarge for the ident and the
// values in the boxes, kSmall for the name and the line under the credit, kTiny for the cell
// titles, kLabelFont for the navaid labels.
constexpr int kLarge = 45;
constexpr int kSmall = 25;
constexpr int kTiny = 15;
constexpr int kLabelFont = 30;

// Positions are fixed page units from the top (y = 0 down to negative), with only the centred
// lines depending on the page width w; the four cells sit in two rows of 300-wide boxes starting
// at x 0 and 300.
void DrawBoxes(ChartDrawing& draw, int w, const ApproachFacts& facts) {
    draw.Pen(6);
    draw.Font(kLarge);
    draw.Text(w / 2, -10, kCreditLine, HorizontalAlign::Center);
    draw.Font(kSmall);
    draw.Text(w / 2, -55, kSimulationOnlyLine, HorizontalAlign::Center);
    draw.Font(kLarge);
    draw.Text(0, -55, facts.ident);
    draw.Font(kSmall);
    draw.Text(0, -100, facts.name);

    struct Cell {
        int left, top;
        const char* title;
        int titleX;
    };
    constexpr Cell kCells[] = {
        {0, -135, "Atis", 140}, {300, -135, "ILS", 440}, {0, -255, "Final Apch Crs", 110}, {300, -255, "Airport", 440}};
    for (const Cell& cell : kCells) {
        // The top row is 120 high, so it ends at -255 where the lower row begins; the lower row is
        // 130 high and ends at -385, which leaves room for both the course and the runway box text
        // inside the first cell.
        draw.Box(cell.left, cell.top, cell.left + 300, cell.top - (cell.top == -135 ? 120 : 130));
        draw.Font(kTiny);
        draw.Text(cell.titleX, cell.top - 5, cell.title);
    }
    draw.Font(kLarge);
    draw.Text(100, -160, facts.atisFrequency);
    // Without an ILS the ILS cell keeps its frame and title but stays empty.
    if (!facts.ilsIdent.empty()) {
        draw.Text(410, -160, facts.ilsIdent);
        draw.Text(390, -200, facts.ilsFrequency);
    }
    draw.Text(110, -280, facts.course);
    draw.Text(400, -280, facts.elevation);
    draw.Text(70, -325, facts.runwayBox);
}

// The racetrack is drawn at fixed spots: 865 and 1165 are the centres of the two ellipses
// (750..980 and 1050..1280), so the white rectangle covers their inner halves, and the straight
// legs at -155 and -375 are drawn over its edges afterwards.
void DrawHolding(ChartDrawing& draw, const ApproachFacts& facts) {
    // The racetrack: two circles joined by straight legs, their inner halves painted out.
    draw.Pen(6);
    draw.dc().Ellipse({750, -155, 980, -375});
    draw.dc().Ellipse({1050, -155, 1280, -375});
    draw.dc().FillSolidRect({865, -162, 1165, -368}, Rgb(255, 255, 255));
    draw.Line(865, -155, 1165, -155);
    draw.Line(865, -375, 1165, -375);
    draw.Font(30);
    draw.Text(950, -195, "Segment 2nm");
    draw.Text(1300, -225, "Direction: East");
    draw.Pen(1);
    draw.Line(1015, -265, 965, -305);
    draw.Circle(1015, -265, 20);
    draw.Circle(1015, -265, 10);
    // An empty fix (AddHolding found no navaid line) still leaves the racetrack and the fixed
    // texts drawn, but no box or altitude.
    if (facts.holdingFix.empty()) return;
    if (!facts.holdingAltitude.empty()) draw.Text(1300, -285, facts.holdingAltitude);
    // The box grows 27 units per character plus 20, so "10nm" gives 915 + 108 + 20 = 1043 as its
    // right edge.
    draw.Box(915, -305, 915 + 27 * static_cast<int>(facts.holdingFix.size()) + 20, -345);
    draw.Text(925, -310, facts.holdingFix);
}

// Symbols come first and labels after, each sized by PlanSymbolRadius: a VOR gets rings at 20 and
// 30, an NDB dotted rings at 30, 20 and 10, an ILS one ring at 10, and other kinds nothing.
void DrawNavaids(ChartDrawing& draw, const PlanView& plan, const ApproachFacts& facts) {
    for (const ChartNavaid& navaid : facts.navaids) {
        const PagePoint at = plan.projection.At(navaid.x, navaid.y);
        const int radius = PlanSymbolRadius(navaid.type);
        if (navaid.type == kPointVor) {
            draw.Pen(3, Rgb(0, 0, 255));
            draw.Circle(at.x, at.y, radius - 10);
            draw.Circle(at.x, at.y, radius);
        } else if (navaid.type == kPointNdb) {
            draw.Pen(1, Rgb(255, 0, 0), PenStyle::Dot);
            for (int r = radius; r > 0; r -= 10) draw.Circle(at.x, at.y, r);
        } else if (navaid.type == kPointIls) {
            draw.Pen(1, Rgb(0, 160, 0), PenStyle::Dot);
            draw.Circle(at.x, at.y, radius);
        }
    }
    // The label font has to be selected before PlanLabels, because its width callback measures
    // text with the device context's current font; boxes sized under another font would not fit
    // the text drawn below.
    draw.Font(kLabelFont);
    const std::vector<PlanLabel> labels =
        PlanLabels(facts, plan, [&draw](const std::string& text) { return draw.dc().GetTextExtent(text).cx; });
    draw.Pen(1);
    for (const PlanLabel& label : labels) {
        draw.Line(label.from.x, label.from.y, label.end.x, label.end.y);
        draw.Box(label.box.left, label.box.top, label.box.right, label.box.bottom);
        draw.Text(label.box.left + kPlanLabelPadding, label.box.top - kPlanLabelPadding,
                  facts.navaids[label.navaid].label);
    }
}

// Everything after IntersectClipRect is clipped to the plan frame, so navaids, procedure legs and
// cone lines beyond the window are cut at its edge; ResetClip at the end keeps the profile and
// credit unclipped. The runway and cone are drawn last so they lie over the labels and procedure.
void DrawPlan(ChartDrawing& draw, int w, int h, const ApproachFacts& facts) {
    const PlanView plan = PlanViewOf(w, h, facts.window);
    const ChartProjection& projection = plan.projection;
    draw.Pen(6);
    draw.Box(plan.frame.left, plan.frame.top, plan.frame.right, plan.frame.bottom);
    draw.dc().IntersectClipRect({plan.frame.left, plan.frame.top, plan.frame.right, plan.frame.bottom});
    DrawNavaids(draw, plan, facts);
    draw.Pen(2, Rgb(128, 0, 128));
    // The procedure is drawn as consecutive legs; fewer than two points draw nothing.
    for (std::size_t i = 1; i < facts.procedure.size(); ++i) {
        const PagePoint a = projection.At(facts.procedure[i - 1].first, facts.procedure[i - 1].second);
        const PagePoint b = projection.At(facts.procedure[i].first, facts.procedure[i].second);
        draw.Line(a.x, a.y, b.x, b.y);
    }
    const ApproachLines lines = ApproachLinesOf(facts, plan);
    const auto line = [&draw](const PageLine& l) { draw.Line(l.from.x, l.from.y, l.to.x, l.to.y); };
    draw.Pen(6);
    line(lines.runway);
    draw.Pen(3);
    line(lines.coneLeft);
    draw.Pen(2, kChartBlack, PenStyle::Dot);
    line(lines.coneRight);
    draw.dc().ResetClip();
}

// The profile hangs from the page bottom h (negative): ground at h + 300, the runway starting two
// thirds across, and the glide path falling from the level segment's end at x 600, h + 500 to the
// runway start.
void DrawProfile(ChartDrawing& draw, int w, int h, const ApproachFacts& facts) {
    const int ground = h + 300;
    const int runway = w - w / 3;
    const int left = 0;
    draw.Pen(4);
    draw.Line(w, ground, left, ground);
    draw.Pen(10);
    draw.Line(runway, ground, runway + 150, ground);
    draw.Font(30, qtplatform::kFontWeightBold, true);
    draw.Text(runway + 200, h + 350, platform::Format("%d'", facts.elevationFeet));
    draw.Text(runway + 20, h + 340, facts.profileRunway);
    draw.Pen(8);
    draw.Line(left + 200, h + 500, left + 600, h + 500);
    draw.Line(left + 600, h + 500, runway, ground);
    draw.Pen(1);
    // These four thin lines form a wedge about the glide path, 45 units either side at x 575 and
    // closing at the runway.
    draw.Line(left + 600, h + 500, left + 575, h + 545);
    draw.Line(left + 575, h + 545, runway, ground);
    draw.Line(left + 600, h + 500, left + 575, h + 455);
    draw.Line(left + 575, h + 455, runway, ground);
    // The ILS stations along the path, nearest the runway first.
    draw.Font(20, qtplatform::kFontWeightBold, true);
    // The slope is split into size + 1 gaps so the stations fall strictly between its ends: with
    // the runway at 1200 and two stations, step is (1200 - 600) / 3 = 200, giving x 1000 and 800.
    const int step =
        facts.profileIls.empty() ? 0 : (runway - (left + 600)) / static_cast<int>(facts.profileIls.size() + 1);
    for (std::size_t i = 0; i < facts.profileIls.size(); ++i) {
        const int x = runway - step * static_cast<int>(i + 1);
        // Linear on the slope: at x 1000, runway - x is 200 of 600, so pathY = ground + 200 * 200
        // / 600 = ground + 66, a third of the way up.
        const int pathY = ground + (h + 500 - ground) * (runway - x) / (runway - (left + 600));
        draw.Pen(1, kChartBlack, PenStyle::Dot);
        draw.Line(x, ground, x, pathY);
        draw.Text(x, pathY + 30, facts.profileIls[i], HorizontalAlign::Center);
    }
}

}  // namespace

// The outer frame runs from -135 to the page bottom, below the header lines; the sections are
// drawn in order, then the credit.
void DrawApproachPage(qtplatform::DeviceContext& dc, int w, int h, const ApproachFacts& facts) {
    ChartDrawing draw(dc);
    draw.Pen(6);
    draw.Box(0, -135, w, h);
    DrawBoxes(draw, w, facts);
    DrawHolding(draw, facts);
    DrawPlan(draw, w, h, facts);
    DrawProfile(draw, w, h, facts);
    draw.Credit(w, h);
}

}  // namespace trevalo
