/*
 * Builds Qt dialogs from templates and connects them to a DialogHandler. The constructor creates
 * all the widgets, and run lets the handler fill them in onOpen before the event loop starts.
 * Widgets with an id are entered in m_controls, where the item, list and table methods look them
 * up; a missing id or an unsuitable kind of control makes these do nothing or return an empty
 * value. What the user does reaches the handler through command, which falls silent once end has
 * set m_ended. The handler ends the dialog by calling end, and run returns that result.
 */
#include "platform/qt/window/qt_dialog.h"

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QFileDialog>
#include <QHeaderView>
#include <QTableView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QListView>
#include <QStringListModel>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QValidator>
#include <qdrawutil.h>

#include <algorithm>

#include "platform/qt/edit_fit.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/utf8_qt.h"
#include "platform/qt/window/qt_host.h"

namespace numira {
namespace {

// Dialog fields take only characters the data files can store (and digits-only
// fields only digits); a refused keystroke or paste leaves the field as it was.
class TypeableValidator : public QValidator {
public:
    TypeableValidator(std::uint32_t flags, QObject* parent) : QValidator(parent), m_flags(flags) {}
    // There is no Intermediate answer, so a text is either taken whole or refused; QLineEdit drops
    // an edit that the validator calls Invalid.
    State validate(QString& input, int&) const override {
        return isTypeableText(input, m_flags) ? Acceptable : Invalid;
    }

private:
    std::uint32_t m_flags;
};

// A table's rows as texts; the view asks only for the rows it shows, so ten thousand
// rows fill at once.
class TextTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The reset calls must enclose the change, as attached views and selections hold indexes into
    // the old contents.
    void setColumns(QStringList titles) {
        beginResetModel();
        m_titles = std::move(titles);
        endResetModel();
    }
    void setRows(std::vector<std::vector<std::string>> rows) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    // A valid parent is a cell, and cells have no children in a flat table.
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        // The titles alone set the number of columns: without titles nothing is shown, and texts
        // beyond the last title stay hidden.
        return parent.isValid() ? 0 : static_cast<int>(m_titles.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        const auto& row = m_rows[static_cast<std::size_t>(index.row())];
        const auto column = static_cast<std::size_t>(index.column());
        // A row may be shorter than the title list: with three titles and two texts the third cell
        // is empty.
        return column < row.size() ? toQString(row[column]) : QString();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Horizontal) return section < m_titles.size() ? m_titles[section] : QString();
        // Row headers count from 1, so section 0 shows 1.
        return section + 1;
    }

private:
    QStringList m_titles;
    std::vector<std::vector<std::string>> m_rows;
};

// A Drawing control: the handler draws it through a canvas on an image of its size.
class DrawingWidget : public QWidget {
public:
    DrawingWidget(QWidget* parent, DialogHandler& handler, int id) : QWidget(parent), m_handler(handler), m_id(id) {}

protected:
    void paintEvent(QPaintEvent*) override {
        // Each paint starts from a fresh white image, so the handler has to draw the whole control
        // every time and cannot build on its last picture.
        QImage image(size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the canvas's life before the image is drawn on the widget.
            QtCanvas canvas(image);
            m_handler.onPaintItem(m_id, canvas, Size{width(), height()});
        }
        QPainter painter(this);
        painter.drawImage(0, 0, image);
    }

private:
    // Held by reference, so the handler must live as long as the widget.
    DialogHandler& m_handler;
    int m_id;
};

QTableView* asTable(QWidget* widget) { return qobject_cast<QTableView*>(widget); }
// The unchecked cast holds because build gives each QTableView a TextTableModel; another model
// there would break it. A null table passes through as null.
TextTableModel* modelOf(QTableView* table) { return table ? static_cast<TextTableModel*>(table->model()) : nullptr; }

struct BaseUnits {
    double x;
    double y;
};

// Measures the font so that template units can be turned into pixels: x is the mean width of the
// 52 letters, y the line height. A different dialog font therefore rescales the whole dialog.
BaseUnits baseUnits(const QFont& font) {
    QFontMetricsF metrics(font);
    const double average =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
    return {average, metrics.height()};
}

// Opening a drop-down list moves the focus into its popup, which still belongs to
// the list: the list has not lost the focus.
bool focusStaysInList(QObject* watched, const QFocusEvent& event) {
    auto* list = qobject_cast<QComboBox*>(watched);
    if (!list) return false;
    return event.reason() == Qt::PopupFocusReason || list->view()->isVisible();
}

}  // namespace

QtDialog::QtDialog(QtHost& host, const DialogTemplate& dialogTemplate, DialogHandler& handler, QWidget* owner)
    : QDialog(owner), m_host(host), m_template(dialogTemplate), m_handler(handler) {
    // CustomizeWindowHint switches off the default window decorations, so only the hints added
    // below are asked for.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (m_template.caption) {
        flags |= Qt::WindowTitleHint;
        if (m_template.hasCloseBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        setWindowTitle(toQString(m_template.caption));
    } else {
        // Without a caption the window system draws no frame: paintEvent draws one.
        flags |= Qt::FramelessWindowHint;
    }
    setWindowFlags(flags);
    setModal(true);
    setFont(dialogFont());
    setObjectName(QString::fromLatin1(m_template.name));
    build();
}

void QtDialog::build() {
    const BaseUnits units = baseUnits(font());
    // A horizontal unit is a quarter of the mean letter width and a vertical one an eighth of the
    // line height, rounded to the nearest pixel. With x = 7, 50 units give 87.5 and so 88 pixels;
    // with y = 16, 10 units give 20.
    auto px = [&](int du) { return static_cast<int>(du * units.x / 4.0 + 0.5); };
    auto py = [&](int du) { return static_cast<int>(du * units.y / 8.0 + 0.5); };
    // The template's size is only the minimum; controls that grow to fit their text push it
    // outwards below.
    int neededWidth = px(m_template.width);
    int neededHeight = py(m_template.height);

    int templateIndex = 0;
    for (const ControlTemplate& c : m_template.controls) {
        QRect geometry(px(c.x), py(c.y), px(c.width), py(c.height));
        QWidget* widget = nullptr;
        const QString text = toQString(c.text);
        switch (c.kind) {
            case ControlKind::Label:
            case ControlKind::CentredLabel: {
                auto* label = new QLabel(text, this);
                label->setAlignment(c.kind == ControlKind::CentredLabel ? Qt::AlignHCenter | Qt::AlignTop
                                                                        : Qt::AlignLeft | Qt::AlignTop);
                if (c.flags & ControlFlag::kBold) {
                    QFont bold = font();
                    bold.setBold(true);
                    label->setFont(bold);
                }
                // A label is never cut off: it takes the room its text needs.
                const QSize hint = label->sizeHint();
                if (hint.width() > geometry.width()) {
                    // The left edge moves out by half of the missing width, and setWidth adds the
                    // rest on the right, which keeps the centre. A label at 100 that is 60 wide
                    // and needs 80 goes to 90 and ends up 80 wide.
                    if (c.kind == ControlKind::CentredLabel)
                        geometry.adjust(-(hint.width() - geometry.width()) / 2, 0, 0, 0);
                    geometry.setWidth(hint.width());
                }
                geometry.setHeight(std::max(geometry.height(), hint.height()));
                widget = label;
                break;
            }
            case ControlKind::Edit: {
                auto* edit = new QLineEdit(this);
                if (c.flags & ControlFlag::kMasked) edit->setEchoMode(QLineEdit::Password);
                if (c.flags & ControlFlag::kReadOnly) {
                    edit->setReadOnly(true);
                    edit->setFocusPolicy(Qt::NoFocus);
                    // Shown on the dialog's grey, so that nobody tries to type into it.
                    QPalette greyed = edit->palette();
                    greyed.setColor(QPalette::Base, greyed.color(QPalette::Window));
                    edit->setPalette(greyed);
                }
                if (c.flags & ControlFlag::kCentred) edit->setAlignment(Qt::AlignCenter);
                if (c.placeholder) edit->setPlaceholderText(toQString(c.placeholder));
                // The edit is the validator's parent and deletes it with itself.
                edit->setValidator(new TypeableValidator(c.flags, edit));
                geometry.setHeight(std::max(geometry.height(), edit->sizeHint().height()));
                // Brings the edit's focus events to eventFilter, which selects the text and
                // reports FocusLost.
                edit->installEventFilter(this);
                widget = edit;
                break;
            }
            case ControlKind::Button:
            case ControlKind::DefaultButton: {
                auto* button = new QPushButton(text, this);
                // With autoDefault, Enter presses the button that has the focus instead of the
                // default one.
                button->setAutoDefault(true);
                button->setCursor(Qt::PointingHandCursor);
                button->setDefault(c.kind == ControlKind::DefaultButton);
                const int id = c.id;
                connect(button, &QPushButton::clicked, this, [this, id] { command(id, ControlEvent::Clicked); });
                geometry.setWidth(std::max(geometry.width(), button->sizeHint().width()));
                widget = button;
                break;
            }
            case ControlKind::GroupBox:
                widget = new QGroupBox(text, this);
                // The box is a sibling of the controls inside it, so it goes to the bottom of the
                // stack; otherwise it could cover controls made earlier and take their clicks.
                widget->lower();
                break;
            case ControlKind::RadioButton: {
                auto* radio = new QRadioButton(text, this);
                // All radio buttons have the dialog as parent, so Qt's own exclusion would treat
                // them as a single group. clickRadio applies the template's groups instead.
                radio->setAutoExclusive(false);
                radio->setCursor(Qt::PointingHandCursor);
                const int id = c.id;
                connect(radio, &QRadioButton::clicked, this, [this, id] { clickRadio(id); });
                geometry.setWidth(std::max(geometry.width(), radio->sizeHint().width()));
                widget = radio;
                break;
            }
            case ControlKind::CheckBox: {
                auto* box = new QCheckBox(text, this);
                box->setCursor(Qt::PointingHandCursor);
                const int id = c.id;
                connect(box, &QCheckBox::clicked, this, [this, id] { command(id, ControlEvent::Clicked); });
                geometry.setWidth(std::max(geometry.width(), box->sizeHint().width()));
                widget = box;
                break;
            }
            case ControlKind::DropDownList: {
                auto* list = new QComboBox(this);
                list->setEditable(false);
                // A plain list of strings behind the box, so a school's whole account
                // list goes in at once instead of one item object per row.
                list->setModel(new QStringListModel(list));
                if (auto* view = qobject_cast<QListView*>(list->view())) view->setUniformItemSizes(true);
                // The template's height sets how many rows the open list shows: 80 gives 10 rows,
                // while 16 would give 2 and is raised to 3. The closed box takes its height from
                // its size hint below.
                list->setMaxVisibleItems(std::max(3, c.height / 8));
                const int id = c.id;
                // The activated signal comes only from the user's choice, also when the same entry
                // is picked again; selecting from code does not send it.
                connect(list, &QComboBox::activated, this, [this, id] { command(id, ControlEvent::SelectionChanged); });
                list->installEventFilter(this);
                geometry.setHeight(list->sizeHint().height());
                widget = list;
                break;
            }
            case ControlKind::Table: {
                auto* table = new QTableView(this);
                table->setModel(new TextTableModel(table));
                table->setEditTriggers(QAbstractItemView::NoEditTriggers);
                table->setSelectionBehavior(QAbstractItemView::SelectRows);
                table->setSelectionMode((c.flags & ControlFlag::kMultiSelect) ? QAbstractItemView::ExtendedSelection
                                                                              : QAbstractItemView::SingleSelection);
                // Tab moves on to the next control rather than to the next cell.
                table->setTabKeyNavigation(false);
                table->setWordWrap(false);
                table->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
                // Limits how many rows are measured when tableSetRows fits the columns, so a long
                // table does not slow it down.
                table->horizontalHeader()->setResizeContentsPrecision(200);
                table->horizontalHeader()->setStretchLastSection(true);
                table->horizontalHeader()->setSectionsClickable(true);
                const int id = c.id;
                connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, id](int section) {
                    // Stored before the command, because the handler learns the column by calling
                    // tableClickedColumn while it handles ColumnClicked.
                    m_clickedColumns[id] = section;
                    command(id, ControlEvent::ColumnClicked);
                });
                widget = table;
                break;
            }
            case ControlKind::Drawing: widget = new DrawingWidget(this, m_handler, c.id); break;
            case ControlKind::Icon: {
                auto* icon = new QLabel(this);
                icon->setPixmap(QGuiApplication::windowIcon().pixmap(32, 32));
                // The icon's size is fixed in pixels and does not follow the dialog units.
                geometry.setSize(QSize(32, 32));
                widget = icon;
                break;
            }
        }
        widget->setGeometry(geometry);
        // The index counts every control of the template, including those without an id, so it
        // matches the position in m_template.controls.
        widget->setProperty(kTemplateIndexProperty, templateIndex++);
        // Controls with kNoId cannot be reached through the item methods. If an id occurs twice,
        // the later control replaces the earlier one in the map.
        if (c.id != kNoId) m_controls[c.id] = widget;
        // Keeps a margin of 6 units to the right of and below the outermost control.
        neededWidth = std::max(neededWidth, geometry.right() + px(6));
        neededHeight = std::max(neededHeight, geometry.bottom() + py(6));
    }
    setFixedSize(neededWidth, neededHeight);
}

// The dialog is pushed on the host before onOpen and popped after the loop, so both stages run
// with it registered. Since onOpen runs before the dialog is shown, controls can be filled without
// being seen half ready.
int QtDialog::run() {
    m_host.pushDialog(this);
    m_handler.onOpen(*this);
    int result = 0;
    // The handler may already have called end in onOpen. The event loop is then skipped, because
    // exec would show the dialog and reset its result; the stored one is returned instead.
    if (!m_ended) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Lines up the two centres: on a 1920 by 1080 screen a 400 by 300 dialog goes to 959 - 199
        // = 760 and 539 - 149 = 390.
        move(screen.center() - rect().center());
        result = exec();
    } else {
        result = QDialog::result();
    }
    m_host.popDialog();
    return result;
}

QWidget* QtDialog::control(int id) const {
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

// The single way from widgets to the handler. After end it drops what still arrives, such as a
// FocusLost sent while the dialog closes.
void QtDialog::command(int id, ControlEvent event) {
    if (!m_ended) m_handler.onCommand(*this, id, event);
}

// With Qt's exclusion off, a click on a checked radio button unchecks it. The loop sets it again,
// so the clicked button is always the checked one by the time the handler hears of it.
void QtDialog::clickRadio(int id) {
    // Checking a radio button unchecks the others of its group.
    for (const ControlTemplate& button : m_template.radioGroup(id)) setChecked(button.id, button.id == id);
    command(id, ControlEvent::Clicked);
}

// Qt calls this for Escape. The base version is not called, so the dialog stays open unless the
// handler answers the command with end; where the template names no command for Escape, the key
// does nothing.
void QtDialog::reject() {
    const int pressed = m_template.escapeCommand();
    if (pressed != kNoId) command(pressed, ControlEvent::Clicked);
}

void QtDialog::closeEvent(QCloseEvent* event) {
    // A close goes through once the dialog has ended, or when the whole program is quitting and
    // the handler is no longer asked.
    if (m_ended || m_host.quitting()) {
        event->accept();
        return;
    }
    event->ignore();
    // The close box acts as a click on Cancel. A close request to a dialog without the box is
    // ignored entirely.
    if (m_template.hasCloseBox) command(kIdCancel, ControlEvent::Clicked);
}

// Undoes minimising, maximising and full screen. The owner is restored as well, since a dialog
// cannot be seen properly above a minimised owner.
void QtDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || windowState() == Qt::WindowNoState) return;
    // The change event this sends arrives with no state set and stops at the test above, so there
    // is no endless loop.
    setWindowState(Qt::WindowNoState);
    if (QWidget* owner = parentWidget()) owner->window()->showNormal();
    showNormal();
    activateWindow();
}

bool QtDialog::eventFilter(QObject* watched, QEvent* event) {
    // A field that gets the focus other than by a click (the dialog opening, Tab, the
    // handler) shows its whole text selected, so typing replaces it.
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) edit->selectAll();
    }
    if (event->type() == QEvent::FocusOut && !focusStaysInList(watched, *static_cast<QFocusEvent*>(event))) {
        // The map goes from id to widget, so the sender's id is found by searching. Only edits and
        // drop-down lists have the filter installed, hence only they report FocusLost.
        for (const auto& [id, widget] : m_controls)
            if (widget == watched) command(id, ControlEvent::FocusLost);
    }
    // The event is only observed: the widget still receives it and handles its focus as usual.
    return QDialog::eventFilter(watched, event);
}

void QtDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (m_template.caption) return;
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}

// A drop-down list gives its selected entry, or an empty text when nothing is selected. Group
// boxes, tables and drawings give an empty text too.
std::string QtDialog::itemText(int id) const {
    QWidget* w = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return fromQString(edit->text());
    if (auto* list = qobject_cast<QComboBox*>(w)) return fromQString(list->currentText());
    if (auto* label = qobject_cast<QLabel*>(w)) return fromQString(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return fromQString(button->text());
    return {};
}

// The validator checks only what the user enters, so setText can put in characters that could not
// be typed. Drop-down lists are left alone; listSelect changes their selection.
void QtDialog::setItemText(int id, std::string_view text) {
    QWidget* w = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(toQString(text));
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(toQString(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(toQString(text));
}

void QtDialog::setFocus(int id) {
    // The reason is anything but the mouse, so eventFilter selects the field's whole text when it
    // gets the focus.
    if (QWidget* w = control(id)) w->setFocus(Qt::OtherFocusReason);
}

void QtDialog::selectAllText(int id) {
    if (auto* edit = qobject_cast<QLineEdit*>(control(id))) edit->selectAll();
}

bool QtDialog::isChecked(int id) const {
    auto* button = qobject_cast<QAbstractButton*>(control(id));
    return button && button->isChecked();
}

void QtDialog::setChecked(int id, bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(control(id))) button->setChecked(checked);
}

// Both ends of the range are included, and ids without a button are skipped. An id outside the
// range unchecks them all. The handler gets no command, since setChecked does not send the clicked
// signal.
void QtDialog::checkRadio(int firstId, int lastId, int id) {
    for (int i = firstId; i <= lastId; ++i) setChecked(i, i == id);
}

void QtDialog::enableItem(int id, bool enabled) {
    if (QWidget* w = control(id)) w->setEnabled(enabled);
}

// In a sorted list the entry goes before the first one that must follow it: B added to A and C
// stops at C and takes position 1. This relies on the entries already being in order, and an equal
// entry goes after the present one.
void QtDialog::listAdd(int id, std::string_view text) {
    auto* list = qobject_cast<QComboBox*>(control(id));
    if (!list) return;
    const ControlTemplate* c = m_template.control(id);
    const QString entry = toQString(text);
    int position = list->count();
    if (c && (c->flags & ControlFlag::kSorted)) {
        for (int i = 0; i < list->count(); ++i)
            if (listEntryBefore(entry, list->itemText(i))) {
                position = i;
                break;
            }
    }
    const QSignalBlocker blocker(list);
    list->insertItem(position, entry);
    // Qt selects the first entry put into an empty list by itself. Setting -1 undoes that, so
    // nothing is selected after an addition, and an earlier selection is dropped as well.
    list->setCurrentIndex(-1);
}

// Joins the present entries with the new ones and sets them in one go, so the list is sorted and
// the view reset once rather than for each entry.
void QtDialog::listAddAll(int id, const std::vector<std::string>& texts) {
    auto* list = qobject_cast<QComboBox*>(control(id));
    if (!list) return;
    const ControlTemplate* c = m_template.control(id);
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries.push_back(list->itemText(i));
    for (const std::string& text : texts) entries.push_back(toQString(text));
    if (c && (c->flags & ControlFlag::kSorted)) entries = sortedListEntries(entries);
    const QSignalBlocker blocker(list);
    // The cast depends on the QStringListModel that build gives every drop-down list.
    static_cast<QStringListModel*>(list->model())->setStringList(entries);
    list->setCurrentIndex(-1);
}

void QtDialog::listClear(int id) {
    if (auto* list = qobject_cast<QComboBox*>(control(id))) {
        const QSignalBlocker blocker(list);
        list->clear();
    }
}

int QtDialog::listCount(int id) const {
    auto* list = qobject_cast<QComboBox*>(control(id));
    return list ? list->count() : 0;
}

std::string QtDialog::listText(int id, int index) const {
    auto* list = qobject_cast<QComboBox*>(control(id));
    // An index outside the list gives an empty text.
    return list ? fromQString(list->itemText(index)) : std::string();
}

int QtDialog::listSelection(int id) const {
    auto* list = qobject_cast<QComboBox*>(control(id));
    return list ? list->currentIndex() : -1;
}

// An index of -1 clears the selection. The handler gets no SelectionChanged for it.
void QtDialog::listSelect(int id, int index) {
    if (auto* list = qobject_cast<QComboBox*>(control(id))) {
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(index);
    }
}

// The rows stay as they are; texts that had no column before become visible when there are more
// titles.
void QtDialog::tableSetColumns(int id, const std::vector<std::string>& titles) {
    QTableView* table = asTable(control(id));
    if (!table) return;
    QStringList headings;
    for (const std::string& title : titles) headings.push_back(toQString(title));
    modelOf(table)->setColumns(headings);
}

void QtDialog::tableSetRows(int id, std::vector<std::vector<std::string>> rows) {
    QTableView* table = asTable(control(id));
    if (!table) return;
    modelOf(table)->setRows(std::move(rows));
    table->clearSelection();
    // Comes after setRows because the widths are measured from the new texts. The last column
    // still stretches to fill the table.
    table->resizeColumnsToContents();
}

std::vector<int> QtDialog::tableSelection(int id) const {
    std::vector<int> rows;
    QTableView* table = asTable(control(id));
    if (!table) return rows;
    // Qt lists the rows in the order of the selection, so they are sorted to give ascending
    // numbers. No sorting layer lies between view and model, so a number is also the position in
    // the rows given to tableSetRows.
    for (const QModelIndex& index : table->selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Gives -1 until a heading is first clicked, and afterwards the last one clicked, even when the
// rows have been replaced.
int QtDialog::tableClickedColumn(int id) const {
    const auto found = m_clickedColumns.find(id);
    return found == m_clickedColumns.end() ? -1 : found->second;
}

void QtDialog::tableSelectRows(int id, const std::vector<int>& rows) {
    QTableView* table = asTable(control(id));
    if (!table) return;
    table->clearSelection();
    for (int row : rows)
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void QtDialog::redrawItem(int id) {
    // The repaint is only scheduled; for a Drawing control onPaintItem is called later from the
    // event loop, not within this call.
    if (QWidget* w = control(id)) w->update();
}

std::string QtDialog::askFileName(FileQuestion question, std::string_view caption, std::string_view suggested,
                                  std::string_view filter) {
    const QString name =
        question == FileQuestion::Save
            ? QFileDialog::getSaveFileName(this, toQString(caption), toQString(suggested), toQString(filter))
            : QFileDialog::getOpenFileName(this, toQString(caption), toQString(suggested), toQString(filter));
    // The text is empty when the user cancels.
    return fromQString(name);
}

void QtDialog::end(int result) {
    // Set first, because done hides the dialog and the focus events this causes must no longer
    // reach the handler.
    m_ended = true;
    setResult(result);
    // During onOpen the dialog is not visible yet: only the result is stored, and run picks it up
    // without starting the loop.
    if (isVisible()) done(result);
}

void showHandOverButtons(QMessageBox& box) {
    for (QAbstractButton* button : box.buttons()) button->setCursor(Qt::PointingHandCursor);
}

void QtDialog::messageBox(std::string_view caption, std::string_view text, MessageIcon icon) {
    QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::Critical,
                    toQString(caption), toQString(text), QMessageBox::Ok, this);
    // Without this Qt would guess the format from the text and could take a message with angle
    // brackets for markup.
    box.setTextFormat(Qt::PlainText);
    showHandOverButtons(box);
    box.exec();
}

int QtDialog::runChildDialog(const DialogTemplate& dialogTemplate, DialogHandler& handler) {
    // While the program quits no new dialog opens, and the caller gets 0 as if the dialog had
    // ended with that result.
    if (m_host.quitting()) return 0;
    QtDialog child(m_host, dialogTemplate, handler, this);
    // Blocks until the child has ended; the child is a local object, so its widgets are gone when
    // this returns.
    return child.run();
}

}  // namespace numira
