// The compass roses' figures written over the idents' layer, each where it covers no
// ident, in the place the rose gives it: the picture of each figure in each colour drawn
// once a frame in the label font and copied by pixel, as a frame shows thousands of roses.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "map_canvas.h"
#include "map_labels.h"
#include "map_stamp.h"
#include "maparithmetic/label_grid.h"

namespace trevalo::map_detail {

class RoseFigureWriter {
public:
    // The canvas's painter keeps its clip and transform while figures are written.
    explicit RoseFigureWriter(MapCanvas& canvas);

    // Each of the rose's figures whose box the grid shows free; takes no room in it, as
    // the roses' figures may cross each other as the roses do.
    void Write(const RoseLabels& rose, const LabelGrid& grid);

private:
    struct Figure {
        int left, top;  // of its box, logical, from the rose's centre
        int width, height;
    };

    Stamp& StampFor(std::size_t figure, qtplatform::ColorRef colour);

    MapCanvas& canvas_;
    QImage* image_;  // the painter's, when stamps may be written into it straight
    std::vector<Figure> figures_;
    std::map<std::pair<std::size_t, qtplatform::ColorRef>, Stamp> stamps_;
};

}  // namespace trevalo::map_detail
