// The window's controls, found the way any outsider finds them: by the
// designer names they carry as object names. A name that is missing ends
// the test program at once with the name, rather than a null pointer later.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "ui/event_label.h"
#include "ui/paint_box.h"

namespace vullo::test {

template <class W = QWidget>
W* control(const QWidget& form, const char* name) {
    W* w = form.findChild<W*>(QString::fromLatin1(name));
    if (!w) qFatal("the window has no %s named %s", W::staticMetaObject.className(), name);
    return w;
}

struct FormControls {
    explicit FormControls(const QWidget& form)
        : Image1(control<ui::EventLabel>(form, "Image1")),
          Label2(control<QLabel>(form, "Label2")),
          helpBtn(control<QPushButton>(form, "helpBtn")),
          Label1(control<QLabel>(form, "Label1")),
          PaintBox1(control<ui::PaintBox>(form, "PaintBox1")),
          dimlabel(control<ui::EventLabel>(form, "dimlabel")),
          clearBtn(control<QPushButton>(form, "clearBtn")),
          solveBtn(control<QPushButton>(form, "solveBtn")),
          CheckBox1(control<QCheckBox>(form, "CheckBox1")),
          stopBtn(control<QPushButton>(form, "stopBtn")),
          msgtext(control<QLabel>(form, "msgtext")) {}

    ui::EventLabel* Image1;
    QLabel* Label2;
    QPushButton* helpBtn;
    QLabel* Label1;
    ui::PaintBox* PaintBox1;
    ui::EventLabel* dimlabel;
    QPushButton* clearBtn;
    QPushButton* solveBtn;
    QCheckBox* CheckBox1;
    QPushButton* stopBtn;
    QLabel* msgtext;
};

}  // namespace vullo::test
