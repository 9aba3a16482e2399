// The board for assistive technology: a grid of rows of cells over the
// canvas, never drawn, each cell named by the module as the desktop
// window names it ("groene tegel, kolom 5, rij 5"). The cell under the
// keyboard's cursor is the grid's active cell. Only cells whose content
// changed are named anew; the bits come from the module's look.

export class BoardCells {
    // grid: the role="grid" element; bits: the look's bits; cellText(x, y):
    // the module's name of a cell now; rowName(y): a row's.
    constructor(grid, bits, cellText, rowName) {
        this.grid = grid;
        this.bits = bits;
        this.cellText = cellText;
        this.rowName = rowName;
        this.dim = 0;
        this.named = [];  // per cell, the bits its name was made from
        this.cells = [];
    }

    // cells: dim * dim bytes of the game's view, row by row.
    show(dim, cells) {
        if (dim !== this.dim) this.build(dim);
        const { content, disc, cursor } = this.bits;
        let active = null;
        for (let i = 0; i < dim * dim; ++i) {
            const said = cells[i] & (content | disc);
            if (said !== this.named[i]) {
                this.named[i] = said;
                this.cells[i].textContent = this.cellText(i % dim + 1, Math.floor(i / dim) + 1);
            }
            if (cells[i] & cursor) active = this.cells[i].id;
        }
        if (active) this.grid.setAttribute('aria-activedescendant', active);
        else this.grid.removeAttribute('aria-activedescendant');
    }

    build(dim) {
        this.dim = dim;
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
        this.grid.replaceChildren(...rows);
    }
}
