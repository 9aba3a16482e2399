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

// buttons: the module's touch buttons by element id, each with the number
// of its command (undo, redo, a hint, the discs and a new puzzle, as their
// keys do; their texts come with the language's). commands: the
// module's numbers of the page's commands by name.
// run(number): hands the command to the game, as its key would. The puzzle
// button's puzzle has the level chosen beside it (in the phone layout;
// elsewhere level 2, as N).
export function wireTouchButtons(buttons, commands, run) {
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
    for (const [id, { command }] of Object.entries(buttons)) {
        const button = document.getElementById(id);
        press(button, () => run(id === 'puzzleBtn' ? commands[`puzzle${level()}`] : command));
    }
    for (const button of levels) {
        press(button, () => {
            for (const b of levels) b.setAttribute('aria-checked', String(b === button));
        });
    }
}
