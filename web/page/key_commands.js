// The keys of the desktop window, as commands for the game. While a search
// runs only the space bar and Escape do anything (see page.js).

const arrows = { ArrowRight: 0, ArrowUp: 1, ArrowLeft: 2, ArrowDown: 3 };

// The command for a key press, or null when the key is not the game's:
// { name, direction? } with name one of moveCursor, layFromCursor,
// liftAtCursor, greenAtCursor, hint, toggleDiscs, smaller, larger, undo,
// redo, help.
export function keyCommand(event) {
    const { key, shiftKey: shift, ctrlKey: ctrl, altKey: alt, metaKey: meta } = event;
    if (alt || meta) return null;
    const plain = !shift && !ctrl;
    if (key in arrows && !ctrl) {
        return { name: shift ? 'layFromCursor' : 'moveCursor', direction: arrows[key] };
    }
    const lower = key.length === 1 ? key.toLowerCase() : key;
    if (ctrl && !shift && lower === 'z') return { name: 'undo' };
    if (ctrl && !shift && lower === 'y') return { name: 'redo' };
    if (ctrl && shift && lower === 'z') return { name: 'redo' };
    // Shift may be needed to type + or G; it changes nothing here.
    if (ctrl) return null;
    switch (lower) {
        case 'Delete':
        case 'Backspace': return { name: 'liftAtCursor' };
        case 'g': return { name: 'greenAtCursor' };
        case 'h': return { name: 'hint' };
        case 'm': return { name: 'toggleDiscs' };
        case 'PageUp':
        case '-': return { name: 'smaller' };
        case 'PageDown':
        case '+': return { name: 'larger' };
        case 'F1': return plain || shift ? { name: 'help' } : null;
        default: return null;
    }
}
