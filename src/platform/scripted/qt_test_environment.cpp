#include "platform/scripted/qt_test_environment.h"

#include <QGuiApplication>
#include <cstdlib>

#include "platform/qt/fonts.h"

namespace numira::testing {

void ensureQtApplication() {
    if (QGuiApplication::instance()) return;
    static QGuiApplication* application = [] {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "numira-tests";
        static char* argv[] = {name, nullptr};
        auto* app = new QGuiApplication(argc, argv);
        loadProgramFonts();
        return app;
    }();
    (void)application;
}

}  // namespace numira::testing
