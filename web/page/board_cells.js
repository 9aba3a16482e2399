// The board for assistive technology: a grid of rows of cells over the
// canvas, never drawn, each cell named by the module as the desktop
// window names it ("groene tegel, kolom 5, rij 5"). The cell under the
// keyboard's cursor is the grid's active cell. Each cell is described by
// the part of its tile, the cursor's cell also by where a tile fits from
// it, and each row by its cells in one string, so that it can be read as a
// whole. Only cells whose content changed are named anew; the bits come
// from the module's look.

export class BoardCells {
    // grid: the role="grid" element; bits: the look's bits; cellText(x, y):
    // the module's name of a cell now; rowName(y): a row's; describe: the
    // module's descriptions, cell(x, y) and row(y).
    constructor(grid, bits, cellText, rowName, describe) {
        this.grid = grid;
        this.bits = bits;
        this.cellText = cellText;
        this.rowName = rowName;
        this.describe = describe;
        this.active = -1;
        this.dim = 0;
        this.named = [];  // per cell, the bits its name was made from
        this.cells = [];
        this.rows = [];
    }

    // cells: dim * dim bytes of the game's view, row by row.
    show(dim, cells) {
        if (dim !== this.dim) this.build(dim);
        const { content, disc, cursor } = this.bits;
        let active = -1;
        const rows = new Set();
        const describe = (i) => {
            const said = this.describe.cell(i % dim + 1, Math.floor(i / dim) + 1);
            if (said) this.cells[i].setAttribute('aria-description', said);
            else this.cells[i].removeAttribute('aria-description');
        };
        for (let i = 0; i < dim * dim; ++i) {
            const said = cells[i] & (content | disc);
            if (said !== this.named[i]) {
                this.named[i] = said;
                this.cells[i].textContent = this.cellText(i % dim + 1, Math.floor(i / dim) + 1);
                describe(i);
                rows.add(Math.floor(i / dim));
            }
            if (cells[i] & cursor) active = i;
        }
        // The cursor's cell says where a tile fits from it, which any move may change.
        if (this.active >= 0 && this.active < dim * dim) describe(this.active);
        if (active >= 0) describe(active);
        this.active = active;
        for (const y of rows) this.rows[y].setAttribute('aria-description', this.describe.row(y + 1));
        if (active >= 0) this.grid.setAttribute('aria-activedescendant', this.cells[active].id);
        else this.grid.removeAttribute('aria-activedescendant');
    }

    // Every name and description anew, in another language.
    renameAll() {
        this.named.fill(-1);
        this.rows.forEach((row, y) => row.setAttribute('aria-label', this.rowName(y + 1)));
    }

    build(dim) {
        this.dim = dim;
        this.active = -1;
        this.named = new Array(dim * dim).fill(-1);
        this.cells = [];
        const rows = [];
        for (let y = 1; y <= dim; ++y) {
            const row = document.createElement('div');
            row.setAttribute('role', 'row');
            row.setAttribute('aria-label', this.rowName(y));
            for (let x = 1; x <= dim; ++x) {
                const cell = document.createElement('div');
                cell.setAttribute('role', 'gridcell');
                cell.id = `cell-${x}-${y}`;
                row.append(cell);
                this.cells.push(cell);
            }
            rows.push(row);
        }
        this.rows = rows;
        this.grid.replaceChildren(...rows);
    }
}
