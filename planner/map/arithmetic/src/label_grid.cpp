/*
 * Records which cells of a fixed grid over the area hold a label, one byte per cell, stored row
 * after row. Every public call first turns the box into an inclusive range of columns and rows
 * clipped to the grid, through Under, and then reads or writes that range. Claim tests and then
 * takes, Free only tests, and Reserve takes without testing. Cells never become free again once
 * taken.
 */
#include "maparithmetic/label_grid.h"

#include <algorithm>
#include <cstdint>

namespace trevalo {
namespace {

// Floor division, for boxes that reach past the area's low edges.
int FloorDiv(std::int64_t value, int divisor) {
    // C++ division truncates toward zero, so a negative remainder means the quotient is one too
    // high: -5 / 4 gives -1 with remainder -1, corrected to -2. The divisor is the cell size, at
    // least 1.
    const std::int64_t quotient = value / divisor;
    return static_cast<int>(value % divisor < 0 ? quotient - 1 : quotient);
}

}  // namespace

// A cell of at least 1 keeps the divisions in Under from dividing by zero; the area may come with
// its corners in either order.
LabelGrid::LabelGrid(const platform::Rect& area, int cell) : cell_(std::max(1, cell)) {
    minX_ = std::min(area.left, area.right);
    minY_ = std::min(area.top, area.bottom);
    const std::int64_t width = std::max(area.left, area.right) - static_cast<std::int64_t>(minX_);
    const std::int64_t height = std::max(area.top, area.bottom) - static_cast<std::int64_t>(minY_);
    // The +1 gives the far edge a column of its own: width 100 with cell 10 gives 11 columns, the
    // last one holding offset 100.
    columns_ = static_cast<int>(width / cell_ + 1);
    rows_ = static_cast<int>(height / cell_ + 1);
    taken_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
}

LabelGrid::Cells LabelGrid::Under(const platform::Rect& box) const {
    // The box's right and lower edges lie outside it: boxes that only meet share no cell
    // unless that edge falls inside one.
    const std::int64_t left = std::min(box.left, box.right), right = std::max(box.left, box.right);
    const std::int64_t low = std::min(box.top, box.bottom), high = std::max(box.top, box.bottom);
    // A box with no width or height covers nothing, so it returns an empty range (first above
    // last).
    if (right == left || high == low) return {0, -1, 0, -1};
    // The high edge is stepped back by one before dividing: with cell 10 and minX_ 0, a box from x
    // 10 to 20 covers column 1 only, so a box starting at 20 does not collide with it.
    return {std::max(0, FloorDiv(left - minX_, cell_)), std::min(columns_ - 1, FloorDiv(right - 1 - minX_, cell_)),
            std::max(0, FloorDiv(low - minY_, cell_)), std::min(rows_ - 1, FloorDiv(high - 1 - minY_, cell_))};
}

void LabelGrid::Take(const Cells& cells) {
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
        // Callers pass only non-empty ranges, which keeps the fill bounds in order.
        std::uint8_t* line = taken_.data() + static_cast<std::size_t>(row) * columns_;
        std::fill(line + cells.firstColumn, line + cells.lastColumn + 1, std::uint8_t{1});
    }
}

bool LabelGrid::AllFree(const Cells& cells) const {
    // An empty range, from a flat box or one wholly outside the area, counts as free.
    if (cells.Empty()) return true;
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
        const std::uint8_t* line = taken_.data() + static_cast<std::size_t>(row) * columns_;
        if (std::any_of(line + cells.firstColumn, line + cells.lastColumn + 1, [](std::uint8_t t) { return t != 0; }))
            return false;
    }
    return true;
}

bool LabelGrid::Free(const platform::Rect& box) const { return AllFree(Under(box)); }

bool LabelGrid::Claim(const platform::Rect& box) {
    const Cells cells = Under(box);
    // Testing before taking means a refused claim leaves the grid unchanged.
    if (!AllFree(cells)) return false;
    if (!cells.Empty()) Take(cells);
    return true;
}

void LabelGrid::Reserve(const platform::Rect& box) {
    const Cells cells = Under(box);
    if (!cells.Empty()) Take(cells);
}

}  // namespace trevalo
