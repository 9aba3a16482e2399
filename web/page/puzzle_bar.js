// The puzzle bar below the window, on the desktop as on a phone: the keys'
// buttons (undo, redo, a hint, the discs, a new puzzle at the level chosen)
// and the puzzles' (share, the day's puzzle, the record). The level chosen
// is the one N asks for too, and is kept in the browser's storage.

const levelKey = 'vullo.level';

// vullo: the module. Reads the level kept (a damaged one is the module's
// default) and keeps every choice.
export function rememberLevel(vullo) {
    const levels = Array.from(document.querySelectorAll('#puzzleLevels [data-level]'));
    const check = (level) => {
        for (const b of levels) b.setAttribute('aria-checked', String(Number(b.dataset.level) === level));
    };
    let kept = null;
    try {
        kept = localStorage.getItem(levelKey);
    } catch {
        // No storage: the level of this visit only.
    }
    const asked = Number.parseInt(kept ?? '', 10);
    check(vullo._vullo_choose_level(Number.isNaN(asked) ? 2 : asked));
    for (const button of levels) {
        button.addEventListener('click', () => {
            const level = vullo._vullo_choose_level(Number(button.dataset.level));
            check(level);
            try {
                localStorage.setItem(levelKey, String(level));
            } catch {
                // No storage, a full one, or one refused: the choice holds for this visit.
            }
        });
    }
}

// The bar's buttons in the Tab order after the window's controls, where a
// keyboard is the main input; a phone's stay out of it, as they were.
export function barInTabOrder(desktop) {
    for (const b of document.querySelectorAll('#touchBar button, #puzzleBar button')) {
        b.tabIndex = desktop ? 0 : -1;
    }
}
