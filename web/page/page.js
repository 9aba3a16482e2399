// The page's side of the game: turns pointer events and keys into calls of
// the game's module and draws what it says changed. Every rule lives in
// the module (the core and the game layer, compiled from the same sources
// as the desktop program); this script keeps no state of the game.
//
// A search runs in slices of about sliceMs, each a task of its own, so that
// between two slices the page handles its input and paints whenever a frame
// is due; a step pause waits for the space bar's key event, or a finger on
// the board.
// The address parameter ?search=plain runs the plain loop of the search
// instead of the fast one: the same search without its shortcuts, which
// takes long enough on a large board to watch (and to test) a long search.
import { BoardCanvas } from './board_canvas.js';
import { keyCommand } from './key_commands.js';
import { ScreenFit } from './screen_fit.js';
import { sizeStep, wireTouchButtons } from './touch_play.js';

const sliceMs = 16;
const flag = { status: 1, size: 2, searching: 4, stepWaiting: 8 };

const $ = (id) => document.getElementById(id);
// The window fitted to the screen before the module loads.
const fit = new ScreenFit();
const vullo = await createVullo();
const board = new BoardCanvas($('PaintBox1'));
const plainSearch = new URLSearchParams(location.search).get('search') === 'plain';
let searchFlags = 0;

function show(flags) {
    if (flags & flag.size) {
        const dim = vullo._vullo_dim();
        $('dimlabel').textContent = `${dim} * ${dim}`;
        board.resize(dim, fit.scale);
    }
    const dim = vullo._vullo_dim();
    const cells = vullo._vullo_view();
    board.draw(dim, vullo.HEAPU8.subarray(cells, cells + dim * dim));
    if (flags & flag.status) $('msgtext').textContent = vullo.UTF8ToString(vullo._vullo_status_text());
    searchFlags = flags & (flag.searching | flag.stepWaiting);
}

const busy = () => (searchFlags & flag.searching) !== 0;

// A redraw the page makes of its own accord, not an answer of the module:
// the search's state stays as the module last said.
const redraw = (flags) => show(flags | searchFlags);

// Pixels on the board surface, in the window's CSS pixels from its
// top-left corner (the window may be scaled to fit the screen).
function boardPixel(event) {
    const r = $('PaintBox1').getBoundingClientRect();
    return [Math.floor((event.clientX - r.left) / fit.scale), Math.floor((event.clientY - r.top) / fit.scale)];
}

function openPage(url) {
    window.open(url, '_blank', 'noopener');
}

// A clicked control keeps no focus, so that the space bar reaches the game.
function makeNoControlActive() {
    if (document.activeElement && document.activeElement !== document.body) document.activeElement.blur();
}

// --- the board ---------------------------------------------------------------------
const canvas = $('PaintBox1');
canvas.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    // During a search a finger on the board does what the space bar does.
    if (busy() && e.pointerType !== 'mouse') return stepOn();
    canvas.setPointerCapture(e.pointerId);
    show(vullo._vullo_pointer_down(...boardPixel(e)));
});
canvas.addEventListener('pointermove', (e) => {
    e.stopPropagation();
    show(vullo._vullo_pointer_move(...boardPixel(e)));
});
canvas.addEventListener('pointerup', () => show(vullo._vullo_pointer_up()));
canvas.addEventListener('pointercancel', () => show(vullo._vullo_pointer_up()));
canvas.addEventListener('pointerleave', () => show(vullo._vullo_pointer_leave()));
canvas.addEventListener('contextmenu', (e) => e.preventDefault());
$('Form1').addEventListener('pointermove', (e) => {
    if (e.target !== canvas) show(vullo._vullo_pointer_over_window());
});

// --- the size selector ---------------------------------------------------------------
const dimlabel = $('dimlabel');
const dimframe = $('dimframe');
const frame = (look) => { dimframe.className = look; };
dimlabel.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    if (busy()) return;
    frame('sunken');
    show(vullo._vullo_select_size(sizeStep(e)));
});
dimlabel.addEventListener('pointerup', () => {
    if (!busy()) frame('raised');
});
dimlabel.addEventListener('pointerenter', () => frame('raised'));
dimlabel.addEventListener('pointerleave', () => frame('flat'));
dimlabel.addEventListener('contextmenu', (e) => e.preventDefault());

// --- commands --------------------------------------------------------------------------
for (const id of ['clearBtn', 'solveBtn', 'stopBtn', 'CheckBox1']) {
    // Clicks only: these controls never take the focus.
    $(id).addEventListener('mousedown', (e) => e.preventDefault());
}
$('clearBtn').addEventListener('click', () => {
    makeNoControlActive();
    show(vullo._vullo_clear());
});
$('solveBtn').addEventListener('click', () => {
    makeNoControlActive();
    if (busy()) return;
    show(vullo._vullo_solve_begin(plainSearch ? 1 : 0));
    runSlice();
});
$('stopBtn').addEventListener('click', () => {
    makeNoControlActive();
    show(vullo._vullo_solve_stop());
});
$('CheckBox1').addEventListener('click', makeNoControlActive);
$('helpBtn').addEventListener('click', () => {
    makeNoControlActive();
    openPage('help/help.html');
});
$('Image1').addEventListener('click', () => openPage('help/index.html'));

// The next slice as a new task: after the input that arrived meanwhile and,
// when one is due, a frame. (A timer would wait 4 ms a slice after the first
// few; an animation frame would leave the rest of each frame idle.)
const nextSlice = new MessageChannel();
nextSlice.port1.onmessage = () => runSlice();

function runSlice() {
    if (!busy()) return;
    show(vullo._vullo_solve_slice(sliceMs, $('CheckBox1').checked ? 1 : 0));
    // A step pause waits for the space bar, which starts the next slice.
    if (busy() && !(searchFlags & flag.stepWaiting)) nextSlice.port2.postMessage(null);
}

// The space bar during a search (or a finger on the board): goes on from a
// step pause.
function stepOn() {
    const waiting = searchFlags & flag.stepWaiting;
    show(vullo._vullo_solve_step());
    if (waiting && busy()) runSlice();
}

// --- keys ------------------------------------------------------------------------------
const commands = {
    moveCursor: (c) => vullo._vullo_move_cursor(c.direction),
    layFromCursor: (c) => vullo._vullo_lay_from_cursor(c.direction),
    liftAtCursor: () => vullo._vullo_lift_at_cursor(),
    greenAtCursor: () => vullo._vullo_green_at_cursor(),
    hint: () => vullo._vullo_hint(),
    toggleDiscs: () => vullo._vullo_toggle_discs(),
    smaller: () => vullo._vullo_select_size(-1),
    larger: () => vullo._vullo_select_size(1),
    undo: () => vullo._vullo_undo(),
    redo: () => vullo._vullo_redo(),
};
document.addEventListener('keydown', (e) => {
    if (busy()) {
        if (e.key === ' ') {
            e.preventDefault();
            stepOn();
        } else if (e.key === 'Escape') {
            e.preventDefault();
            show(vullo._vullo_solve_stop());
        }
        return;
    }
    const command = keyCommand(e);
    if (!command) return;
    e.preventDefault();
    if (command.name === 'help') openPage('help/help.html');
    else show(commands[command.name](command));
});
// The touch buttons: undo, redo, hint and discs, ignored during a search as their keys are.
wireTouchButtons((name) => {
    if (!busy()) show(commands[name]());
});

// Sharp again when the page moves to a screen with another ratio, is
// zoomed or fitted anew to the screen's width.
fit.onChange = () => redraw(flag.size);

show(vullo._vullo_open());
// Once the page has been painted: a task posted from the frame's own
// callback runs after that frame.
requestAnimationFrame(() => setTimeout(() => vullo._vullo_warm_up(), 0));
// Kept for offline play, out of the way of the start.
import('./offline.js').then((offline) => offline.keepForOffline());

// For tests and players' tools: the exact search on a fresh board, as vullo-solve runs it.
window.vulloPage = {
    solveCount(dim, x = 0, y = 0) {
        const tiles = vullo._vullo_solve_count(dim, x, y);
        return { result: vullo._vullo_count_result(), tiles };
    },
    searching: busy,
};
document.documentElement.dataset.ready = 'true';
