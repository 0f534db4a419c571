#include "periphery/plan_labels.h"

#include <algorithm>
#include <cmath>

#include "map/route_point.h"
#include "map/unit_conversions.h"
#include "maparithmetic/line_clipping.h"

namespace trevalo {
namespace {

constexpr int kPlanFrameTop = -385;
constexpr int kProfileHeight = 600;
constexpr int kPlanTop = -395;
constexpr int kPlanInset = 20;
constexpr int kVorNdbRadius = 30;
constexpr int kIlsRadius = 10;
constexpr int kConeLength = 900;
constexpr double kConeHalfAngle = 3;  // degrees

// Leaders start at the old length and direction (up to the right), turn clockwise in
// steps, and grow when no direction is free.
constexpr int kFirstLeader = 150;
constexpr int kLeaderGrowth = 100;
constexpr int kLongestLeader = 1550;
constexpr int kFirstAngle = 45;
constexpr int kAngleStep = 15;
// A leader whose direction is this near an axis meets its box's edge in the middle.
constexpr double kNearAxis = 0.26;  // the sine of 15 degrees

struct Symbol {
    PagePoint at;
    int radius;
};

PageArea SymbolBox(const Symbol& symbol) {
    return {symbol.at.x - symbol.radius, symbol.at.y + symbol.radius, symbol.at.x + symbol.radius,
            symbol.at.y - symbol.radius};
}

// The box beyond the leader's end, on the far side from the navaid.
PageArea BoxAt(PagePoint end, double sine, double cosine, int width) {
    const int left = sine > kNearAxis ? end.x : sine < -kNearAxis ? end.x - width : end.x - width / 2;
    const int top = cosine > kNearAxis    ? end.y + kPlanLabelHeight
                    : cosine < -kNearAxis ? end.y
                                          : end.y + kPlanLabelHeight / 2;
    return {left, top, left + width, top - kPlanLabelHeight};
}

bool Inside(const PageArea& box, const PageArea& area) {
    return box.left >= area.left && box.right <= area.right && box.top <= area.top && box.bottom >= area.bottom;
}

bool Crosses(PagePoint from, PagePoint to, const PageArea& box) {
    platform::Point a{from.x, from.y}, b{to.x, to.y};
    return ClipLineToRect(a, b, ClipBox::FromRect({box.left, box.top, box.right, box.bottom}));
}

// The side of the line through a and b that c lies on: 1 left, -1 right, 0 on it.
int Turn(PagePoint a, PagePoint b, PagePoint c) {
    const long long cross =
        static_cast<long long>(b.x - a.x) * (c.y - a.y) - static_cast<long long>(b.y - a.y) * (c.x - a.x);
    return (cross > 0) - (cross < 0);
}

// Whether two leaders cross, other than at a navaid they share.
bool Cross(PagePoint a, PagePoint b, PagePoint c, PagePoint d) {
    if ((a.x == c.x && a.y == c.y) || (a.x == d.x && a.y == d.y)) return false;
    return Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0;
}

class LabelPlacer {
public:
    LabelPlacer(const PageArea& area, std::vector<Symbol> symbols, std::vector<PageLine> lines)
        : area_(area), symbols_(std::move(symbols)), lines_(std::move(lines)) {}

    // The first free place round the point, nearest first; a leader that crosses no other
    // leader nor another navaid's symbol where one can.
    std::optional<PlanLabel> Place(std::size_t navaid, PagePoint at, int width) {
        for (const bool clearLeader : {true, false}) {
            for (int length = kFirstLeader; length <= kLongestLeader; length += kLeaderGrowth) {
                for (int turn = 0; turn < 360; turn += kAngleStep) {
                    const double radians = DegreesToRadians(kFirstAngle + turn);
                    const double sine = std::sin(radians), cosine = std::cos(radians);
                    const PagePoint end{at.x + static_cast<int>(std::lround(length * sine)),
                                        at.y + static_cast<int>(std::lround(length * cosine))};
                    const PageArea box = BoxAt(end, sine, cosine, width);
                    if (!Free(at, end, box) || (clearLeader && !LeaderClear(at, end))) continue;
                    placed_.push_back({navaid, at, end, box});
                    return placed_.back();
                }
            }
        }
        return std::nullopt;
    }

private:
    // The box on the plan, clear of the labels and leaders placed, the runway's lines and
    // every symbol, and the leader clear of the labels.
    bool Free(PagePoint from, PagePoint end, const PageArea& box) const {
        if (!Inside(box, area_)) return false;
        for (const PlanLabel& label : placed_) {
            if (Overlap(box, label.box) || Crosses(from, end, label.box) || Crosses(label.from, label.end, box))
                return false;
        }
        for (const PageLine& line : lines_)
            if (Crosses(line.from, line.to, box)) return false;
        return std::none_of(symbols_.begin(), symbols_.end(),
                            [&](const Symbol& s) { return Overlap(box, SymbolBox(s)); });
    }

    // The leader clear of the other leaders and of the other navaids' symbols.
    bool LeaderClear(PagePoint from, PagePoint end) const {
        for (const PlanLabel& label : placed_)
            if (Cross(from, end, label.from, label.end)) return false;
        return std::none_of(symbols_.begin(), symbols_.end(), [&](const Symbol& s) {
            return !(s.at.x == from.x && s.at.y == from.y) && Crosses(from, end, SymbolBox(s));
        });
    }

    PageArea area_;
    std::vector<Symbol> symbols_;
    std::vector<PageLine> lines_;
    std::vector<PlanLabel> placed_;
};

}  // namespace

PlanView PlanViewOf(int w, int h, const MapBox& window) {
    const PageArea frame{0, kPlanFrameTop, w, h + kProfileHeight};
    const int side = std::min(w - 2 * kPlanInset, kPlanTop - frame.bottom - 2 * kPlanInset);
    const int left = (w - side) / 2;
    return {frame, ChartProjection(window, {left, kPlanTop - kPlanInset, left + side, kPlanTop - kPlanInset - side})};
}

int PlanSymbolRadius(double type) {
    if (type == kPointVor || type == kPointNdb) return kVorNdbRadius;
    return type == kPointIls ? kIlsRadius : 0;
}

ApproachLines ApproachLinesOf(const ApproachFacts& facts, const PlanView& plan) {
    const PagePoint threshold = plan.projection.At(facts.thresholdX, facts.thresholdY);
    const auto cone = [&](double offset) {
        const double bearing = DegreesToRadians(facts.courseDegrees + 180 + offset);
        return PageLine{threshold,
                        {threshold.x + static_cast<int>(kConeLength * std::sin(bearing)),
                         threshold.y + static_cast<int>(kConeLength * std::cos(bearing))}};
    };
    return {{threshold, plan.projection.At(facts.farX, facts.farY)}, cone(-kConeHalfAngle), cone(kConeHalfAngle)};
}

std::vector<PlanLabel> PlanLabels(const ApproachFacts& facts, const PlanView& plan,
                                  const std::function<int(const std::string&)>& textWidth) {
    const std::vector<ChartNavaid>& navaids = facts.navaids;
    std::vector<Symbol> symbols;
    for (const ChartNavaid& navaid : navaids)
        if (const int radius = PlanSymbolRadius(navaid.type); radius > 0)
            symbols.push_back({plan.projection.At(navaid.x, navaid.y), radius});
    const PageArea& f = plan.frame;
    const ApproachLines lines = ApproachLinesOf(facts, plan);
    LabelPlacer placer({f.left + kPlanLabelPadding, f.top - kPlanLabelPadding, f.right - kPlanLabelPadding,
                        f.bottom + kPlanLabelPadding},
                       std::move(symbols), {lines.runway, lines.coneLeft, lines.coneRight});
    std::vector<PlanLabel> labels;
    for (std::size_t i = 0; i < navaids.size(); ++i) {
        const ChartNavaid& navaid = navaids[i];
        if (navaid.type != kPointVor && navaid.type != kPointNdb) continue;
        const int width = textWidth(navaid.label) + 2 * kPlanLabelPadding;
        if (std::optional<PlanLabel> label = placer.Place(i, plan.projection.At(navaid.x, navaid.y), width))
            labels.push_back(*label);
    }
    return labels;
}

bool Overlap(const PageArea& a, const PageArea& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

}  // namespace trevalo
