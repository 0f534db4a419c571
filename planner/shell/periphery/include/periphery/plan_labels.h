// The approach chart's plan view laid out without drawing: the rectangle it fills, the
// projection of its window, the runway and the approach cone, and each navaid's label in
// a box at the end of a leader from the navaid, turned and, where no turn will do,
// lengthened until the box overlaps no earlier label, no navaid's symbol and none of the
// runway's lines, and stays on the plan.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "periphery/chart_facts.h"

namespace trevalo {

// Page units: the plan's frame, the area its window's projection fills inside it.
struct PlanView {
    PageArea frame;
    ChartProjection projection;
};
// The plan of a page of right w and bottom h (negative).
PlanView PlanViewOf(int w, int h, const MapBox& window);

// The radius of a navaid's symbol on the plan: 30 for a VOR or an NDB, 10 for an ILS, 0
// for a kind drawn without one.
int PlanSymbolRadius(double type);

struct PageLine {
    PagePoint from, to;
};
// From the threshold: the runway to its far end, and the approach cone's edges back along
// the final course, 3 degrees to the left of it (drawn solid) and to the right (dotted).
struct ApproachLines {
    PageLine runway, coneLeft, coneRight;
};
ApproachLines ApproachLinesOf(const ApproachFacts& facts, const PlanView& plan);

// Label boxes: the text 10 units inside, this high.
inline constexpr int kPlanLabelHeight = 50;
inline constexpr int kPlanLabelPadding = 10;

struct PlanLabel {
    std::size_t navaid;   // its index among the navaids
    PagePoint from, end;  // the leader
    PageArea box;
};
// The labels of the facts' VORs and NDBs in their order; textWidth gives a label's text
// width in page units. A label with no room left anywhere on the plan is left out.
std::vector<PlanLabel> PlanLabels(const ApproachFacts& facts, const PlanView& plan,
                                  const std::function<int(const std::string&)>& textWidth);

// Whether two page boxes share more than an edge.
bool Overlap(const PageArea& a, const PageArea& b);

}  // namespace trevalo
