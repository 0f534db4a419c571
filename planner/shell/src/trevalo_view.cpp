/*
 * Implements the planner's map view, which shares the document's navigation database and route. On
 * its first update it loads the databases behind a progress dialog. It keeps a zoom level that
 * sets the scroll sizes and the projection between world units and logical units. A paint draws a
 * cached image of the static layers first, then the route, the trip marks and the simulator plane
 * over it. The plane timer repaints on each tick unless a generation is running. Zoom changes,
 * scrolling and mouse moves refresh the cursor position shown by the main frame.
 */
#include "shell/trevalo_view.h"

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>

#include "map/database_set_check.h"
#include "mapdialogs/find_on_map_key.h"
#include "mapdialogs/qt_route_dialogs.h"
#include "platform/message_box.h"
#include "qtplatform/device_context.h"
#include "qtplatform/feedback.h"
#include "shell/main_frame.h"
#include "shell/progress_dlg.h"
#include "wizard/wizard_bar.h"

namespace trevalo {
namespace {

// Degrees become the map's world units: a latitude of 47.5 becomes 171000.
constexpr double kArcSecondsPerDegree = 3600.0;
// CenterOnLatLon puts the point this many logical units west of the centre.
constexpr int kCenterEastShift = 300;

}  // namespace

CTrevaloView::CTrevaloView(CTrevaloDoc& document, const DebugOptions& debugOptions, QWidget* parent)
    : CCourseScrollView(parent),
      document_(document),
      debugOptions_(debugOptions),
      database_(document.Database()),
      route_(document.GetRoute()),
      layers_(database_),
      planeTimer_(SimlinkerLink(), [this] {
          // Ticks during RunGeneration do not repaint, so the plane stays where it was last drawn.
          if (!generating_) viewport()->update();
      }) {
    // The view registers with the document and the route before any dialogs exist; CreateDialogs
    // later reattaches it to the route with its dialogs through SetRouteDialogs.
    document_.AddView(this);
    route_.AttachView(nullptr, this);
    viewport()->setMouseTracking(true);
    CreateDialogs();
}

CTrevaloView::~CTrevaloView() {
    // Undoes the constructor's two attachments in reverse order.
    route_.AttachView(nullptr, nullptr);
    document_.RemoveView(this);
}

void CTrevaloView::SetRouteDialogs(RouteDialogs* dialogs) { route_.AttachView(dialogs, this); }

void CTrevaloView::OnInitialUpdate() {
    // QPointer becomes null if the dialog is deleted while events are processed; both the loader
    // callback and the closing step check it.
    QPointer<CProgressDlg> progress = new CProgressDlg(this);
    if (!progress->Create()) {
        delete progress;
        progress = nullptr;
    } else {
        progress->SetPos(database_.Progress());
    }

    database_.StartLoaders();
    // Keep the dialog painting (and worker message boxes answered) while the loaders run.
    database_.WaitForLoaders([&progress](int position) {
        if (progress) progress->SetPos(position);
        QApplication::processEvents();
    });
    ReportLoadError(true);
    if (const std::string mixed = MixedDatabasesMessage(database_.baseDirectory()); !mixed.empty())
        platform::MessageBox(mixed, {}, platform::MbIcon::Exclamation);
    if (progress) progress->DestroyWindow();

    // Scroll sizes are set from the current zoom before the route file is read and before the
    // plane timer starts.
    OnUpdate();
    route_.ReadInternalAdf();
    // Commands are installed only when the view's top-level window is a main window other than the
    // view itself.
    if (auto* frame = dynamic_cast<QMainWindow*>(window()); frame != nullptr && frame != static_cast<QWidget*>(this))
        InstallCommands(frame);
    planeTimer_.Start();
}

void CTrevaloView::OnUpdate() {
    const qtplatform::Size world = WorldSizeAtZoom(zoom_);
    SetLargeScrollSizes(MappingMode::LowMetric, world.cx, world.cy);
    // SetZoom returns early when kUpdateZoom equals the current zoom, so the scroll sizes set just
    // above must already be right.
    SetZoom(kUpdateZoom);
}

void CTrevaloView::SetFindDialog(FindDialog dialog) { findDialog_ = std::move(dialog); }

void CTrevaloView::SetZoom(long long zoom) {
    bool clamped = false;
    const int value = ClampZoom(zoom, clamped);
    if (clamped) qtplatform::WarningBeep();
    // When the clamped zoom equals the current one nothing changes, though a clamped request has
    // already beeped.
    if (value == zoom_) return;
    zoom_ = value;
    const qtplatform::Size world = WorldSizeAtZoom(zoom_);
    SetLargeScrollSizes(MappingMode::LowMetric, world.cx, world.cy);
    UpdateStatusPosition();
}

qtplatform::Point CTrevaloView::WorldToLogical(double x, double y) const {
    return MapProjection::ForScreen(zoom_).ToLogical(x, y);
}

MapPoint CTrevaloView::LogicalToWorld(LogicalPoint logical) const {
    const MapProjection projection = MapProjection::ForScreen(zoom_);
    return {projection.DeviceToLon(logical.x), projection.DeviceToLat(logical.y)};
}

QPoint CTrevaloView::WorldToPixel(double x, double y) const {
    const qtplatform::Point logical = WorldToLogical(x, y);
    const LogicalRect client = GetLogicalClientRect();
    // Logical units are divided by 254 per inch, so at 96 dpi one unit is about 0.378 pixels. The
    // y difference is taken from the top because logical y grows upward.
    const double pixelsPerUnit = Dpi() / 254.0;
    return QPoint(static_cast<int>((logical.x - client.left) * pixelsPerUnit),
                  static_cast<int>((client.top - logical.y) * pixelsPerUnit));
}

void CTrevaloView::CenterOnWorld(double x, double y) { CenterOnPoint(WorldToLogical(x, y)); }

void CTrevaloView::OnZoomDefault() {
    // The world point at the client centre is kept so the view can centre on it again after the
    // zoom change.
    const MapPoint centre = LogicalToWorld(GetClientCenter());
    SetZoom(kStartZoom);
    CenterOnWorld(centre.longitude, centre.latitude);
}

void CTrevaloView::OnScaleToFit() {
    const LogicalSize before = GetFullSize();
    SetSizeToFit(before.cx, before.cy);
    const LogicalSize after = GetFullSize();
    // A zero width before fitting would divide by zero, so the zoom is left unchanged.
    if (before.cx == 0) return;
    // The fitted size and the world at the new zoom agree once the zoom is set.
    bool clamped = false;
    // The zoom scales by the ratio of the widths: at zoom 1000, a width of 20000 fitted to 5000
    // gives 250 before clamping.
    zoom_ = ClampZoom(static_cast<long long>(zoom_) * after.cx / before.cx, clamped);
    const qtplatform::Size world = WorldSizeAtZoom(zoom_);
    SetLargeScrollSizes(MappingMode::LowMetric, world.cx, world.cy);
    UpdateStatusPosition();
}

void CTrevaloView::OnTrackMode() {
    trackMode_ = trackMode_ == TrackMode::Hand ? TrackMode::Rectangle : TrackMode::Hand;
    viewport()->setCursor(trackMode_ == TrackMode::Hand ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void CTrevaloView::OnToggleSwitch(const SwitchCommand& command) {
    // command.flag is a member pointer into switches_, and the flag it points to is flipped in
    // place.
    switches_.*command.flag = !(switches_.*command.flag);
    // Switches that only matter above kIdentZoom skip the redraw at lower zooms.
    if (!command.onlyAboveIdentZoom || zoom_ > kIdentZoom) RedrawAll(true);
}

void CTrevaloView::OnUndoSelection() { route_.OnUndoSelection(); }

void CTrevaloView::OnFileNew() { route_.OnFileNew(); }

void CTrevaloView::OnFindLocation() {
    if (!findDialog_) return;
    // findDialog_ returns the chosen key; a key that does not parse gives no target, and the map
    // does not move.
    const std::optional<FindOnMapTarget> target = ParseFindOnMapKey(findDialog_(database_));
    if (!target) return;
    qtplatform::WaitCursor wait;
    const std::optional<MapPoint> place = LocateFindOnMapTarget(database_, *target);
    if (!place) return;
    // The zoom stays: at the fitted zoom the whole world shows and nothing could be centred.
    CenterOnWorldAtZoom(place->longitude, place->latitude, zoom_, 0);
}

void CTrevaloView::CenterOnLatLon(double latitude, double longitude, int zoom) {
    CenterOnWorldAtZoom(longitude * kArcSecondsPerDegree, latitude * kArcSecondsPerDegree, zoom, kCenterEastShift);
}

void CTrevaloView::CenterOnWorldAtZoom(double x, double y, int zoom, int eastShift) {
    // For any zoom above 1 the map is first scaled to fit, so SetZoom then starts from the fitted
    // zoom; a zoom of 1 skips this step.
    if (zoom > 1) OnScaleToFit();
    SetZoom(zoom);
    const qtplatform::Point logical = WorldToLogical(x, y);
    CenterOnPoint({logical.x + eastShift, logical.y});
    UpdateStatusPosition();
}

MapFrame CTrevaloView::CurrentFrame() const {
    return ScreenFrame(zoom_, GetLogicalClientRect(), PixelMargin(), switches_);
}

void CTrevaloView::OnDraw(QPainter& painter) {
    const MapFrame frame = CurrentFrame();
    labelFont_.Update(frame.projection.zoom);
    // The plane is read once per paint, so the label priorities and the plane that is drawn agree.
    const std::optional<PlanePosition>& plane = planeTimer_.Plane();
    painter.drawImage(0, 0,
                      layers_.CachedImage(cache_, frame, viewport()->size(), Dpi(), labelFont_.Font(),
                                          LabelPrioritiesFor(route_.Points(), plane)));
    qtplatform::DeviceContext dc(painter);
    PrepareMapDC(dc, frame);
    layers_.DrawRoute(dc, frame, route_.Points());
    // ValidateTrip runs before TripEntries is read.
    route_.ValidateTrip();
    // The trip's entries are copied only while the trip is shown.
    if (frame.switches.planeTrip) layers_.DrawRouteMarks(dc, frame, route_.TripEntries());
    if (plane) DrawSimulatorPlane(dc, frame, *plane);
}

void CTrevaloView::OnScrolled() { UpdateStatusPosition(); }

void CTrevaloView::StoreMousePosition(QPoint device) {
    lastMousePixel_ = device;
    // The position is kept in world units; the frame receives it truncated to whole units.
    lastMouse_ = LogicalToWorld(ClientToLogical(device));
    if (auto* frame = dynamic_cast<CMainFrame*>(frame_))
        frame->SetCursorPosition(static_cast<std::int32_t>(lastMouse_.longitude),
                                 static_cast<std::int32_t>(lastMouse_.latitude));
}

void CTrevaloView::UpdateStatusPosition() {
    // Without a mapping mode no position can be converted, so the panes are left unchanged.
    if (GetMappingMode() == MappingMode::None) return;
    if (lastMousePixel_) {
        StoreMousePosition(*lastMousePixel_);
        return;
    }
    // Before the mouse comes into the map both panes say it is off the map.
    constexpr std::int32_t kBeyondEast = (180 + 1) * 3600;
    // These are one degree beyond 180 east and 90 north in world units: 651600 and 327600.
    constexpr std::int32_t kBeyondNorth = (90 + 1) * 3600;
    if (auto* frame = dynamic_cast<CMainFrame*>(frame_)) frame->SetCursorPosition(kBeyondEast, kBeyondNorth);
}

void CTrevaloView::RedrawAll(bool /*erase*/) {
    // The static layers stay cached: only the route is drawn again over them.
    viewport()->update();
}

// Every wizard page back to its defaults.
void CTrevaloView::ApplicationFileNew() {
    // The pages are reset before the map is redrawn.
    if (auto* frame = dynamic_cast<CMainFrame*>(frame_)) frame->WizardBar().ResetPages();
    RedrawAll(true);
}

}  // namespace trevalo
