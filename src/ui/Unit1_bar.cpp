// Form1: the puzzle bar below the window's area (a new puzzle at the level
// chosen, the level, the puzzle of the day, the record, a hint, undo, redo
// and share) and the day's result card with its countdown. The bar only
// adds height: nothing above it moves. The level chosen is kept in the
// window's settings beside the game.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include "frontend/puzzle_bar.h"
#include "ui/Unit1.h"
#include "ui/record_pictures.h"
#include "ui/web_links_config.h"

using namespace vullo;

namespace {

QString said(const frontend::Language& l, frontend::TextId id) { return QString::fromUtf8(frontend::text(l, id)); }

// The bar starts 6 pixels below the window's own area: 514 + 6 = 520. At 27 high its controls end
// at 547, inside the window's full height of 514 + 40 = 554.
constexpr int barTop = TForm1::areaHeight + 6;
constexpr int barControlHeight = 27;

}  // namespace

// Runs from createControls(), before the focus ring is built, because the ring takes these
// pointers. The controls have no texts yet; nameBar() fills them in through nameControls().
void TForm1::createPuzzleBar() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    int left = 16;
    // The object name set here is the key by which nameBar() finds the control again, so it has to
    // be the id from the control table.
    const auto place = [&](QWidget* w, std::string_view id, int width) {
        w->setObjectName(QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size())));
        w->setGeometry(left, barTop, width, barControlHeight);
        w->setFont(font);
        // Each control starts 4 pixels after the one before. From 16 the left edges run 16, 80,
        // 170, 231, 292, 353, 414 and 475, and the last control, 62 wide, ends at 537.
        left += width + 4;
    };
    const auto button = [&](std::string_view id, int width) {
        auto* b = new QPushButton(this);
        place(b, id, width);
        return b;
    };
    // Widths that fill the status line's width, 16 to 537.
    puzzleBtn = button(frontend::barControls[0].id, 60);
    levelBox = new QComboBox(this);
    place(levelBox, frontend::barControls[1].id, 86);
    // The level is kept as the item's data and the text stays empty, so a change of language
    // rewrites only the texts and a level is looked up by value, not by its place in the list.
    for (int level : frontend::puzzleLevels()) levelBox->addItem(QString(), level);
    dailyBtn = button(frontend::barControls[2].id, 57);
    statsBtn = button(frontend::barControls[3].id, 57);
    hintBtn = button(frontend::barControls[4].id, 57);
    undoBtn = button(frontend::barControls[5].id, 57);
    redoBtn = button(frontend::barControls[6].id, 57);
    shareBtn = button(frontend::barControls[7].id, 62);

    // Kept out of the loop below because its action isn't fixed: the session is asked at the
    // moment of the click, so the level chosen by then counts.
    connect(puzzleBtn, &QPushButton::clicked, this, [this] { barClick(session_.newPuzzle()); });
    for (const auto& [b, control] : {std::pair{dailyBtn, frontend::barControls[2]},
                                     {statsBtn, frontend::barControls[3]},
                                     {hintBtn, frontend::barControls[4]},
                                     {undoBtn, frontend::barControls[5]},
                                     {redoBtn, frontend::barControls[6]}}) {
        // Copied into the lambda, which outlives this pass of the loop.
        const KeyAction action = control.action;
        connect(b, &QPushButton::clicked, this, [this, action] { barClick(action); });
    }
    connect(shareBtn, &QPushButton::clicked, this, &TForm1::shareClick);
    // activated comes only from the user's own choice, not from setCurrentIndex(), so
    // chooseLevel() can set the box without calling itself again.
    connect(levelBox, &QComboBox::activated, this,
            [this](int index) { chooseLevel(levelBox->itemData(index).toInt()); });
    levelBox->setCurrentIndex(levelBox->findData(session_.puzzleLevel()));
}

// Runs again at every change of language, so it only sets texts on controls that exist and creates
// nothing.
void TForm1::nameBar() {
    for (const frontend::BarControlText& t : frontend::barTexts(language())) {
        auto* w = findChild<QWidget*>(QString::fromUtf8(t.id.data(), static_cast<qsizetype>(t.id.size())));
        if (!w) continue;
        // The level box is no push button: it takes the name and hint below but no label, and its
        // items get their texts in the loop at the end.
        if (auto* b = qobject_cast<QPushButton*>(w)) b->setText(QString::fromStdString(t.label));
        w->setAccessibleName(QString::fromStdString(t.name));
        w->setAccessibleDescription(QString::fromStdString(t.hint));
        w->setToolTip(QString::fromStdString(t.hint));
    }
    for (int i = 0; i < levelBox->count(); ++i)
        levelBox->setItemText(
            i, QString::fromStdString(frontend::fill(frontend::text(language(), frontend::TextId::barLevelItem),
                                                     {std::to_string(levelBox->itemData(i).toInt())})));
}

// Gives up the focus after a mouse click before the action is played; play() then shows the
// answer, keeps the game and schedules slices for a puzzle still being made.
void TForm1::barClick(const KeyAction& action) {
    leaveFocusAfterClick();
    play(action);
}

void TForm1::chooseLevel(int level) {
    session_.choosePuzzleLevel(level);
    // The level is read back from the session, not taken from the argument, so the box and the
    // settings file agree with what the session holds.
    levelBox->setCurrentIndex(levelBox->findData(session_.puzzleLevel()));
    // The path is empty until keepGameIn() has called readSettings(); a window that keeps no game
    // changes the level without writing it.
    if (settingsFile_.isEmpty()) return;
    QSettings settings(settingsFile_, QSettings::IniFormat);
    settings.setValue(QStringLiteral("puzzle/level"), session_.puzzleLevel());
}

void TForm1::readSettings(const QString& folder) {
    // Set before chooseLevel() is called below, which writes to this path.
    settingsFile_ = QDir(folder).filePath(QStringLiteral("settings.ini"));
    QSettings settings(settingsFile_, QSettings::IniFormat);
    bool number = false;
    const int level = settings.value(QStringLiteral("puzzle/level")).toInt(&number);
    // A damaged or missing value leaves the level as it is.
    if (number) chooseLevel(level);
}

// Serves both the bar's button and the one on the result card.
void TForm1::shareClick() {
    leaveFocusAfterClick();
    const std::string link = std::string(vullo_config::homeUrl) + "#puzzel=";
    const std::string shared = session_.shareText(link);
    // With nothing to share the clipboard keeps its contents.
    if (shared.empty()) {
        setStatus({Status::noPuzzleInPlay});
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(shared));
    // Comes before showStatus(), which displays the status the session holds at that moment.
    session_.copyName();
    showStatus();
}

// Builds the card on the first call and reuses it afterwards. Closing only hides the dialog, as it
// isn't set to delete itself on close, so resultCard_ stays valid for the window's life.
void TForm1::showResultCard() {
    if (!resultCard_) {
        auto* card = new QDialog(this);
        card->setObjectName(QStringLiteral("resultCard"));
        // Not modal, so the board can still be played while the card is open.
        card->setModal(false);
        auto* layout = new QVBoxLayout(card);
        // These object names, and those given below, are what nameResultCard() searches for. It
        // uses the results unchecked, so a name has to change in both places.
        for (const char* id : {"resultTitle", "resultLines"}) {
            auto* l = new QLabel(card);
            l->setObjectName(QLatin1String(id));
            l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            layout->addWidget(l);
        }
        QFont bold = card->font();
        bold.setBold(true);
        card->findChild<QLabel*>(QStringLiteral("resultTitle"))->setFont(bold);
        auto* week = new ui::WeekStrip(card);
        week->setObjectName(QStringLiteral("resultWeek"));
        layout->addWidget(week);
        auto* countdown = new QLabel(card);
        countdown->setObjectName(QStringLiteral("resultCountdown"));
        layout->addWidget(countdown);
        auto* buttons = new QHBoxLayout;
        auto* share = new QPushButton(card);
        share->setObjectName(QStringLiteral("resultShare"));
        connect(share, &QPushButton::clicked, this, &TForm1::shareClick);
        auto* close = new QPushButton(card);
        close->setObjectName(QStringLiteral("resultClose"));
        connect(close, &QPushButton::clicked, card, &QDialog::close);
        buttons->addStretch();
        buttons->addWidget(share);
        buttons->addWidget(close);
        layout->addLayout(buttons);
        // Owned by the card and goes with it. It keeps ticking while the card is hidden; the
        // visibility test then skips the update.
        countdown_ = new QTimer(card);
        countdown_->setInterval(1000);
        connect(countdown_, &QTimer::timeout, this, [this] {
            if (resultCard_->isVisible())
                resultCard_->findChild<QLabel*>(QStringLiteral("resultCountdown"))
                    ->setText(QString::fromStdString(session_.countdownWords()));
        });
        // Assigned before nameResultCard() and the timer's start, which both rely on it.
        resultCard_ = card;
    }
    nameResultCard();
    countdown_->start();
    resultCard_->show();
    // Brings a card that was already open, perhaps behind another window, to the front.
    resultCard_->raise();
}

// Needs a built card: retranslate() tests resultCard_ first, and showResultCard() calls this after
// building it. A hidden card is translated too, so it reopens in the right language.
void TForm1::nameResultCard() {
    const std::optional<frontend::ResultCard> card = session_.resultCard();
    // Without a result the texts stay as they were.
    if (!card) return;
    QStringList lines;
    for (const std::string& line : card->lines) lines << QString::fromStdString(line);
    resultCard_->setWindowTitle(said(language(), frontend::TextId::cardName));
    resultCard_->setAccessibleName(said(language(), frontend::TextId::cardName));
    resultCard_->setAccessibleDescription(QString::fromStdString(card->words));
    resultCard_->findChild<QLabel*>(QStringLiteral("resultTitle"))->setText(QString::fromStdString(card->title));
    resultCard_->findChild<QLabel*>(QStringLiteral("resultLines"))->setText(lines.join(QLatin1Char('\n')));
    auto* week = resultCard_->findChild<ui::WeekStrip*>(QStringLiteral("resultWeek"));
    week->showWeek(card->week);
    // The strip gets the same words as the card itself, so a screen reader has text for it.
    week->setAccessibleName(QString::fromStdString(card->words));
    // Filled in at once, since the timer's first tick comes only a second after its start.
    resultCard_->findChild<QLabel*>(QStringLiteral("resultCountdown"))
        ->setText(QString::fromStdString(session_.countdownWords()));
    resultCard_->findChild<QPushButton*>(QStringLiteral("resultShare"))
        ->setText(said(language(), frontend::TextId::cardShare));
    resultCard_->findChild<QPushButton*>(QStringLiteral("resultClose"))
        ->setText(said(language(), frontend::TextId::cardClose));
}
