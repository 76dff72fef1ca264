// NUMIRA: a teaching program on elementary number theory. Runs in the working
// directory that holds DATA/ and bmp/.
#include <QApplication>
#include <filesystem>

#include "platform/qt/fonts.h"
#include "platform/qt/window/qt_host.h"
#include "app/lifecycle.h"

int main(int argc, char** argv) {
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    numira::loadProgramFonts();
    numira::QtHost host(std::filesystem::current_path());
    return numira::runNumira(host);
}
