// Every dialog template laid out as a real Qt dialog: each label's text fits its
// widget, no two controls overlap (a group box may hold others), every control lies
// inside the dialog, buttons show their whole text and password fields are masked.
// With NUMIRA_DIALOG_SHOTS set to a folder, a picture of each dialog is saved there as
// NAME.png.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/qt/window/qt_dialog.h"
#include "platform/qt/window/qt_host.h"
#include "resources/account_dialogs.h"
#include "app/dialog_list.h"
#include "games/memory/dialog_templates.h"
#include "games/nim/dialog_templates.h"
#include "support/work_dir.h"
#include "window/widget_application.h"

namespace numira {
namespace {

std::vector<const DialogTemplate*> allDialogs() { return dialogs::allDialogTemplates(); }

// Fills every field with a text as long as a pupil's data gets, so that the pictures
// show what a full dialog looks like.
class SampleContents : public DialogHandler {
public:
    explicit SampleContents(const DialogTemplate& dialogTemplate) : m_template(dialogTemplate) {}
    void onOpen(Dialog& dialog) override {
        for (const ControlTemplate& c : m_template.controls) {
            if (c.kind == ControlKind::DropDownList) {
                for (const char* login : {"jano", "Ľubomír Šťastný", "eva"}) dialog.listAdd(c.id, login);
                dialog.listSelect(c.id, 0);
            } else if (c.kind == ControlKind::Edit) {
                const bool number = c.flags & ControlFlag::kCentred;
                // The first match wins: masked, then centred, then narrow. A plain field 59 wide
                // gets "6.B", one 60 wide gets the long name.
                const char* text = (c.flags & ControlFlag::kMasked) ? "tajne"
                                   : number                         ? "12"
                                   : c.width < 60                   ? "6.B"
                                                                    : "Ľubomír Šťastný";
                dialog.setItemText(c.id, text);
            }
        }
    }
    void onCommand(Dialog&, int, ControlEvent) override {}

private:
    // Held by reference, so the template must outlive this handler.
    const DialogTemplate& m_template;
};

const char* kindName(const QWidget* widget) { return widget->metaObject()->className(); }

class DialogLayout : public ::testing::TestWithParam<const DialogTemplate*> {
protected:
    // Qt needs its application object before the first widget is constructed, and SetUp runs
    // before the test body.
    void SetUp() override { testing::widgetApplication(); }
};

TEST_P(DialogLayout, ControlsFitAndDoNotOverlap) {
    const DialogTemplate& dialogTemplate = *GetParam();
    // Declared in order of dependence: destruction runs backwards, so the dialog goes before its
    // handler, host and folder.
    testing::WorkDir folder;
    QtHost host(folder.path());
    SampleContents contents(dialogTemplate);
    QtDialog dialog(host, dialogTemplate, contents, nullptr);
    contents.onOpen(dialog);
    dialog.show();
    QApplication::processEvents();

    // A null caption stands for a dialog without a caption bar.
    if (dialogTemplate.caption) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), dialogTemplate.caption);
        EXPECT_EQ(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint), dialogTemplate.hasCloseBox);
    } else {
        EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
        // With no caption bar the window system draws no frame: the dialog draws its own.
        const QImage picture = dialog.grab().toImage();
        const QColor background = dialog.palette().color(QPalette::Window);
        // Samples the middle of each side. A 300 by 200 picture is read at (0,100), (299,100),
        // (150,0) and (150,199).
        for (const QPoint edge : {QPoint(0, picture.height() / 2), QPoint(picture.width() - 1, picture.height() / 2),
                                  QPoint(picture.width() / 2, 0), QPoint(picture.width() / 2, picture.height() - 1)})
            EXPECT_NE(picture.pixelColor(edge), background) << "no frame at " << edge.x() << "," << edge.y();
    }

    const std::vector<QWidget*> controls = testing::templateControls(dialog);
    // Both checks must stop the test: the loop below uses one index for both lists and
    // dereferences each widget.
    ASSERT_EQ(controls.size(), dialogTemplate.controls.size());
    ASSERT_EQ(std::count(controls.begin(), controls.end(), nullptr), 0);

    // rect() starts at (0,0) and geometry() is relative to the parent, so the two compare directly
    // only for immediate children of the dialog.
    const QRect inside = dialog.rect();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* control = controls[i];
        const ControlTemplate& c = dialogTemplate.controls[i];
        SCOPED_TRACE(std::string(kindName(control)) + " \"" + c.text + "\"");
        EXPECT_TRUE(inside.contains(control->geometry())) << "outside the dialog";
        // contentsRect() leaves out frame and margins, so the text is measured against the room it
        // can really use. Empty labels have nothing to cut off.
        if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) {
            const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
            EXPECT_LE(needed.width(), label->contentsRect().width()) << "label text cut off";
            EXPECT_LE(needed.height(), label->contentsRect().height()) << "label text cut off";
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            EXPECT_LE(button->sizeHint().width(), button->width()) << "button text cut off";
        }
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            EXPECT_EQ(edit->echoMode() == QLineEdit::Password, (c.flags & ControlFlag::kMasked) != 0);
            // Stored as bool so that the flag's bit value becomes true or false; each comparison
            // below then checks both directions, editable fields included.
            const bool readOnly = c.flags & ControlFlag::kReadOnly;
            EXPECT_EQ(edit->isReadOnly(), readOnly);
            EXPECT_EQ(edit->focusPolicy() == Qt::NoFocus, readOnly);
            // Read-only fields do not look like fields to type into.
            EXPECT_EQ(edit->palette().color(QPalette::Base) == dialog.palette().color(QPalette::Window), readOnly);
            EXPECT_GE(edit->height(), edit->sizeHint().height()) << "field lower than its text";
        }
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            EXPECT_GE(list->height(), list->sizeHint().height()) << "list lower than its text";
        }
        // contentsRect() is in the group box's own coordinates; adding pos() moves it into the
        // dialog's. With the box at (10,20), a contents corner at (3,15) becomes (13,35).
        if (auto* group = qobject_cast<QGroupBox*>(control)) {
            // A group box holds whole controls, below its title.
            const QRect holds = group->contentsRect().translated(group->pos());
            for (QWidget* other : controls) {
                // Controls clear of the box are skipped; one that straddles its border goes on and
                // fails.
                if (other == group || !other->geometry().intersects(group->geometry())) continue;
                EXPECT_TRUE(holds.contains(other->geometry()))
                    << kindName(other) << " at " << other->y() << " not wholly inside the group box";
            }
            continue;
        }
        // Starting at i + 1 tests each pair once. Controls that merely touch pass: x 10 with width
        // 20 ends at 29, so a neighbour may start at 30.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            QWidget* other = controls[j];
            // A group box later in the list is left to its own pass, which looks at all controls
            // whatever their order.
            if (qobject_cast<QGroupBox*>(other)) continue;
            EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                << "overlaps " << kindName(other) << " \"" << dialogTemplate.controls[j].text << "\"";
        }
    }

    if (const char* folderForShots = std::getenv("NUMIRA_DIALOG_SHOTS")) {
        // Creates missing parent folders too and accepts an existing one.
        QDir().mkpath(QString::fromLocal8Bit(folderForShots));
        const QString file = QString::fromLocal8Bit(folderForShots) + "/" + dialogTemplate.name + ".png";
        EXPECT_TRUE(dialog.grab().save(file, "PNG")) << file.toStdString();
    }
}

// GoogleTest accepts only unique, non-empty names of letters, digits and underscores here, so
// template names must keep to that.
INSTANTIATE_TEST_SUITE_P(AllDialogs, DialogLayout, ::testing::ValuesIn(allDialogs()),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
}  // namespace numira
