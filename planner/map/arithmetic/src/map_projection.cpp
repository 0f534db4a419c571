/*
 * Implements the projection's arithmetic: clamping the zoom, unwrapping longitudes across the date
 * line, sizing the world, and converting logical units back to arc-seconds. GetVisibleCells runs a
 * logical rectangle back to arc-seconds and divides by the 36000-arc-second cell. Because the
 * division truncates toward zero, column 17 and row 8 each span both sides of zero: -9.9 degrees
 * (-35640) and +9.9 degrees both land in column 17.
 */
#include "maparithmetic/map_projection.h"

#include <algorithm>
#include <cmath>

#include "maparithmetic/map_grid.h"
#include "platform/mul_div.h"

namespace trevalo {
namespace {

constexpr int kCenterColumn = 17;
constexpr int kCenterRow = 8;

// The column or row of a world coordinate, truncating toward zero as the grid does.
int CellIndex(double arcSeconds, int center) {
    return static_cast<int>(std::trunc(arcSeconds)) / kCellArcSeconds + center;
}

}  // namespace

int ClampZoom(long long zoom, bool& clamped) {
    // The flag is set from the unclamped value, which may be wider than int: 0 gives 1 with
    // clamped true.
    clamped = zoom < kMinZoom || zoom > kMaxZoom;
    return static_cast<int>(std::clamp<long long>(zoom, kMinZoom, kMaxZoom));
}

// Subtracts the nearest whole number of turns: from -176.65 to 174.11 degrees the gap is 0.974 of
// a turn, which rounds to 1, so the result is 174.11 - 360 = -185.89.
double ShortWayLongitude(double from, double to) { return to - kWorldWidth * std::round((to - from) / kWorldWidth); }

platform::Size WorldSizeAtZoom(int zoom) {
    return {platform::MulDiv(kWorldWidth, zoom, kPerMille), platform::MulDiv(kWorldHeight, zoom, kPerMille)};
}

// An origin y equal to the world height puts latitude +342000 at logical y 0, because (342000 +
// 342000) scaled minus that height is 0.
MapProjection MapProjection::ForScreen(int zoom) { return {zoom, {0, WorldSizeAtZoom(zoom).cy}}; }

double MapProjection::DeviceToLon(int logicalX) const {
    return platform::MulDiv(logicalX + origin.x, kPerMille, zoom) - kLongitudeOrigin;
}

double MapProjection::DeviceToLat(int logicalY) const {
    return platform::MulDiv(logicalY + origin.y, kPerMille, zoom) - kLatitudeOrigin;
}

int MapProjection::Scale(double arcSeconds) const {
    return static_cast<int>(std::lround(arcSeconds * zoom / kPerMille));
}

// Both axes are normalised with min and max; because y grows upward, the smaller y is the southern
// edge.
VisibleCells GetVisibleCells(const MapProjection& projection, const platform::Rect& rect) {
    VisibleCells cells;
    const double left = projection.DeviceToLon(std::min(rect.left, rect.right));
    const double right = projection.DeviceToLon(std::max(rect.left, rect.right));
    const double bottom = projection.DeviceToLat(std::min(rect.top, rect.bottom));
    const double top = projection.DeviceToLat(std::max(rect.top, rect.bottom));
    cells.firstColumn = std::max(0, CellIndex(left, kCenterColumn));
    cells.lastColumn = std::min(kGridColumns - 1, CellIndex(right, kCenterColumn));
    cells.firstRow = std::max(0, CellIndex(bottom, kCenterRow));
    cells.lastRow = std::min(kGridRows - 1, CellIndex(top, kCenterRow));
    return cells;
}

}  // namespace trevalo
