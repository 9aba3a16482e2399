// What a finger does where the window has mouse buttons and keys: the
// size selector's halves, and the touch buttons below the window for the
// keys a phone does not have.

// The size selector's step for a press on it: the mouse's left button
// smaller, its right button larger, any other the same size; a finger or a
// pen, which have one button, smaller on the left half and larger on the
// right half.
export function sizeStep(event) {
    if (event.pointerType === 'mouse') return event.button === 0 ? -1 : event.button === 2 ? 1 : 0;
    const r = event.currentTarget.getBoundingClientRect();
    return event.clientX < r.left + r.width / 2 ? -1 : 1;
}

// The touch buttons and the module's names of their commands, those of
// undo, redo, a hint, the discs and a new puzzle, as their keys do.
const buttons = { undoBtn: 'undo', redoBtn: 'redo', hintBtn: 'hint', discsBtn: 'discs', puzzleBtn: 'puzzle' };

// run(name): hands the command to the game, as its key would. The puzzle
// button's puzzle has the level chosen beside it (in the phone layout;
// elsewhere level 2, as N).
export function wireTouchButtons(run) {
    const levels = Array.from(document.querySelectorAll('#puzzleLevels [data-level]'));
    const level = () => levels.find((b) => b.getAttribute('aria-checked') === 'true').dataset.level;
    const press = (button, action) => {
        // The focus stays where it was, so that the space bar reaches the game.
        button.addEventListener('mousedown', (e) => e.preventDefault());
        button.addEventListener('click', () => {
            button.blur();
            action();
        });
    };
    for (const [id, name] of Object.entries(buttons)) {
        press(document.getElementById(id), () => run(id === 'puzzleBtn' ? `puzzle${level()}` : name));
    }
    for (const button of levels) {
        press(button, () => {
            for (const b of levels) b.setAttribute('aria-checked', String(b === button));
        });
    }
}
