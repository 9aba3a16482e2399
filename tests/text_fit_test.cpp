// Every control of the window shows its whole text: each text the control
// can show, in the control's font, fits the room its style gives the text.
// Built twice: with the system's fonts and with a font configuration
// without Arial's metric twins, where a wider fallback font stands in.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <vector>

#include "core/game/status_message.h"
#include "support/qt/form_controls.h"
#include "ui/Unit1.h"
#include "ui/event_label.h"
#include "ui/text_fit.h"
#include "ui/locale_numbers.h"

namespace vullo::test {
namespace {

// The width the control leaves its text, measured here through the style
// rather than with the window's own helper.
int roomFor(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        // Qt takes a negative indent as automatic: half the width of an x when the label has a
        // frame, otherwise nothing.
        int indent = l->indent() > 0 ? l->indent() : 0;
        if (l->indent() < 0 && l->frameWidth() > 0) indent = l->fontMetrics().horizontalAdvance('x') / 2;
        return l->contentsRect().width() - indent;
    }
    // Whatever is not a label must be a button here, as the cast's result is used unchecked.
    auto* b = qobject_cast<const QAbstractButton*>(w);
    QStyleOptionButton opt;
    opt.initFrom(b);
    // initFrom fills in only what any widget has, such as rectangle, state and font metrics, so
    // the button's text is added by hand.
    opt.text = b->text();
    const auto element =
        qobject_cast<const QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents;
    return w->style()->subElementRect(element, &opt, w).width();
}

QStringList allStatusTexts() {
    QStringList texts;
    // The loop relies on cannotOpenPage being the highest status; one added after it would go
    // untested.
    for (int id = 0; id <= static_cast<int>(Status::cannotOpenPage); ++id)
        texts << ui::statusString({static_cast<Status>(id), 99'999'999, 56});
    return texts;
}

TEST(ControlTexts, EveryTextFitsItsControl) {
    TForm1 form;
    form.show();
    const FormControls c(form);
    QStringList sizes;
    // arg replaces both places of %1, so 13 gives "13 * 13".
    for (int d : {4, 5, 7, 8, 10, 11, 13}) sizes << QStringLiteral("%1 * %1").arg(d);
    // Captions are written out here, not read from the controls, so one changed in the window must
    // be changed here too.
    const std::vector<std::pair<QWidget*, QStringList>> table = {
        {c.Label2, {"bedek gehele bord  met tegels "}},
        {c.helpBtn, {"help"}},
        {c.Label1, {"dimensions"}},
        {c.dimlabel, sizes},
        {c.clearBtn, {"clear"}},
        {c.solveBtn, {"solve"}},
        {c.CheckBox1, {"stepmode"}},
        {c.stopBtn, {"stop"}},
        {c.msgtext, allStatusTexts()},
    };
    for (const auto& [w, texts] : table) {
        const QFontMetrics fm(w->font());
        // QFontInfo names the font really in use, which can differ from the one asked for and
        // decides the widths measured.
        SCOPED_TRACE(w->accessibleName().toStdString() + " in " + QFontInfo(w->font()).family().toStdString() + " " +
                     std::to_string(w->font().pixelSize()) + " px");
        EXPECT_LE(fm.height(), w->height());
        for (const QString& t : texts) EXPECT_LE(fm.horizontalAdvance(t), roomFor(w)) << t.toStdString();
    }
}

TEST(ControlTexts, AFontIsShrunkOnlyAsFarAsItsTextNeeds) {
    QWidget window;
    // Declared after its parent, the label is destroyed first and leaves the parent's child list;
    // otherwise the parent would delete an object on the stack.
    QLabel wide(QStringLiteral("too wide here"), &window);
    wide.setGeometry(0, 0, 60, 20);
    QFont font = wide.font();
    font.setPixelSize(16);
    wide.setFont(font);
    ui::shrinkFontToFit(&wide, {wide.text()});
    const int shrunk = wide.font().pixelSize();
    EXPECT_LT(shrunk, 16);
    EXPECT_LE(QFontMetrics(wide.font()).horizontalAdvance(wide.text()), roomFor(&wide));
    // If 9 was chosen, 10 must be too wide. At 16 nothing was shrunk, and at 6 the smallest size
    // was reached, so neither end is checked.
    if (shrunk < 16 && shrunk > 6) {
        QFont oneLarger = wide.font();
        oneLarger.setPixelSize(shrunk + 1);
        EXPECT_GT(QFontMetrics(oneLarger).horizontalAdvance(wide.text()), roomFor(&wide)) << "shrunk too far";
    }

    QPushButton roomy(QStringLiteral("ok"), &window);
    roomy.setGeometry(0, 30, 75, 33);
    roomy.setFont(font);
    ui::shrinkFontToFit(&roomy, {roomy.text()});
    EXPECT_EQ(roomy.font().pixelSize(), 16) << "a text that fits keeps its font";

    QLabel impossible(QStringLiteral("no font makes this fit in two pixels"), &window);
    // Two pixels hold this text at no size, so only the lower limit can end the shrinking.
    impossible.setGeometry(0, 70, 2, 20);
    impossible.setFont(font);
    ui::shrinkFontToFit(&impossible, {impossible.text()});
    EXPECT_EQ(impossible.font().pixelSize(), 6) << "the search for a size ends at the smallest";
}

}  // namespace
}  // namespace vullo::test
