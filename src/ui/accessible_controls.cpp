#include "ui/accessible_controls.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <algorithm>
#include <cmath>

#include "core/board/board.h"
#include "frontend/control_texts.h"
#include "ui/board_accessible.h"
#include "ui/paint_box.h"
#include "ui/size_selector.h"
#include "ui/status_line.h"

namespace vullo::ui {
namespace {

QString fromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A spin box whose value is the board's side; increase and decrease ask
// for the next size, as the mouse buttons on it do. Its text, as a spin
// box's field would hold it, is the size in words a reader can say:
// "10 × 10".
class SizeSelectorAccessible : public QAccessibleWidget,
                               public QAccessibleValueInterface,
                               public QAccessibleTextInterface {
public:
    explicit SizeSelectorAccessible(SizeSelector* w) : QAccessibleWidget(w, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return valueText();
        return QAccessibleWidget::text(t);
    }

    // The text: read only, no selection, no caret.
    QString text(int start, int end) const override { return valueText().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(valueText().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    QStringList actionNames() const override {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == increaseAction()) return selector()->askStep(+1);
        if (name == decreaseAction()) return selector()->askStep(-1);
        QAccessibleWidget::doAction(name);
    }

    QVariant currentValue() const override { return selector()->dim(); }
    // Steps toward the value asked, one size at a time, up to the nearest
    // offered size at or past it; a value beyond the offered sizes asks for
    // the nearest of them, one that is not a number for nothing.
    void setCurrentValue(const QVariant& value) override {
        bool isNumber = false;
        const double asked = value.toDouble(&isNumber);
        if (!isNumber || std::isnan(asked)) return;
        const int want = static_cast<int>(std::clamp(asked, double{dimTable[1]}, double{dimTable.back()}));
        for (std::size_t i = 1; i < dimTable.size(); ++i) {
            const int before = selector()->dim();
            if (before == want) return;
            selector()->askStep(want > before ? +1 : -1);
            const int after = selector()->dim();
            if (after == before || (after > want) != (before > want)) return;
        }
    }
    QVariant maximumValue() const override { return int{dimTable.back()}; }
    QVariant minimumValue() const override { return int{dimTable[1]}; }
    QVariant minimumStepSize() const override { return 1; }

private:
    SizeSelector* selector() const { return static_cast<SizeSelector*>(widget()); }
    QString valueText() const { return fromUtf8(frontend::sizeValueText(selector()->dim())); }
};

// A status bar whose name is the message it shows.
class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(StatusLine* w) : QAccessibleWidget(w, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Value) return static_cast<StatusLine*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    if (className == QLatin1String(SizeSelector::staticMetaObject.className()))
        return new SizeSelectorAccessible(static_cast<SizeSelector*>(object));
    if (className == QLatin1String(StatusLine::staticMetaObject.className()))
        return new StatusLineAccessible(static_cast<StatusLine*>(object));
    if (className == QLatin1String(PaintBox::staticMetaObject.className()))
        return newBoardAccessible(static_cast<PaintBox*>(object));
    return nullptr;
}

}  // namespace

void installAccessibleControls() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(interfaceFor);
}

}  // namespace vullo::ui
