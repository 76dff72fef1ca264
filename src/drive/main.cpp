// numira-drive: runs the whole program on the scripted host, with no window, and
// prints a transcript of what it showed. See README for the script language.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "platform/qt/fonts.h"
#include "platform/qt/utf8_qt.h"
#include "platform/qt/window_scale.h"
#include "app/lifecycle.h"
#include "platform/scripted/test_host.h"
#include "users/password_hash.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: numira-drive [--workdir DIR] [--screen WxH] [--clock SECONDS] [--scale N] [SCRIPT]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    numira::testing::TestHostOptions options;
    std::string scriptPath;
    int scale = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--workdir" && hasValue) {
            options.workDir = argv[++i];
        } else if (argument == "--screen" && hasValue) {
            int width = 0, height = 0;
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) return usage();
            options.screen = {width, height};
        } else if (argument == "--clock" && hasValue) {
            char* end = nullptr;
            long long seconds = std::strtoll(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0') return usage();
            options.clockSeconds = seconds;
        } else if (argument == "--scale" && hasValue) {
            scale = std::atoi(argv[++i]);
            if (scale < 1 || scale > 4) return usage();
        } else if (argument.size() > 1 && argument[0] == '-') {
            return usage();
        } else if (scriptPath.empty()) {
            scriptPath = argument;
        } else {
            return usage();
        }
    }

    std::ifstream scriptFile;
    if (!scriptPath.empty()) {
        scriptFile.open(scriptPath);
        if (!scriptFile) {
            std::fprintf(stderr, "numira-drive: cannot read %s\n", scriptPath.c_str());
            return 2;
        }
    }
    std::istream& script = scriptPath.empty() ? std::cin : scriptFile;

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Shots at a scale show what the window shows on a screen of that many device pixels.
    const std::unique_ptr<QApplication> application = numira::makeScaledApplication<QApplication>(scale, argc, argv);
    options.scale = numira::windowScale();
    numira::loadProgramFonts();
    numira::installListTextOrder();

    // Scripts create many accounts; a hash's cost is stored with it, so files written
    // here still verify in the program.
    numira::setPasswordHashCostForTests();
    numira::testing::TestHost host(options, std::cout);
    host.setScriptSource([&script]() -> std::optional<std::string> {
        std::string line;
        if (!std::getline(script, line)) return std::nullopt;
        return line;
    });
    int exitCode = 0;
    try {
        exitCode = numira::runNumira(host);
    } catch (const numira::testing::ScriptEnded&) {
        exitCode = host.quitting() ? host.exitCode() : 0;
    }
    std::cout << "exit " << exitCode << std::endl;
    return exitCode;
}
