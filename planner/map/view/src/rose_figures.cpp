/*
 * Writes the compass roses' figures as cached pictures. The constructor measures each figure once
 * in the canvas's context and keeps its box relative to the rose's centre. Write tests each box
 * against the label grid and copies a stamp at the box's device point. StampFor draws each figure
 * and colour pair once, into a transparent image, and keeps it in stamps_ for the writer's life.
 */
#include "rose_figures.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <cmath>
#include <iterator>

#include "map_markers.h"

namespace trevalo::map_detail {
namespace {

// QImage keeps its resolution in dots per metre, so logical dpi is scaled by this.
constexpr double kInchesPerMetre = 1.0 / 0.0254;

}  // namespace

RoseFigureWriter::RoseFigureWriter(MapCanvas& canvas) : canvas_(canvas), image_(WritableImage(canvas.Painter())) {
    const qtplatform::DeviceContext& dc = canvas.Dc();
    // The ascent is measured in device pixels and converted to logical units, so a baseline
    // figure's box top sits one ascent above its dy.
    const int ascent =
        dc.DPtoLP(qtplatform::Size{0, QFontMetrics(dc.DeviceFont(), canvas.Painter().device()).ascent()}).cy;
    for (const RoseFigure& figure : kRoseFigures) {
        const qtplatform::Size size = dc.GetTextExtent(figure.text);
        int left = figure.dx;
        if (figure.align.horizontal == qtplatform::HorizontalAlign::Center) left -= size.cx / 2;
        if (figure.align.horizontal == qtplatform::HorizontalAlign::Right) left -= size.cx;
        int top = figure.dy;
        if (figure.align.vertical == qtplatform::VerticalAlign::Baseline) top += ascent;
        figures_.push_back({left, top, size.cx, size.cy});
    }
}

void RoseFigureWriter::Write(const RoseLabels& rose, const LabelGrid& grid) {
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        const Figure& figure = figures_[i];
        const qtplatform::Point topLeft{rose.centre.x + figure.left, rose.centre.y + figure.top};
        // Logical y grows upward, so the box's bottom is its top minus the height.
        if (!grid.Free({topLeft.x, topLeft.y, topLeft.x + figure.width, topLeft.y - figure.height})) continue;
        const qtplatform::Point device = canvas_.ToDevice(topLeft);
        StampFor(i, rose.color).CopyTo(image_, canvas_.Painter(), QPoint(device.x, device.y));
    }
}

Stamp& RoseFigureWriter::StampFor(std::size_t figure, qtplatform::ColorRef colour) {
    const auto key = std::pair(figure, colour);
    // A figure and colour pair is drawn once; every later rose reuses the cached stamp.
    if (const auto found = stamps_.find(key); found != stamps_.end()) return found->second;
    const QPaintDevice& target = *canvas_.Painter().device();
    const qtplatform::Size size =
        canvas_.Dc().LPtoDP(qtplatform::Size{figures_[figure].width, figures_[figure].height});
    // The image gets two pixels of margin on each side.
    constexpr int kMargin = 2;  // for glyphs that reach past their advance
    QImage picture(size.cx + 2 * kMargin, size.cy + 2 * kMargin, QImage::Format_ARGB32_Premultiplied);
    // The image takes the target's logical dpi, so LoMetric units map to the same pixels as on the
    // map; for example, 96 dpi gives 3780 dots per metre.
    picture.setDotsPerMeterX(static_cast<int>(std::lround(target.logicalDpiX() * kInchesPerMetre)));
    picture.setDotsPerMeterY(static_cast<int>(std::lround(target.logicalDpiY() * kInchesPerMetre)));
    picture.fill(Qt::transparent);
    {
        // The painter is scoped so that it releases the picture before the picture is moved into
        // the cache.
        QPainter painter(&picture);
        qtplatform::DeviceContext dc(painter);
        dc.SetMapMode(qtplatform::MapMode::LoMetric);
        // Moves text drawn at (0, 0) in by the margin.
        dc.SetViewportOrg({kMargin, kMargin});
        // Without a label font, the context's own font is used.
        if (canvas_.LabelFont()) dc.SelectFont(*canvas_.LabelFont());
        dc.SetBkMode(qtplatform::BackgroundMode::Transparent);
        dc.SetTextColor(colour);
        // Top-left alignment matches the box that Write places by its top-left corner.
        dc.SetTextAlign({qtplatform::HorizontalAlign::Left, qtplatform::VerticalAlign::Top});
        dc.TextOut({0, 0}, kRoseFigures[figure].text);
    }
    return stamps_.try_emplace(key, std::move(picture), QPoint(kMargin, kMargin)).first->second;
}

}  // namespace trevalo::map_detail
