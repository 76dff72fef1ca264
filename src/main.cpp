// NUMIRA: a teaching program on elementary number theory. Finds its data folder (which
// holds DATA/) and its pictures (bmp/) itself, see `numira --help`; the teacher's jobs
// on the command line run without a window.
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>

#include "platform/qt/fonts.h"
#include "platform/qt/system_settings.h"
#include "platform/qt/pdf_document.h"
#include "platform/qt/start_trace.h"
#include "platform/qt/utf8_qt.h"
#include "platform/qt/window_scale.h"
#include "platform/qt/window/qt_host.h"
#include "platform/terminal_input.h"
#include "app/command_line.h"
#include "app/lifecycle.h"
#include "launch/data_folder.h"
#include "launch/picture_folder.h"
#include "teacher/command_jobs.h"
#include "ui/captions.h"

namespace {

// Takes the program from its command line to an exit status along one of two paths. Teacher jobs
// get a windowless Qt application and the chosen data folder, then run once and end. The normal
// start builds a scaled application, prepares the data folder, finds the pictures, loads fonts and
// text order, and hands a host to runNumira. Start problems on that second path go through
// reportStartProblem, which needs the application to exist already. When several jobs are set, the
// first test here wins, and no job at all gives 1.
int runJob(const numira::CommandLine& line, const std::filesystem::path& workDir) {
    if (line.setTeacherPassword) return numira::setTeacherPasswordJob(workDir, numira::readSecretLine, std::cerr);
    if (line.exportPdf)
        return numira::exportPdfJob(workDir, *line.exportPdf, line.schoolClass, std::time(nullptr),
                                    numira::openPdfDocument, std::cerr);
    if (line.exportCsv) return numira::exportCsvJob(workDir, *line.exportCsv, line.schoolClass, std::cerr);
    return 1;
}

// Platforms where no one could close a message box.
bool messageBoxesCanBeSeen() {
    // Qt knows the platform name only once the application object exists.
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

// The text goes to stderr first, so it is there even when no box can be shown or the box stays
// open.
void reportStartProblem(const std::string& text) {
    std::fprintf(stderr, "numira: %s\n", text.c_str());
    if (messageBoxesCanBeSeen())
        QMessageBox::critical(nullptr, numira::toQString(numira::kMessageCaption), numira::toQString(text));
}

// --scale, else NUMIRA_SCALE; nullopt: the factor that fits the screen.
std::optional<int> requestedScale(const numira::CommandLine& line) {
    // A given --scale wins without NUMIRA_SCALE being looked at, so a bad value there then brings
    // no warning.
    if (line.scale) return line.scale;
    const char* environment = std::getenv("NUMIRA_SCALE");
    // A variable set to an empty text counts as unset, without a warning.
    if (!environment || !*environment) return std::nullopt;
    const std::optional<int> scale = numira::parseScale(environment);
    if (!scale) std::cerr << "numira: NUMIRA_SCALE=" << environment << " is not a whole number from 1 to 8; ignored\n";
    return scale;
}

}  // namespace

// Help, version and usage errors are settled before a Qt application is built, so they work
// without a display. A bad command line ends with 2.
int main(int argc, char** argv) {
    numira::markStartStage("main");
    const numira::CommandLineParse parse = numira::parseCommandLine(argc, argv);
    if (parse.error) {
        std::cerr << "numira: " << *parse.error << '\n' << numira::commandLineUsage("numira");
        return 2;
    }
    const numira::CommandLine& line = parse.line;
    if (line.help) {
        std::cout << numira::commandLineUsage("numira");
        return 0;
    }
    if (line.version) {
        std::cout << numira::versionText();
        return 0;
    }

    // Qt picks its platform while the application is constructed, so the variable must be set
    // before that. A value the user has set is kept.
    if (numira::runsWithoutWindow(line)) {
        // No window: Qt draws offscreen (fonts and collation only).
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        numira::loadProgramFonts();
        numira::installListTextOrder();
        const std::optional<numira::DataFolderChoice> dataFolder =
            numira::chooseDataFolder(numira::dataFolderInputsFromEnvironment(line.dataDir, numira::systemDataDir()));
        if (!dataFolder) {
            std::cerr << "numira: " << numira::kNoDataFolderMessage << '\n';
            return 1;
        }
        // The job gets the folder as chosen; prepareDataFolder runs only on the path with a
        // window.
        return runJob(line, dataFolder->folder);
    }

    // Must come before the application is constructed. PassThrough keeps a fractional screen
    // factor such as 1.5 instead of rounding it.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // Declared before the host, so it is destroyed after it, and Qt objects in the host still have
    // their application while they are torn down.
    const std::unique_ptr<QApplication> application =
        numira::makeScaledApplication<QApplication>(requestedScale(line), argc, argv);
    numira::markStartStage("application");
    // Otherwise Qt would end the event loop by itself as soon as the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    const std::optional<numira::DataFolderChoice> dataFolder =
        numira::chooseDataFolder(numira::dataFolderInputsFromEnvironment(line.dataDir, numira::systemDataDir()));
    if (!dataFolder) {
        reportStartProblem(numira::kNoDataFolderMessage);
        return numira::kExitDataFileError;
    }
    // Must succeed before the host is built on this folder; a failure ends the start with a
    // message naming the place.
    const numira::DataFolderPreparation prepared = numira::prepareDataFolder(*dataFolder);
    if (!prepared.ok()) {
        reportStartProblem(numira::dataFolderMessage(prepared));
        return numira::kExitDataFileError;
    }
    // With no bmp/ folder found, the data folder stands in, so missing pictures do not stop the
    // start at this point.
    const std::filesystem::path pictures =
        numira::findPictureFolder(numira::executableFolder(), dataFolder->folder).value_or(dataFolder->folder);
    numira::markStartStage("folders");

    numira::loadProgramFonts();
    numira::markStartStage("fonts");
    numira::installListTextOrder();
    numira::markStartStage("text-order");
    numira::QtHost host(dataFolder->folder, pictures);
    numira::markStartStage("host");
    // Has to be registered before runNumira takes over. The lambda holds host and line by
    // reference, which works because both live in main until runNumira returns.
    if (line.firstScreenPicture) {
        // Runs once the window is shown and the log-in dialog waits over it.
        host.afterFirstFrame([&host, &line] {
            // A picture that could not be saved shows in the exit status passed to quit.
            const bool saved = host.clientPicture().save(QString::fromStdString(line.firstScreenPicture->string()));
            host.quit(saved ? numira::kExitSuccess : numira::kExitDataFileError);
        });
    }
    return numira::runNumira(host);
}
