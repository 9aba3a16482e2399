// The window in English and back: the key L turns every text the window
// shows or speaks into the other language (walked control by control, and
// cell by cell of the board), the choice is kept with the game, and F1 then
// opens the English help. And what a screen reader hears beside a cell's
// name, through Qt's accessibility interfaces: the part of its tile, where
// a tile fits from the cursor, a key that changed nothing, a row as a whole,
// the instruction's text and the cells a hint laid.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QLabel>
#include <QTemporaryDir>
#include <set>

#include "frontend/text_table.h"
#include "support/qt/window_fixture.h"

namespace vullo::test {
namespace {

QAccessibleInterface* of(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

// Every text a person sees or hears of the window: each control's caption,
// tooltip, accessible name and description, and every cell's and row
// header's name and description.
QStringList everyText(TForm1& form) {
    QStringList texts;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        const QString id = w->objectName();
        if (auto* l = qobject_cast<QLabel*>(w)) texts << id + " text: " + l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << id + " text: " + b->text();
        texts << id + " tip: " + w->toolTip();
        if (QAccessibleInterface* i = of(w)) {
            texts << id + " name: " + i->text(QAccessible::Name) << id + " says: " + i->text(QAccessible::Description);
        }
    }
    QAccessibleTableInterface* table = of(form.findChild<QWidget*>("PaintBox1"))->tableInterface();
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            texts << cell->text(QAccessible::Name) << cell->text(QAccessible::Description);
        }
        for (QAccessibleInterface* header : table->cellAt(row, 0)->tableCellInterface()->rowHeaderCells())
            texts << header->text(QAccessible::Name) << header->text(QAccessible::Description);
    }
    return texts;
}

// The Dutch words that English never uses: each Dutch text that English
// says otherwise, up to its first place for a number.
std::set<QString> dutchOnlyWords() {
    const frontend::Language& english = *frontend::findLanguage("en");
    std::set<QString> words;
    for (const frontend::TextId id : frontend::allTextIds()) {
        const std::string_view dutch = frontend::text(frontend::defaultLanguage(), id);
        if (frontend::text(english, id) == dutch) continue;
        const QString word = QString::fromUtf8(dutch.substr(0, dutch.find('{'))).trimmed();
        if (word.size() >= 3) words.insert(word);
    }
    return words;
}

class LanguageWindowTest : public WindowFixture {};

TEST_F(LanguageWindowTest, LTurnsEveryTextEnglishAndBackToTheSameDutch) {
    d.dragCells(1, 1, 3, 1);  // a lying tile, for its cells' names and parts
    d.key(Qt::Key_Down);      // and the cursor, for its cell's directions
    const QStringList dutch = everyText(form);
    d.key(Qt::Key_L);
    EXPECT_EQ(form.language().tag, "en");
    const QStringList english = everyText(form);
    const std::set<QString> dutchWords = dutchOnlyWords();
    for (const QString& text : english)
        for (const QString& word : dutchWords)
            EXPECT_FALSE(text.contains(word)) << "Dutch '" << word.toStdString() << "' in " << text.toStdString();
    EXPECT_TRUE(english.contains("Label2 text: fill the board with tiles"));
    EXPECT_TRUE(english.contains("PaintBox1 name: board"));
    EXPECT_TRUE(english.contains("horizontal tile, column 2, row 1"));
    EXPECT_EQ(d.msgtext->text(), "move 1 / 33");
    d.key(Qt::Key_L);
    EXPECT_EQ(form.language().tag, "nl");
    EXPECT_EQ(everyText(form), dutch);
}

TEST_F(LanguageWindowTest, TheWelcomeAndTheHelpPageInEnglish) {
    d.key(Qt::Key_L);
    EXPECT_EQ(d.msgtext->text(), "welcome to Vullo");
    d.key(Qt::Key_F1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].path().endsWith("/help-en.html")) << opened[0].toString().toStdString();
}

TEST(LanguageKept, TheChoiceComesBackWithTheGameAndDutchAfterIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("game.txt");
    {
        TForm1 form;
        form.keepGameIn(path);
        FormDriver(form).key(Qt::Key_L);
    }
    {
        TForm1 form;
        form.keepGameIn(path);
        EXPECT_EQ(form.language().tag, "en");
        EXPECT_EQ(FormDriver(form).msgtext->text(), "welcome to Vullo");
        form.chooseLanguage(frontend::defaultLanguage());  // as vullo --lang nl
    }
    TForm1 form;
    form.keepGameIn(path);
    EXPECT_EQ(form.language().tag, "nl");
    EXPECT_EQ(FormDriver(form).msgtext->text(), "welkom bij de Vullo");
}

class BoardSpeechTest : public WindowFixture {
protected:
    QAccessibleTableInterface* table() { return of(d.PaintBox1)->tableInterface(); }
    QString description(int x, int y) { return table()->cellAt(y - 1, x - 1)->text(QAccessible::Description); }
};

TEST_F(BoardSpeechTest, CellsSayTheirPartAndTheCursorsWhereATileFits) {
    d.dragCells(1, 1, 3, 1);
    d.dragCells(10, 1, 10, 3);
    EXPECT_EQ(description(1, 1), "linkerdeel van een liggende tegel");
    EXPECT_EQ(description(2, 1), "midden");
    EXPECT_EQ(description(3, 1), "rechterdeel");
    EXPECT_EQ(description(10, 1), "bovendeel van een staande tegel");
    EXPECT_EQ(description(10, 3), "onderdeel");
    EXPECT_EQ(description(4, 1), "");
    d.key(Qt::Key_Down);  // the cursor on (1, 1)
    d.key(Qt::Key_Down);  // (1, 2)
    EXPECT_EQ(description(1, 2), "tegel past naar rechts, onder");
    d.key(Qt::Key_L);
    EXPECT_EQ(description(1, 2), "a tile fits right, down");
    EXPECT_EQ(description(1, 1), "left part of a horizontal tile");
}

TEST_F(BoardSpeechTest, AKeyThatChangesNothingSaysSoOnTheCursorsCellOnce) {
    d.key(Qt::Key_Down);  // the cursor on (1, 1)
    d.key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(description(1, 1), "geen ruimte; tegel past naar rechts, onder");
    d.key(Qt::Key_Delete);
    EXPECT_EQ(description(1, 1), "geen tegel om weg te nemen; tegel past naar rechts, onder");
    d.key(Qt::Key_Right);
    EXPECT_EQ(description(2, 1), "tegel past naar rechts, onder") << "said once";
}

TEST_F(BoardSpeechTest, ARowHeaderIsTheRowAndDescribesItsCells) {
    d.dragCells(1, 1, 3, 1);
    const QList<QAccessibleInterface*> headers = table()->cellAt(0, 4)->tableCellInterface()->rowHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers[0]->role(), QAccessible::RowHeader);
    EXPECT_EQ(headers[0]->text(QAccessible::Name), "rij 1");
    EXPECT_EQ(headers[0]->text(QAccessible::Description),
              "liggende tegel; liggende tegel; liggende tegel; leeg; leeg; leeg; leeg; leeg; leeg; leeg");
    EXPECT_TRUE(table()->cellAt(-1, 0)->tableCellInterface() == nullptr ||
                table()->cellAt(-1, 0)->tableCellInterface()->rowHeaderCells().isEmpty());
}

TEST_F(BoardSpeechTest, TheInstructionSaysItsTextAndAHintTheCellsItLaid) {
    EXPECT_EQ(of(d.Label2)->text(QAccessible::Name), "opdracht");
    EXPECT_EQ(of(d.Label2)->text(QAccessible::Description), d.Label2->text());
    d.setUpBoard(5, 3, 3);
    d.key(Qt::Key_H);  // the free board's hint lays a tile of a covering
    const QString said = of(d.msgtext)->text(QAccessible::Description);
    EXPECT_TRUE(said.startsWith("gelegd: kolom ")) << said.toStdString();
    EXPECT_EQ(said.count("kolom"), 3) << said.toStdString();
}

}  // namespace
}  // namespace vullo::test
