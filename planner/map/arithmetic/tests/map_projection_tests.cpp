/*
 * Checks the projection arithmetic against hand-worked values: clamping at both zoom limits, the
 * world's corners mapping to the logical origin and to minus the world height at several zooms,
 * exact round trips at zoom 1000, the short way across the date line, and the grid cells that
 * rectangles cover. Angles in the tables are given in degrees and multiplied by 3600 into
 * arc-seconds before each call.
 */
#include "maparithmetic/map_projection.h"

#include <gtest/gtest.h>

namespace trevalo {
namespace {

TEST(ClampZoomTest, KeepsTheZoomWithinItsLimits) {
    const struct {
        long long zoom;
        int expected;
        bool clamped;
    } cases[] = {
        {725501LL * 2, 725501, true}, {725501, 725501, false}, {1, 1, false}, {0, 1, true}, {3 / 2, 1, false},
    };
    // The 3 / 2 case is integer division, so it passes 1, which lies inside the limits.
    for (const auto& c : cases) {
        bool clamped = false;
        EXPECT_EQ(ClampZoom(c.zoom, clamped), c.expected) << c.zoom;
        EXPECT_EQ(clamped, c.clamped) << c.zoom;
    }
}

TEST(MapProjectionTest, WorldPointsRoundTripThroughLogicalUnits) {
    for (const int zoom : {1, 3, 1000, 725501}) {
        const MapProjection projection = MapProjection::ForScreen(zoom);
        // The world's top-left corner is the logical origin; y falls to minus the height.
        EXPECT_EQ(projection.ToLogical(-kLongitudeOrigin, kLatitudeOrigin), (platform::Point{0, 0})) << zoom;
        EXPECT_EQ(projection.LatToDevice(-kLatitudeOrigin), -WorldSizeAtZoom(zoom).cy) << zoom;
    }
    const MapProjection projection = MapProjection::ForScreen(1000);
    // At zoom 1000 the scaling is one to one, so the round trip must be exact.
    EXPECT_DOUBLE_EQ(projection.DeviceToLon(projection.LonToDevice(-440000)), -440000);
    EXPECT_DOUBLE_EQ(projection.DeviceToLat(projection.LatToDevice(170000)), 170000);
}

// -170 to 370 differs by 1.5 turns, which std::round takes to 2, so the result is 370 - 720 =
// -350.
TEST(ShortWayLongitudeTest, ALegAcrossTheDateLineLeavesTheWorld) {
    const struct {
        double from, to, expected;  // degrees
    } cases[] = {
        {-176.65, 174.11, -185.89},  // Adak to Shemya, west across the date line
        {174.11, -176.65, 183.35},   // and back east
        {-179.26, -176.65, -176.65}, {10.0, -20.0, -20.0}, {-170.0, 370.0, -350.0},  // a turn too far brought back
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ShortWayLongitude(c.from * 3600, c.to * 3600) / 3600, c.expected, 1e-9) << c.from << " " << c.to;
}

// Each rectangle is built from corner coordinates in degrees. Frankfurt's box runs from 5 to 12
// east, which is 18000 and 43200 arc-seconds, giving columns 0+17 and 1+17. Its latitudes of 45
// and 55 north give rows 4+8 and 5+8. Latitudes of 95 lie past the world's edges and are clamped
// to rows 0 and 17.
TEST(VisibleCellsTest, CoverTheGridCellsOfTheRectangle) {
    const MapProjection projection = MapProjection::ForScreen(1000);
    const auto rectOf = [&](double west, double north, double east, double south) {
        const platform::Point a = projection.ToLogical(west * 3600, north * 3600);
        const platform::Point b = projection.ToLogical(east * 3600, south * 3600);
        return platform::Rect{a.x, a.y, b.x, b.y};
    };
    const struct {
        const char* what;
        platform::Rect rect;
        VisibleCells expected;
    } cases[] = {
        {"whole world", rectOf(-180, 95, 180, -95), {0, 35, 0, 17}},
        {"round Frankfurt", rectOf(5, 55, 12, 45), {17, 18, 12, 13}},
        {"either side of the prime meridian", rectOf(-9.9, 5, 10, -5), {17, 18, 8, 8}},
    };
    for (const auto& c : cases) {
        const VisibleCells cells = GetVisibleCells(projection, c.rect);
        EXPECT_EQ(cells.firstColumn, c.expected.firstColumn) << c.what;
        EXPECT_EQ(cells.lastColumn, c.expected.lastColumn) << c.what;
        EXPECT_EQ(cells.firstRow, c.expected.firstRow) << c.what;
        EXPECT_EQ(cells.lastRow, c.expected.lastRow) << c.what;
    }
}

}  // namespace
}  // namespace trevalo
