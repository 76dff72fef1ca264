#include "platform/qt/start_trace.h"

#include <QGuiApplication>
#include <QTimer>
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

void markFirstFramePainted(bool windowExposed) {
    static bool marked = false;
    if (marked || !windowExposed || !tracing()) return;
    marked = true;
    // The backing store is flushed right after the paint returns; the timer runs after it.
    QTimer::singleShot(0, [] {
        QGuiApplication::sync();
        markStartStage("first-frame");
    });
}

}  // namespace numira
