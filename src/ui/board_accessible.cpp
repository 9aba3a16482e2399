/*
 * Presents the board to assistive technology as a table whose cells and row headers work out their
 * texts and places from the PaintBox's current view whenever they are asked. The table makes these
 * parts on demand, holds them by their Qt ids, and discards them when the side changes or a model
 * reset arrives; the parts find the table again through the board widget. The announce functions
 * go the other way: they look a cell up through the table and send Qt an event about it, or a
 * reset for the whole table. Table indices count from 0 with the row first, the view's cells from
 * 1 with x first, so each crossing shifts by one and swaps the order.
 */
#include "ui/board_accessible.h"

#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

#include "frontend/board_geometry.h"
#include "frontend/cell_texts.h"
#include "ui/board_picture.h"
#include "ui/paint_box.h"

namespace vullo::ui {
namespace {

QString fromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// What a screen reader names: the content, and the green-cell disc on an
// empty cell; not the marks or the cursor drawn over it.
u8 namedPart(u8 look) { return look & (lookContent | lookDisc); }

// The cell where the board shows the keyboard cursor; (0, 0) for none.
QPoint cursorCell(const BoardView& view) {
    for (int y = 1; y <= view.dim; ++y)
        for (int x = 1; x <= view.dim; ++x)
            if (view.at(x, y) & lookCursor) return {x, y};
    // A default QPoint is (0, 0), which no cell has because cells count from 1; callers test for
    // it with isNull().
    return {};
}

// A part of the board's table (a cell or a row's header): a leaf whose
// parent is the board, in the board's window, with a text that cannot be
// set. Row counted from 0.
class BoardPartAccessible : public QAccessibleInterface {
public:
    BoardPartAccessible(PaintBox* board, int row) : board_(board), row_(row) {}

    // A part has no QObject of its own, so events about it are built from its interface, which Qt
    // tracks by id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    // Qt keeps one interface per widget and returns that same one here, which is what lets
    // indexOfChild compare parent() with this.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // Becomes null when the widget is destroyed, so a part that outlives its board turns invalid
    // instead of reading a dead pointer.
    QPointer<PaintBox> board_;
    int row_;
};

// One cell of the table, row and column counted from 0. Lives as long as
// the table's size: the table registers it and removes it. A cell off the
// board (row and column -1, what the table answers for a row or column it
// does not have) and a cell of a board that has since shrunk are invalid:
// they name nothing, have no place and no index.
class CellAccessible : public BoardPartAccessible, public QAccessibleTableCellInterface {
public:
    CellAccessible(PaintBox* board, int row, int column) : BoardPartAccessible(board, row), column_(column) {}

    bool isValid() const override {
        // Checked against the view at every call, since the board can shrink while a reader still
        // holds the cell. The null test must stay first.
        return board_ && row_ >= 0 && column_ >= 0 && row_ < board_->view().dim && column_ < board_->view().dim;
    }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const u8 look = board_->view().at(column_ + 1, row_ + 1);
        const frontend::Language& language = board_->language();
        if (t == QAccessible::Name) return fromUtf8(frontend::cellText(look, column_ + 1, row_ + 1, language));
        if (t != QAccessible::Description) return {};
        const bool cursorHere = cursorCell(board_->view()) == QPoint(column_ + 1, row_ + 1);
        QString said = fromUtf8(frontend::cellDescriptionText(look, cursorHere, board_->fitsFromCursor(), language));
        // The note is spoken before the cell's own description, and only on the cursor's cell.
        if (cursorHere && !board_->note().isEmpty()) said = board_->note() + QStringLiteral("; ") + said;
        return said;
    }
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect area = BoardPicture::cellArea(column_ + 1, row_ + 1);
        // cellArea is in the board's own pixels while readers expect screen positions; only the
        // corner needs moving, the size stays.
        return {board_->mapToGlobal(area.topLeft()), area.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invalid = !isValid();
        s.focusable = isValid();
        // Both conditions count: the cursor may stay drawn on its cell while another control has
        // the focus. isValid() comes first because board_ may be null.
        s.focused = isValid() && board_->hasFocus() && cursorCell(board_->view()) == QPoint(column_ + 1, row_ + 1);
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // Qt turns the void pointer straight back into the interface type, so the cast to that
        // base must happen here; with two base classes, a plain this could be the wrong address.
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return isValid() ? column_ : -1; }
    int rowIndex() const override { return isValid() ? row_ : -1; }
    int columnExtent() const override { return isValid() ? 1 : 0; }
    int rowExtent() const override { return isValid() ? 1 : 0; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int column_;
};

// A row's header: named as the row ("rij 5"), described by the row's
// cells in one string, so that a row can be read as a whole. Lives as the
// table's cells do.
class RowHeaderAccessible : public BoardPartAccessible {
public:
    RowHeaderAccessible(PaintBox* board, int row) : BoardPartAccessible(board, row) {}

    bool isValid() const override { return board_ && row_ >= 0 && row_ < board_->view().dim; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return fromUtf8(frontend::rowText(row_ + 1, board_->language()));
        if (t == QAccessible::Description)
            return fromUtf8(frontend::rowCellsText(board_->view(), row_ + 1, board_->language()));
        return {};
    }
    QRect rect() const override {
        if (!isValid()) return {};
        // The row's area is the rectangle around its first and last cells, so it follows the
        // board's present side.
        const QRect first = BoardPicture::cellArea(1, row_ + 1);
        const QRect last = BoardPicture::cellArea(board_->view().dim, row_ + 1);
        const QRect area = first.united(last);
        return {board_->mapToGlobal(area.topLeft()), area.size()};
    }
    QAccessible::Role role() const override { return QAccessible::RowHeader; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invalid = !isValid();
        return s;
    }
};

// The board as a table. Its children are the cells only; a row's header is reached through a
// cell's rowHeaderCells(). The query methods are const yet create parts when first asked, hence
// the mutable stores.
class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // The off-board cell is registered at once, so cellAt has an answer for bad indices from the
    // start. Its constructor only stores its arguments and so does not ask for the board's
    // interface while that is still being built.
    explicit BoardAccessible(PaintBox* board)
        : QAccessibleWidget(board, QAccessible::Table),
          offBoard_(QAccessible::registerAccessibleInterface(new CellAccessible(board, -1, -1))) {}
    // The registered parts belong to this table and are deleted by id, which needs nothing from
    // the board widget.
    ~BoardAccessible() override {
        dropCells();
        QAccessible::deleteAccessibleInterface(offBoard_);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return dim() * dim(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // Children run row by row: on a board of side 10, index 57 is row 5, column 7, which the
        // view calls x = 8, y = 6. indexOfChild reverses this: 5 * 10 + 7 = 57.
        return cellOnBoard(index / dim(), index % dim());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A row header has no table cell interface and so gets -1, as do invalid cells and cells
        // of another table. The const_cast is there because tableCellInterface() is not a const
        // method.
        const auto* cell = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        if (!cell || !child->isValid() || child->parent() != this) return -1;
        return cell->rowIndex() * dim() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = board()->mapFromGlobal(QPoint(x, y));
        // Points left of or above the board are refused before the conversion to cells; a cell
        // number past the side is refused by cellOnBoard.
        if (p.x() < 0 || p.y() < 0) return nullptr;
        return cellOnBoard(frontend::pixelToCell(p.y()) - 1, frontend::pixelToCell(p.x()) - 1);
    }
    QAccessibleInterface* focusChild() const override {
        const QPoint c = cursorCell(board()->view());
        // The keyboard cursor stands for the focus inside the board, and only while the widget
        // itself has the focus.
        if (!board()->hasFocus() || c.isNull()) return nullptr;
        return cellOnBoard(c.y() - 1, c.x() - 1);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Never null: Qt's AT-SPI bridge uses the cell it is given without a
    // check, so a row or column off the board gets the invalid cell.
    QAccessibleInterface* cellAt(int row, int column) const override {
        QAccessibleInterface* cell = cellOnBoard(row, column);
        return cell ? cell : QAccessible::accessibleInterface(offBoard_);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return onBoard(column) ? fromUtf8(frontend::columnText(column + 1, board()->language())) : QString();
    }
    QString rowDescription(int row) const override {
        return onBoard(row) ? fromUtf8(frontend::rowText(row + 1, board()->language())) : QString();
    }

    // Row row's header, made when first asked for; null off the board.
    QAccessibleInterface* rowHeader(int row) const {
        if (!onBoard(row)) return nullptr;
        cellOnBoard(row, 0);  // a new size drops the old headers with the cells
        // dropCells empties headers_, so this refills it with zeros after a drop and otherwise
        // leaves the headers already made in place.
        if (headers_.size() != static_cast<std::size_t>(dim())) headers_.assign(static_cast<std::size_t>(dim()), 0);
        QAccessible::Id& id = headers_[static_cast<std::size_t>(row)];
        if (!id) id = QAccessible::registerAccessibleInterface(new RowHeaderAccessible(board(), row));
        return QAccessible::accessibleInterface(id);
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return dim(); }
    int rowCount() const override { return dim(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Qt calls this when a table model event is sent through updateAccessibility, so the resets
    // sent by announceBoardChanges and announceAllCells clear the stored parts here.
    void modelChange(QAccessibleTableModelChangeEvent*) override { dropCells(); }

private:
    PaintBox* board() const { return static_cast<PaintBox*>(widget()); }
    int dim() const { return board()->view().dim; }
    bool onBoard(int rowOrColumn) const { return rowOrColumn >= 0 && rowOrColumn < dim(); }

    // The cell at (row, column), made when first asked for; null off the
    // board. A new size drops the cells of the old one.
    QAccessibleInterface* cellOnBoard(int row, int column) const {
        if (!onBoard(row) || !onBoard(column)) return nullptr;
        // The store is laid out for one side: index 57 is row 5, column 7 at side 10 but row 4,
        // column 9 at side 12. Old entries therefore cannot be reused after a change of size.
        if (cellsDim_ != dim()) {
            dropCells();
            cells_.assign(static_cast<std::size_t>(dim() * dim()), 0);
            cellsDim_ = dim();
        }
        // An id of 0 marks a cell not made yet.
        QAccessible::Id& id = cells_[static_cast<std::size_t>(row * dim() + column)];
        if (!id) id = QAccessible::registerAccessibleInterface(new CellAccessible(board(), row, column));
        return QAccessible::accessibleInterface(id);
    }

    // Deletes the interfaces themselves, so a cell or header pointer must not be kept across a
    // size change or a reset. Setting cellsDim_ to 0 makes the next cellOnBoard call lay the store
    // out afresh.
    void dropCells() const {
        for (QAccessible::Id id : cells_)
            if (id) QAccessible::deleteAccessibleInterface(id);
        for (QAccessible::Id id : headers_)
            if (id) QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
        headers_.clear();
        cellsDim_ = 0;
    }

    mutable std::vector<QAccessible::Id> cells_;
    mutable std::vector<QAccessible::Id> headers_;
    mutable int cellsDim_ = 0;
    // Kept apart from cells_ so that dropCells leaves it alone; it lives as long as the table.
    QAccessible::Id offBoard_;
};

// Defined down here because it needs the complete BoardAccessible. The dynamic_cast gives null,
// and so an empty list, if the board's interface is absent or of another class.
QList<QAccessibleInterface*> CellAccessible::rowHeaderCells() const {
    if (!isValid()) return {};
    auto* table = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board_.data()));
    QAccessibleInterface* header = table ? table->rowHeader(row_) : nullptr;
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

// Takes a cell as the view counts it, x first from 1. For no cursor, (0, 0), it asks for row -1,
// column -1, gets the invalid cell and returns null, so callers need no test of their own.
QAccessibleInterface* cellOf(PaintBox* board, QPoint cell) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board);
    if (!table || !table->tableInterface()) return nullptr;
    QAccessibleInterface* c = table->tableInterface()->cellAt(cell.y() - 1, cell.x() - 1);
    return c && c->isValid() ? c : nullptr;
}

void tellFocused(PaintBox* board, QPoint cell) {
    // Without the focus test, a change on the board would draw the reader away from the control
    // the user is on.
    if (cell.isNull() || !board->hasFocus()) return;
    if (QAccessibleInterface* c = cellOf(board, cell)) {
        QAccessibleEvent event(c, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace

QAccessibleInterface* newBoardAccessible(PaintBox* board) { return new BoardAccessible(board); }

// The board must already show after when this is called: the cells take their validity and texts
// from board->view(), not from these arguments.
void announceBoardChanges(PaintBox* board, const BoardView& before, const BoardView& after) {
    if (!QAccessible::isActive()) return;
    if (before.dim != after.dim) {
        // Cells of boards of different sides do not correspond, so one reset replaces the
        // comparison cell by cell.
        QAccessibleTableModelChangeEvent event(board, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    } else {
        for (int y = 1; y <= after.dim; ++y) {
            for (int x = 1; x <= after.dim; ++x) {
                // Moving the cursor from (5, 5) to (6, 5) without laying anything changes no named
                // part, so no name event goes out; the move is told by the focus event below.
                if (namedPart(before.at(x, y)) == namedPart(after.at(x, y))) continue;
                if (QAccessibleInterface* c = cellOf(board, {x, y})) {
                    QAccessibleEvent event(c, QAccessible::NameChanged);
                    QAccessible::updateAccessibility(&event);
                }
            }
        }
    }
    const QPoint cursor = cursorCell(after);
    // A size change has dropped the old cells, so the focus is told again even when the cursor
    // kept its coordinates. This comes last so that it refers to a cell of the new table.
    if (cursor != cursorCell(before) || before.dim != after.dim) tellFocused(board, cursor);
}

// For a changed note or changed fits, which affect the description of the cursor's cell without
// showing in the view. Unlike tellFocused, it does not require the board to have the focus.
void announceCursorDescription(PaintBox* board) {
    if (!QAccessible::isActive()) return;
    if (QAccessibleInterface* c = cellOf(board, cursorCell(board->view()))) {
        QAccessibleEvent event(c, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// Suits a change that touches every text at once, such as the language: the parts store no text,
// so a reader that asks again gets the new wording.
void announceAllCells(PaintBox* board) {
    if (!QAccessible::isActive()) return;
    QAccessibleTableModelChangeEvent event(board, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

// Repeats the focus event without comparing views, where announceBoardChanges would stay silent
// because the cursor has not moved.
void announceCurrentCell(PaintBox* board) {
    if (QAccessible::isActive()) tellFocused(board, cursorCell(board->view()));
}

}  // namespace vullo::ui
