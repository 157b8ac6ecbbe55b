#include "app/platform_plugins.h"
#include "app/tavrin_app.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TavrinApp::configure(application);
    PlatformPlugins::registerAll();
    TavrinApp window;
    window.show();
    return application.exec();
}
