/*
 * Prints start stages to stderr when tracing is on; the environment is read once, at the first
 * mark.
 */
#include "platform/qt/start_trace.h"

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace numira {
namespace {

bool tracing() {
    static const bool on = std::getenv("NUMIRA_START_TRACE") != nullptr;
    return on;
}

}  // namespace

void markStartStage(const char* stage) {
    if (!tracing()) return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(stderr, "numira-start %s %lld\n", stage,
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

void markFirstFrame() {
    if (!tracing()) return;
    // Waits for the display server to handle the pending requests, so the time is taken after it.
    QGuiApplication::sync();
    markStartStage("first-frame");
}

}  // namespace numira
