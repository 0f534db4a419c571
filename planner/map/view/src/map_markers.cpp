/*
 * Draws the map's clipped lines and navaid markers in logical units, where y grows northward. The
 * rose's ticks and the world lines all go through the same clipping to the visible box, and a leg
 * crossing the date line is drawn as two clipped pieces.
 */
#include "map_markers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace trevalo::map_detail {
namespace {

using qtplatform::DeviceContext;
using qtplatform::Point;

constexpr int kMaxCircleRadius = 80;
constexpr int kMaxMarkerRadius = 120;
// Short ticks start at 96% of the rose's radius and long ones at 86%, with a tick every 5 degrees
// and a long one every 30.
constexpr double kShortTick = 0.96;
constexpr double kLongTick = 0.86;
constexpr int kShortTickEvery = 5;
constexpr int kLongTickEvery = 30;
constexpr int kHalfCircleDegrees = 180;

// Bearings run clockwise from north: the sine gives the east offset and the cosine the north one,
// each rounded to the nearest unit.
Point Offset(Point centre, double degrees, double length) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return {centre.x + static_cast<int>(std::lround(std::sin(radians) * length)),
            centre.y + static_cast<int>(std::lround(std::cos(radians) * length))};
}

}  // namespace

void DrawRose(DeviceContext& dc, const MapFrame& frame, Point centre, bool figures) {
    dc.Ellipse({centre.x - kRoseRadius, centre.y + kRoseRadius, centre.x + kRoseRadius, centre.y - kRoseRadius});
    // Half a circle is walked and each tick is drawn with its opposite, so 36 steps give all 72
    // ticks.
    for (int degree = 0; degree < kHalfCircleDegrees; degree += kShortTickEvery) {
        const double inner = degree % kLongTickEvery == 0 ? kLongTick : kShortTick;
        for (const int side : {degree, degree + kHalfCircleDegrees}) {
            DrawLogicalLine(dc, frame, Offset(centre, side, kRoseRadius), Offset(centre, side, kRoseRadius * inner));
        }
    }
    if (!figures) return;
    // The text alignment in force is kept here and put back once the figures are written.
    const qtplatform::TextAlign previous = dc.SetTextAlign({});
    for (const RoseFigure& figure : kRoseFigures) {
        dc.SetTextAlign(figure.align);
        dc.TextOut({centre.x + figure.dx, centre.y + figure.dy}, figure.text);
    }
    dc.SetTextAlign(previous);
}

int MarkerRadius(const MapFrame& frame, int radius) {
    return frame.zoom > kIlsZoom ? kRoseRadius : std::min(radius, kMaxMarkerRadius);
}

void DrawLogicalLine(DeviceContext& dc, const MapFrame& frame, Point from, Point to) {
    // A line lying wholly outside the visible box draws nothing.
    if (!ClipLineToRect(from, to, frame.VisibleBox())) return;
    dc.MoveTo(from);
    dc.LineTo(to);
}

void DrawWorldLine(DeviceContext& dc, const MapFrame& frame, double x1, double y1, double x2, double y2) {
    DrawLogicalLine(dc, frame, frame.projection.ToLogical(x1, y1), frame.projection.ToLogical(x2, y2));
}

void DrawWorldLeg(DeviceContext& dc, const MapFrame& frame, double x1, double y1, double x2, double y2) {
    const double shortWay = ShortWayLongitude(x1, x2);
    DrawWorldLine(dc, frame, x1, y1, shortWay, y2);
    // When the short way wraps, shortWay lies a world width from x2, so the second piece runs from
    // x1 moved that width the other way to x2, entering from the other edge.
    if (shortWay != x2) DrawWorldLine(dc, frame, x1 + (x2 - shortWay), y1, x2, y2);
}

void DrawHollowCircle(DeviceContext& dc, Point centre, int radius) {
    // A hollow brush leaves the ellipse's inside unpainted, and the previous brush is restored
    // afterwards.
    const qtplatform::Brush previous = dc.SelectBrush({qtplatform::BrushStyle::Hollow});
    dc.Ellipse({centre.x - radius, centre.y + radius, centre.x + radius, centre.y - radius});
    dc.SelectBrush(previous);
}

void DrawCircle(DeviceContext& dc, const MapFrame& frame, double x, double y, int radius) {
    if (!InView(frame, x, y)) return;
    radius = std::min(radius, kMaxCircleRadius);
    const Point centre = frame.projection.ToLogical(x, y);
    DrawHollowCircle(dc, centre, radius);
    // Integer division: a radius of 80 gives an inner one of 53.
    if (frame.zoom > kIdentZoom) DrawHollowCircle(dc, centre, radius * 2 / 3);
}

bool InView(const MapFrame& frame, double x, double y) {
    return ComputeOutCode(frame.projection.ToLogical(x, y), frame.VisibleBox()) == kInside;
}

}  // namespace trevalo::map_detail
