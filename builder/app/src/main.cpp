// The database builder Gathrel.
#include <QApplication>

#include "gathrelapp/loader_app.h"
#include "qtplatform/application.h"
#include "qtplatform/message_box.h"

// PrepareApplicationStart runs before the QApplication exists; the number format and message box
// handler are set up after it.
int main(int argc, char** argv) {
    qtplatform::PrepareApplicationStart();
    QApplication application(argc, argv);
    qtplatform::UseFileNumberFormat();
    qtplatform::InstallMessageBoxHandler();
    return gathrelapp::CLoaderApp().Run();
}
