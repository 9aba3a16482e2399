// Form1: creation and destruction, the controls, the status line, the size
// selector, the web links, closing, the window's own paint, and showing
// what the game says. Mouse play is in Unit1_mouse.cpp, the commands and
// the search's slices in Unit1_commands.cpp, the keys in Unit1_keys.cpp.
#include "ui/Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

#include "frontend/cell_texts.h"
#include "frontend/control_texts.h"
#include "ui/accessible_controls.h"
#include "ui/board_accessible.h"
#include "ui/desktop_opener.h"
#include "ui/event_label.h"
#include "ui/help_pages.h"
#include "ui/paint_box.h"
#include "ui/size_selector.h"
#include "ui/status_line.h"
#include "ui/text_fit.h"
#include "ui/locale_numbers.h"
#include "ui/window_style.h"

using namespace vullo;
using namespace vullo::ui;

namespace {

QFont arial(int pixelHeight, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

void setTextColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(role, colour);
    w->setPalette(pal);
}

// The window's colour: the system's button face, unless that is dark.
QColor buttonFace() { return windowFace(QApplication::palette()); }

// The logo at the screen's density: QIcon picks logo@2x.png where it helps.
QPixmap logoPicture(qreal devicePixelRatio) {
    return QIcon(QStringLiteral(":/vullo/logo.png")).pixmap(QSize(79, 19), devicePixelRatio);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), picture_(BoardPicture::scaleFor(devicePixelRatioF()), buttonFace()) {
    setWindowTitle(QStringLiteral("Vullo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(areaWidth, areaHeight + barHeight);
    setPalette(windowPalette(palette()));
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont defaultFont(QStringLiteral("MS Sans Serif"));
    defaultFont.setPixelSize(11);
    setFont(defaultFont);
    setWindowIcon(QIcon(QStringLiteral(":/vullo/icons/vullo-32.png")));
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Vullo"));

    auto* opener = new DesktopOpener(this);
    connect(opener, &DesktopOpener::settled, this, [this](bool opened) {
        if (!opened) setStatus({Status::cannotOpenPage});
    });
    openUrl_ = [opener](const QUrl& url) {
        opener->open(url);
        return true;
    };

    installAccessibleControls();
    createControls();
    nameControls();
    picture_.setShow([this](const QRect& r) { PaintBox1->update(r); });

    // The game starts on its start-up board, green tile on (5, 5), with
    // the welcome.
    showGame(session_.greet());
    // A puzzle's time waits for the window to show.
    session_.game().setShown(false);

    // Key preview: every key press for this window passes here first.
    qApp->installEventFilter(this);
    // No control has the focus until Tab gives it one.
    setFocus(Qt::OtherFocusReason);
    connect(qApp, &QApplication::focusChanged, this, &TForm1::focusMoved);
}

TForm1::~TForm1() {
    // The controls lose the focus as they go, after this destructor.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    qApp->removeEventFilter(this);
    picture_.freeImages();
}

void TForm1::createControls() {
    Image1 = new EventLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 8, 79, 19);
    Image1->setPixmap(logoPicture(devicePixelRatioF()));
    connect(Image1, &EventLabel::clicked, this, &TForm1::Image1Click);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(144, 16, 179, 16);
    Label2->setFont(arial(13));

    helpBtn = new QPushButton(QStringLiteral("help"), this);
    helpBtn->setObjectName(QStringLiteral("helpBtn"));
    helpBtn->setGeometry(464, 8, 75, 27);
    helpBtn->setFont(arial(16, true));
    setTextColour(helpBtn, QPalette::ButtonText, QColor(255, 0, 255));
    connect(helpBtn, &QPushButton::clicked, this, &TForm1::helpBtnClick);

    Label1 = new QLabel(QStringLiteral("dimensions"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 48, 66, 15);
    Label1->setFont(arial(12));
    Label1->setAccessibleName(QStringLiteral("dimensions"));

    PaintBox1 = new PaintBox(picture_, this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->move(144, 48);
    connect(PaintBox1, &PaintBox::mouseDown, this,
            [this](Qt::MouseButton b, QPoint p) { PaintBox1MouseDown(b, p.x(), p.y()); });
    connect(PaintBox1, &PaintBox::mouseMove, this, [this](QPoint p) { PaintBox1MouseMove(p.x(), p.y()); });
    connect(PaintBox1, &PaintBox::mouseUp, this,
            [this](Qt::MouseButton b, QPoint p) { PaintBox1MouseUp(b, p.x(), p.y()); });
    connect(PaintBox1, &PaintBox::mouseLeave, this, &TForm1::PaintBox1MouseLeave);

    dimlabel = new SizeSelector(this);
    dimlabel->setObjectName(QStringLiteral("dimlabel"));
    dimlabel->setGeometry(16, 72, 73, 21);
    dimlabel->setAlignment(Qt::AlignCenter);
    dimlabel->setFont(arial(13, true));
    dimlabel->showDim(game().board().dim);
    connect(dimlabel, &EventLabel::pressed, this, &TForm1::dimlabelMouseDown);
    connect(dimlabel, &EventLabel::released, this, &TForm1::dimlabelMouseUp);
    connect(dimlabel, &EventLabel::entered, this, &TForm1::dimlabelMouseEnter);
    connect(dimlabel, &EventLabel::left, this, &TForm1::dimlabelMouseLeave);
    connect(dimlabel, &SizeSelector::stepAsked, this, [this](int step) { play(Command::size(step)); });
    Label1->setBuddy(dimlabel);  // "dimensions" labels the size selector

    const auto commandButton = [this](const QString& text, int top, int px, bool bold, const QColor& colour) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(text + QStringLiteral("Btn"));
        b->setGeometry(16, top, 75, 33);
        b->setFont(arial(px, bold));
        setTextColour(b, QPalette::ButtonText, colour);
        return b;
    };
    clearBtn = commandButton(QStringLiteral("clear"), 104, 19, false, QColor(255, 0, 0));
    solveBtn = commandButton(QStringLiteral("solve"), 144, 19, true, QColor(0, 0, 255));
    stopBtn = commandButton(QStringLiteral("stop"), 232, 16, true, QColor(0, 128, 0));
    connect(clearBtn, &QPushButton::clicked, this, &TForm1::clearBtnClick);
    connect(solveBtn, &QPushButton::clicked, this, &TForm1::solveBtnClick);
    connect(stopBtn, &QPushButton::clicked, this, &TForm1::stopBtnClick);

    CheckBox1 = new QCheckBox(QStringLiteral("stepmode"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(16, 200, 89, 17);
    CheckBox1->setFont(arial(15));
    setTextColour(CheckBox1, QPalette::WindowText, QColor(128, 0, 0));
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);

    msgtext = new StatusLine(this);
    msgtext->setObjectName(QStringLiteral("msgtext"));
    msgtext->setGeometry(16, 472, 521, 25);
    msgtext->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    msgtext->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    msgtext->setIndent(4);
    msgtext->setFont(arial(16));

    // A desktop without Arial's metric twin substitutes a wider font; no
    // text may then be cut off. With the intended font nothing changes.
    QStringList instructions;
    for (const frontend::Language* l : frontend::languages())
        instructions << QString::fromUtf8(frontend::text(*l, frontend::TextId::instructionText));
    shrinkFontToFit(Label2, instructions);
    for (QWidget* w : std::initializer_list<QWidget*>{helpBtn, Label1, clearBtn, solveBtn, CheckBox1, stopBtn})
        shrinkFontToFit(w, {controlText(w)});
    QStringList sizeCaptions;
    for (std::size_t i = 1; i < dimTable.size(); ++i) sizeCaptions << sizeCaption(dimTable[i]);
    shrinkFontToFit(dimlabel, sizeCaptions);

    // Tab visits the controls in reading order: the size selector and the
    // commands down the left, help, then the board.
    Image1->setFocusPolicy(Qt::NoFocus);
    msgtext->setFocusPolicy(Qt::NoFocus);
    createPuzzleBar();
    focusRing_ =
        FocusRing(std::vector<QWidget*>{dimlabel, clearBtn, solveBtn, CheckBox1, stopBtn, helpBtn, PaintBox1, puzzleBtn,
                                        levelBox, dailyBtn, statsBtn, hintBtn, undoBtn, redoBtn, shareBtn});
}

void TForm1::nameControls() {
    const auto said = [this](frontend::TextId id) { return QString::fromUtf8(frontend::text(language(), id)); };
    // The instruction's text is its description too, for a screen reader.
    Label2->setText(said(frontend::TextId::instructionText));
    Label2->setAccessibleName(said(frontend::TextId::instructionName));
    Label2->setAccessibleDescription(said(frontend::TextId::instructionText));
    for (const frontend::ControlText& t : frontend::controlTextsIn(language())) {
        auto* w = findChild<QWidget*>(QString::fromUtf8(t.id.data(), static_cast<qsizetype>(t.id.size())));
        if (!w) continue;
        const QString hint = QString::fromUtf8(t.hint.data(), static_cast<qsizetype>(t.hint.size()));
        if (!t.name.empty())
            w->setAccessibleName(QString::fromUtf8(t.name.data(), static_cast<qsizetype>(t.name.size())));
        w->setAccessibleDescription(hint);
        w->setToolTip(hint);
    }
    nameBar();
}

void TForm1::chooseLanguage(const frontend::Language& language) {
    showGame(session_.chooseLanguage(language));
    keepGame();
}

void TForm1::retranslate() {
    nameControls();
    if (session_.status()) showStatus();
    msgtext->setAccessibleDescription(QString::fromStdString(session_.statusDescription()));
    PaintBox1->setSpeech(language(), game().layableFromCursor());
    announceAllCells(PaintBox1);
    if (recordView_ && recordView_->isVisible()) showRecord();
    if (resultCard_) nameResultCard();
}

void TForm1::makeNoControlActive() {
    if (QWidget* f = focusWidget(); f && f != this) f->clearFocus();
    setFocus(Qt::OtherFocusReason);
}

void TForm1::leaveFocusAfterClick() {
    if (!lastInputByKey_) makeNoControlActive();
}

bool TForm1::focusNextPrevChild(bool next) {
    QWidget* to = focusRing_.next(focusWidget(), next);
    if (!to) return false;
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TForm1::focusMoved(QWidget* old, QWidget* now) {
    for (QWidget* w : {old, now})
        if (w && focusRing_.contains(w)) update(focusFrameArea(w->geometry()));
    // The board with the focus shows its cursor, where the arrows act.
    if (now == PaintBox1) play(Command::of(Action::showCursor));
}

void TForm1::setStatus(const QString& text) {
    msgtext->showMessage(text);
    emit statusShown(text);
}

void TForm1::showStatus() {
    session_.setNumberFormat(numberFormat(QLocale()));
    setStatus(QString::fromStdString(session_.statusText()));
}

void TForm1::setStatus(const StatusMessage& message) {
    session_.say(message);
    showStatus();
}

QString TForm1::sizeCaption(int dim) { return SizeSelector::caption(dim); }

frontend::SessionAnswer TForm1::play(const KeyAction& input) {
    emit commandGiven(input);
    const frontend::SessionAnswer answer = session_.apply(input);
    showGame(answer);
    keepGame();
    // A puzzle that takes long to make goes on in slices, as a search.
    const Command* command = std::get_if<Command>(&input);
    const Action a = command ? command->action : Action::release;
    if ((a == Action::newPuzzle || a == Action::openPuzzle || a == Action::dailyPuzzle) && game().searching())
        scheduleSearchSlice();
    return answer;
}

void TForm1::keepGameIn(const QString& path) {
    gameFile_.emplace(path);
    // The record beside the game; a damaged one is set aside first.
    recordFile_.emplace(QFileInfo(path).dir().filePath(QStringLiteral("record.txt")));
    readSettings(QFileInfo(path).dir().path());
    session_.setRecord(recordFile_->read());
    if (!gameFile_->restoreInto(session_.game())) return;
    // The status line as the game's last step left it, not the welcome,
    // in the language the game keeps.
    showGame(session_.greet());
}

void TForm1::keepGame(bool whole) {
    if (gameFile_ && !game().searching()) gameFile_->keep(game(), whole);
}

void TForm1::showGame(const frontend::SessionAnswer& answer) {
    const BoardView& view = game().view();
    const bool resized = view.dim != picture_.painted().dim;
    picture_.paint(view);
    if (resized) {
        dimlabel->showDim(view.dim);
        const QRect before = PaintBox1->geometry();
        PaintBox1->resize(picture_.side(), picture_.side());
        // The board's focus frame follows its size.
        if (PaintBox1->hasFocus()) update(focusFrameArea(before.united(PaintBox1->geometry())));
    }
    if (answer.language) retranslate();
    PaintBox1->setSpeech(language(), game().layableFromCursor());
    PaintBox1->showView(view);
    if (!answer.unchanged.empty()) PaintBox1->sayUnchanged(QString::fromStdString(answer.unchanged));
    if (answer.status && !answer.language) showStatus();
    // The cells a hint marks or lays, for a screen reader after the status
    // line.
    const QString cells = QString::fromStdString(session_.statusDescription());
    if (cells != msgtext->accessibleDescription()) {
        msgtext->setAccessibleDescription(cells);
        if (!cells.isEmpty() && QAccessible::isActive()) {
            QAccessibleEvent event(msgtext, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
    if (answer.language) keepGame();
    if (answer.openHelp) helpBtnClick();
    if (answer.toggleStepMode) CheckBox1->toggle();
    followNamedPuzzles(answer);
}

void TForm1::setDimFrame(FrameLook look) {
    dimFrameLook_ = look;
    update(frameArea(dimlabel->geometry(), frameWidth));
}

void TForm1::dimlabelMouseDown(Qt::MouseButton button) {
    // The search owns the board while it runs: then the frame stays too.
    if (!play(Command::size(button == Qt::LeftButton ? -1 : button == Qt::RightButton ? 1 : 0)).taken) return;
    setDimFrame(FrameLook::sunken);
}

void TForm1::dimlabelMouseUp(Qt::MouseButton) {
    // The game counts the tiles anew with every change of size.
    if (game().searching()) return;
    setDimFrame(FrameLook::raised);
}

void TForm1::dimlabelMouseEnter() { setDimFrame(FrameLook::raised); }

void TForm1::dimlabelMouseLeave() { setDimFrame(FrameLook::flat); }

void TForm1::helpBtnClick() {
    leaveFocusAfterClick();
    if (!openPage(openUrl_, helpPageAddress(session_.helpPage()))) setStatus({Status::cannotOpenPage});
}

void TForm1::Image1Click() {
    if (!openPage(openUrl_, homePageAddress())) setStatus({Status::cannotOpenPage});
}

void TForm1::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const FrameColours c = frameColours(dimFrameLook_);
    drawFrame(p, dimlabel->geometry(), c.topLeft, c.bottomRight, frameWidth);
    if (QWidget* f = focusWidget(); f && focusRing_.contains(f)) drawFocusFrame(p, f->geometry());
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A running search, paused or not, ends at its next pass, as a stop
    // and the space bar would end it; the game kept is the one before it,
    // in a snapshot of its own. The puzzle's time stops here, and is kept.
    session_.game().setShown(false);
    keepGame(true);
    if (game().searching()) {
        showGame(session_.abandonSearch());
        emit searchEnded();
    }
    event->accept();
}

void TForm1::mouseMoveEvent(QMouseEvent*) { FormMouseMove(); }

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress:
            lastInputByKey_ = true;
            if (FormKeyDown(*static_cast<QKeyEvent*>(event))) return true;
            break;
        case QEvent::KeyRelease: lastInputByKey_ = true; break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: lastInputByKey_ = false; break;
        default: break;
    }
    return QWidget::eventFilter(watched, event);
}
