// The map's idents: gathered from the layers, then written one by one where no ident lies
// yet, the route's first, a navaid's on another side of its point where its own is taken;
// none covers the simulator's plane. The compass roses' figures follow where no ident lies.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "ident_writer.h"
#include "map_canvas.h"
#include "map_labels.h"
#include "maparithmetic/label_grid.h"
#include "mapview/map_layers.h"
#include "rose_figures.h"

namespace trevalo {
namespace {

using map_detail::MapLabel;
using qtplatform::DeviceContext;

// The side of the cells of the label grid: labels keep about this many pixels apart.
constexpr int kLabelCellPixels = 4;

// Text widths summed from the widths of the characters, each measured once a drawing:
// measuring whole texts would cost as much as writing them.
class LabelMeasure {
public:
    explicit LabelMeasure(const DeviceContext& dc) : dc_(dc), height_(dc.GetTextExtent("X").cy) { widths_.fill(-1); }
    int Height() const { return height_; }
    int Width(const char* text) {
        int width = 0;
        for (const char* c = text; *c != '\0'; ++c) width += CharWidth(static_cast<unsigned char>(*c));
        return width;
    }

private:
    int CharWidth(unsigned char c) {
        if (widths_[c] < 0) widths_[c] = dc_.GetTextExtent(std::string(1, static_cast<char>(c))).cx;
        return widths_[c];
    }

    const DeviceContext& dc_;
    int height_;
    std::array<int, 256> widths_{};
};

// The places of a label round its point, in the order tried: below right, its top-left
// corner on the point, then below left, above right, above left, below, above, right and
// left, a gap clear of the point so that they keep apart from a label written at the
// same point. Each moves the top-left corner from the point by halves of the label's
// width and height and by gaps.
struct Side {
    int halfWidths, gapsRight, halfHeights, gapsUp;
};
constexpr Side kSides[] = {
    {0, 0, 0, 0},   {-2, -1, 0, 0}, {0, 0, 2, 1}, {-2, -1, 2, 1},
    {-1, 0, 0, -1}, {-1, 0, 2, 1},  {0, 1, 1, 0}, {-2, -1, 1, 0},
};

platform::Rect BoxOnSide(qtplatform::Point point, int width, int height, const Side& side, int gap) {
    const int left = point.x + side.halfWidths * width / 2 + side.gapsRight * gap;
    const int top = point.y + side.halfHeights * height / 2 + side.gapsUp * gap;
    return {left, top, left + width, top - height};
}

void Place(const std::vector<MapLabel>& labels, LabelGrid& grid, LabelMeasure& measure, map_detail::IdentWriter& writer,
           int gap) {
    for (const MapLabel& label : labels) {
        const int width = measure.Width(label.text);
        for (std::size_t side = 0; side < (label.movable ? std::size(kSides) : 1); ++side) {
            const platform::Rect box = BoxOnSide(label.anchor, width, measure.Height(), kSides[side], gap);
            if (grid.Claim(box)) {
                writer.Write({box.left, box.top}, label.text, label.color);
                break;
            }
        }
    }
}

}  // namespace

bool MapLayers::ShowsLabels(const MapFrame& frame) {
    return frame.zoom > kIdentZoom && (frame.switches.airportIds || frame.switches.navaidIds);
}

void MapLayers::DrawLabels(QPainter& painter, const MapFrame& frame, const std::optional<qtplatform::Font>& labelFont,
                           const LabelPriorities& priorities) const {
    if (!ShowsLabels(frame)) return;
    map_detail::LabelLists labels;
    map_detail::GatherAirportLabels(database_, frame, priorities, labels);
    // Where idents crowd, the large airports keep theirs.
    std::stable_sort(labels.others.begin(), labels.others.end(),
                     [](const MapLabel& a, const MapLabel& b) { return a.rank > b.rank; });
    map_detail::GatherNavaidLabels(database_, frame, priorities, labels);
    map_detail::GatherIlsLabels(database_, frame, priorities, labels);
    map_detail::MapCanvas canvas(painter, frame, labelFont);
    LabelGrid grid(frame.visible, kLabelCellPixels * frame.pixelMargin);
    if (priorities.plane) grid.Reserve(PlaneSymbolExtent(frame, *priorities.plane));
    LabelMeasure measure(canvas.Dc());
    map_detail::IdentWriter writer(canvas);
    const int gap = 2 * kLabelCellPixels * frame.pixelMargin;
    Place(labels.route, grid, measure, writer, gap);
    Place(labels.others, grid, measure, writer, gap);
    map_detail::RoseFigureWriter figures(canvas);
    for (const map_detail::RoseLabels& rose : labels.roses) figures.Write(rose, grid);
}

}  // namespace trevalo
