// The one QApplication of the window tests, with the program's fonts and fast password
// hashes (an application made earlier by another test is used as it is), and the
// widgets of a dialog in template order.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "platform/qt/window/qt_dialog.h"

#include "platform/qt/fonts.h"
#include "users/password_hash.h"

namespace numira::testing {

inline QApplication& widgetApplication() {
    static QApplication* app = [] {
        if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return existing;
        static int argc = 1;
        static char name[] = "numira-window-test";
        static char* argv[] = {name, nullptr};
        auto* created = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return created;
    }();
    loadProgramFonts();
    setPasswordHashCostForTests();
    return *app;
}

// The widget of every template control, in template order.
inline std::vector<QWidget*> templateControls(const QtDialog& dialog) {
    std::vector<QWidget*> controls;
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant index = child->property(QtDialog::kTemplateIndexProperty);
        if (!index.isValid()) continue;
        const auto at = static_cast<std::size_t>(index.toInt());
        if (controls.size() <= at) controls.resize(at + 1, nullptr);
        controls[at] = child;
    }
    return controls;
}

// Notes the region of every paint of the widgets it is installed on as event filter.
class PaintWatch : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// A window test waits for the event loop; when it takes longer than this, the test
// fails and every open dialog and message box is closed, so nothing hangs.
class Deadline {
public:
    explicit Deadline(int milliseconds = 20000) {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            ADD_FAILURE() << "the window test passed its deadline";
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) dialog->done(0);
            QCoreApplication::exit(1);
        });
        m_timer.start(milliseconds);
    }

private:
    QTimer m_timer;
};

}  // namespace numira::testing
