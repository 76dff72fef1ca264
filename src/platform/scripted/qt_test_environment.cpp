/*
 * Creates one QApplication on first use, with fonts and list order set up, and leaves an existing
 * application untouched.
 */
#include "platform/scripted/qt_test_environment.h"

#include <QApplication>
#include <cstdlib>

#include "platform/qt/fonts.h"
#include "platform/qt/utf8_qt.h"

namespace numira::testing {

void ensureQtApplication() {
    if (QGuiApplication::instance()) return;
    // Widgets: pictures of the open dialogs are taken from the real dialogs.
    static QGuiApplication* application = [] {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static because QApplication keeps referring to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "numira-tests";
        static char* argv[] = {name, nullptr};
        auto* app = new QApplication(argc, argv);
        loadProgramFonts();
        installListTextOrder();
        return app;
    }();
    (void)application;
}

}  // namespace numira::testing
