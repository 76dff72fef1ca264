// The one QApplication of the window tests, with the program's fonts and fast password
// hashes (an application made earlier by another test is used as it is), and the
// widgets of a dialog in template order.
#pragma once

#include <QApplication>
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

}  // namespace numira::testing
