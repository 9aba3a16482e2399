/*
 * Measures a control's room for text and lowers its font until the texts fit. shrinkFontToFit()
 * tries one pixel size after another through textsFit(), which asks textRoom() for the width at
 * each trial font, since a label's indent depends on the font too. The control itself keeps its
 * font until the final size is known.
 */
#include "ui/text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace vullo::ui {

namespace {

constexpr int smallestPixelSize = 6;

QStyleOptionButton buttonOption(const QAbstractButton* b, const QFont& font) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    // initFrom() took the metrics of the button's present font; the style must measure with the
    // trial font instead.
    opt.fontMetrics = QFontMetrics(font);
    opt.text = b->text();
    if (auto* p = qobject_cast<const QPushButton*>(b)) {
        if (p->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
        if (p->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return opt;
}

// QLabel's own layout: margins, then the indent on the side the text is
// aligned to (half an 'x' when the label has a frame and no indent set).
int labelRoom(const QLabel* l, const QFont& font) {
    // contentsRect() already leaves out the frame, so only the margin is taken off here, once for
    // each side.
    int room = l->contentsRect().width() - 2 * l->margin();
    int indent = l->indent();
    // A negative indent means none was set. With an 'x' 8 pixels wide and a margin of 1, the
    // indent becomes 8 / 2 - 1 = 3.
    if (indent < 0 && l->frameWidth() > 0)
        indent = QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2 - l->margin();
    // Text centred horizontally has no side to indent from and keeps the whole room.
    if (indent > 0 && (l->alignment() & (Qt::AlignLeft | Qt::AlignRight))) room -= indent;
    return room;
}

}  // namespace

int textRoom(const QWidget* control, const QFont& font) {
    if (auto* l = qobject_cast<const QLabel*>(control)) return labelRoom(l, font);
    if (auto* c = qobject_cast<const QCheckBox*>(control)) {
        const QStyleOptionButton opt = buttonOption(c, font);
        return c->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, c).width();
    }
    if (auto* p = qobject_cast<const QPushButton*>(control)) {
        const QStyleOptionButton opt = buttonOption(p, font);
        return p->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, p).width();
    }
    return control->width();
}

bool textsFit(const QWidget* control, const QFont& font, const QStringList& texts) {
    const QFontMetrics fm(font);
    const int room = textRoom(control, font);
    if (fm.height() > control->height()) return false;
    for (const QString& t : texts)
        if (fm.horizontalAdvance(t) > room) return false;
    return true;
}

QString controlText(const QWidget* control) {
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->text();
    return {};
}

void shrinkFontToFit(QWidget* control, const QStringList& texts) {
    QFont font = control->font();
    // pixelSize() is -1 for a font sized in points, so there is no pixel size to count down from.
    if (font.pixelSize() <= 0) return;  // sized in points: not one of the window's fonts
    // The loop ends at the smallest size even if a text is still too wide there.
    while (!textsFit(control, font, texts) && font.pixelSize() > smallestPixelSize)
        font.setPixelSize(font.pixelSize() - 1);
    if (font != control->font()) control->setFont(font);
}

}  // namespace vullo::ui
