/*
 * Keeps a dockable bar whose client area is filled by one list widget, inset vertically by a small
 * margin, and refitted on every resize of that client. ShowList shows the bar, fills the list and
 * stores the lines and the document path. ClearList empties all three. A double-click hands the
 * clicked row's index to the callback given at construction.
 */
#include "build_bar.h"

#include <QEvent>

#include "command_ids.h"
#include "qtplatform/text.h"

namespace quillet {
namespace {

constexpr QSize kTemplateUnits(300, 60);
constexpr int kListMargin = 3;

}  // namespace

CBuildBar::CBuildBar(QMainWindow& frame, std::function<void(int line)> onLineChosen)
    : DialogBar(frame, kCmdViewBuildBar, Qt::BottomDockWidgetArea, kTemplateUnits), list_(new QListWidget) {
    setWindowTitle(QStringLiteral("Build"));
    setObjectName(QStringLiteral("buildBar"));
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    // The list starts at the bar's template size; FitList then sets its real geometry from the
    // client area.
    AddControl(list_, kBuildListId, QRect(QPoint(0, 0), kTemplateUnits));
    FitList();
    // The bar watches its own client widget so that each resize of the client refits the list in
    // eventFilter.
    Client().installEventFilter(this);
    // The row index is zero-based and matches the index into lines_, because ShowList adds one
    // item per stored line in order.
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this, chosen = std::move(onLineChosen)](QListWidgetItem* item) { chosen(list_->row(item)); });
}

bool CBuildBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Client() && event->type() == QEvent::Resize) FitList();
    return DialogBar::eventFilter(watched, event);
}

// With kListMargin 3, a client 100 pixels tall gives the list a top of 3 and a height of 94.
void CBuildBar::FitList() { list_->setGeometry(Client().rect().adjusted(0, kListMargin, 0, -kListMargin)); }

void CBuildBar::ShowList(const std::vector<std::string>& lines, const std::string& documentPath) {
    show();
    FitList();
    list_->clear();
    for (const std::string& line : lines) list_->addItem(qtplatform::ToQString(line));
    // The lines are kept as well as shown, so Lines() can give the plain text of the listed rows.
    lines_ = lines;
    listedPath_ = documentPath;
}

void CBuildBar::ClearList() {
    list_->clear();
    lines_.clear();
    listedPath_.clear();
}

void CBuildBar::SelectLine(int line) { list_->setCurrentRow(line); }

}  // namespace quillet
