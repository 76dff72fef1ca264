// NUMIRA: a teaching program on elementary number theory. Runs in the folder that
// holds DATA/ and bmp/ (the current folder, or --data DIR); the teacher's jobs on the
// command line run without a window.
#include <QApplication>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "platform/qt/fonts.h"
#include "platform/qt/pdf_document.h"
#include "platform/qt/utf8_qt.h"
#include "platform/qt/window/qt_host.h"
#include "platform/terminal_input.h"
#include "app/command_line.h"
#include "app/lifecycle.h"
#include "teacher/command_jobs.h"

namespace {

int runJob(const numira::CommandLine& line, const std::filesystem::path& workDir) {
    if (line.setTeacherPassword) return numira::setTeacherPasswordJob(workDir, numira::readSecretLine, std::cerr);
    if (line.exportPdf)
        return numira::exportPdfJob(workDir, *line.exportPdf, line.schoolClass, std::time(nullptr),
                                    numira::openPdfDocument, std::cerr);
    if (line.exportCsv) return numira::exportCsvJob(workDir, *line.exportCsv, line.schoolClass, std::cerr);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const numira::CommandLineParse parse = numira::parseCommandLine(argc, argv);
    if (parse.error) {
        std::cerr << "numira: " << *parse.error << '\n' << numira::commandLineUsage("numira");
        return 2;
    }
    const std::filesystem::path workDir = parse.line.dataDir.value_or(std::filesystem::current_path());
    if (numira::runsWithoutWindow(parse.line)) {
        // No window: Qt draws offscreen (fonts and collation only).
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        numira::loadProgramFonts();
        numira::installListTextOrder();
        return runJob(parse.line, workDir);
    }

    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    numira::loadProgramFonts();
    numira::installListTextOrder();
    numira::QtHost host(workDir);
    return numira::runNumira(host);
}
