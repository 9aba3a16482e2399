// The page's side of the game: a thin layer of input and drawing over the
// module (the game, its keys, its view and its search, compiled from the
// same sources as the desktop program). Pointer events, key presses and
// buttons go to the module as they come; what it answers is drawn: the
// board from its view, the status line, the size. This script keeps no
// rule and no state of the game, no key name and no colour; the answers'
// bits, the pointer's kinds and the commands' numbers are the module's
// (vullo_boundary(), web/src/page_boundary.h).
//
// A search runs in slices of about sliceMs, each a task of its own, so that
// between two slices the page handles its input and paints whenever a frame
// is due. Whether a search runs, or waits in a step pause for the space bar
// or a finger on the board, is always read from the module.
// The game in progress is kept in the browser's storage (localStorage),
// after every change the module reports, as the module says: a snapshot
// (the module's state text) and beside it a journal of the changes since,
// to which each change adds its entry; now and then, and when the page is
// left, the snapshot is written anew with a journal of its own. Both are
// read back when the page loads. Storage that is missing, full or refused
// lets play go on; a kept text the module refuses is removed, and the
// part of a journal it refuses is set aside (its key with ".bad"). When another
// tab of the site keeps a game, this tab takes it, as soon as no search
// runs here, so that no tab writes over a game it has not seen.
//
// The address parameter ?search=plain runs the plain loop of the search
// instead of the fast one: the same search without its shortcuts, which
// takes long enough on a large board to watch (and to test) a long search.
import createVullo from './vullo.js';
import { BoardCanvas } from './board_canvas.js';
import { BoardCells } from './board_cells.js';
import { languageAsked, nameThePage } from './page_language.js';
import { NamedPuzzles } from './named_puzzles.js';
import { barInTabOrder, rememberLevel } from './puzzle_bar.js';
import { ScreenFit } from './screen_fit.js';
import { sizeStep, wireTouchButtons } from './touch_play.js';

const sliceMs = 16;
// Where the game in progress is kept: the snapshot and the journal beside it.
const storeKey = 'vullo.game';
const journalKey = 'vullo.game.journal';

const $ = (id) => document.getElementById(id);
// The window fitted to the screen before the module loads.
const fit = new ScreenFit();
// The module, from the code index.html began to compile while it
// downloaded; where that failed (a host that does not serve vullo.wasm as
// application/wasm), from its bytes.
async function instantiate(imports) {
    try {
        return await WebAssembly.instantiate(await window.vulloCompiled, imports);
    } catch {
        const bytes = await (await fetch('vullo.wasm', { credentials: 'same-origin' })).arrayBuffer();
        return (await WebAssembly.instantiate(bytes, imports)).instance;
    }
}
// The browser's storage, opened while the module comes rather than on the
// game's first read of it: its first use waits for the browser to load it.
try {
    localStorage.getItem(storeKey);
} catch {
    // No storage: the game does without it.
}
const vullo = await createVullo(window.vulloCompiled ? {
    instantiateWasm(imports, receive) {
        instantiate(imports).then((instance) => receive(instance));
        return {};
    },
} : {});
// A text the module gives: the named function's C string, read as UTF-8.
const text = (name, ...numbers) => vullo.ccall(name, 'string', numbers.map(() => 'number'), numbers);
// What the module and this script agree on: the bits of its answers, the
// pointer's kinds, the commands' numbers and the touch buttons.
const { answer, named: namedAnswer, pointer, shapes, commands, touchButtons } = JSON.parse(text('vullo_boundary'));
const look = JSON.parse(text('vullo_look'));
const board = new BoardCanvas($('PaintBox1'), look.cellPitch, shapes);
const cells = new BoardCells($('boardCells'), look.bits, (x, y) => text('vullo_cell_text', x, y),
                             (y) => text('vullo_row_text', y), {
                                 cell: (x, y) => text('vullo_cell_description', x, y),
                                 row: (y) => text('vullo_row_cells_text', y),
                             });
// The cells follow the board once the page has given its first answers.
let cellsShown = false;
// The texts of the language the module speaks now, once the page is named in it.
let texts = null;
const plainSearch = new URLSearchParams(location.search).get('search') === 'plain';

const searchPhase = () => vullo._vullo_search_phase();
const searching = () => (searchPhase() & answer.searching) !== 0;

// Draws what an answer of the module says changed, and the board always;
// then keeps a search going that the input started or let go on.
function show(flags) {
    const dim = vullo._vullo_dim();
    if (flags & answer.size) {
        const sizeText = text('vullo_size_text');
        // The phone layout shows the size as its spoken text, between its − and +.
        $('dimlabel').textContent = fit.phone ? sizeText : `${dim} * ${dim}`;
        $('dimlabel').setAttribute('aria-valuenow', dim);
        $('dimlabel').setAttribute('aria-valuetext', sizeText);
        const width = board.resize(dim, fit.boardZoom(dim, $('PaintBox1'), $('boardCells')), fit.phone);
        fit.settle($('PaintBox1'), $('boardCells'), width);
    }
    if (flags & answer.language) nameEverything();
    // Only what changed since the last drawing, unless the canvas was just sized.
    const drawn = vullo._vullo_board_shapes(flags & answer.size ? 1 : 0);
    board.draw(vullo.HEAPF64.subarray(drawn / 8, drawn / 8 + vullo._vullo_board_shape_count() * shapes.size));
    // The cells a screen reader reads: not while a search runs at full speed
    // (the board says it is busy), but at its pauses and its end.
    if (cellsShown && searchPhase() !== answer.searching) showCells();
    // A search at work on the board, as a screen reader learns it.
    const busy = String(searching());
    if ($('boardCells').getAttribute('aria-busy') !== busy) $('boardCells').setAttribute('aria-busy', busy);
    if (flags & answer.status) {
        $('msgtext').textContent = text('vullo_status_text');
        // The cells a hint marks, for a screen reader only.
        const marked = text('vullo_marked_cells_text');
        if (marked) {
            const said = document.createElement('span');
            said.className = 'unseen';
            said.textContent = ' ' + marked;
            $('msgtext').append(said);
        }
    }
    // The cells the free board's hint laid, and why a key changed nothing:
    // for a screen reader only, in a live region of their own.
    say(text(flags & answer.unchanged ? 'vullo_unchanged_text' : 'vullo_laid_cells_text'));
    if (flags & answer.help) openPage(helpPage());
    if (flags & answer.stepMode) $('CheckBox1').checked = !$('CheckBox1').checked;
    named?.follow(flags);
    if (otherTabKept && !searching()) takeOtherTabsGame();
    else if (flags & answer.state) keepGame();
    keepSearching();
    return flags;
}

function showCells() {
    const dim = vullo._vullo_dim();
    const view = vullo._vullo_view();
    cells.show(dim, vullo.HEAPU8.subarray(view, view + dim * dim));
}

// Words for a screen reader beside the status line; said again when they repeat.
function say(words) {
    const region = $('said');
    if (!words) return;
    region.textContent = '';
    requestAnimationFrame(() => { region.textContent = words; });
}

// --- the game in progress, kept ----------------------------------------------------
// The journal as this tab wrote it last, so that an entry is added
// without reading it back.
let journal = '';
function keepGame(whole = false) {
    const kind = vullo._vullo_keep(whole ? 1 : 0);
    let written = false;
    try {
        if (kind === 1) {
            const entry = text('vullo_keep_text');
            localStorage.setItem(journalKey, journal + entry);
            journal += entry;
        } else {
            localStorage.setItem(storeKey, text('vullo_keep_text'));
            // Until then the journal there names the snapshot before: it is left alone.
            journal = text('vullo_keep_journal_text');
            localStorage.setItem(journalKey, journal);
        }
        written = true;
    } catch {
        // No storage, a full one, or one refused (a private window): play goes on.
    } finally {
        vullo._vullo_kept(written ? 1 : 0);
    }
}

// The kept game, given to the module; false when there was none or the
// module refused it (then it is removed).
function restoreGame() {
    let kept = null;
    let keptJournal = null;
    try {
        kept = localStorage.getItem(storeKey);
        keptJournal = localStorage.getItem(journalKey);
    } catch {
        return false;
    }
    if (kept === null) return false;
    if (handTexts([kept, keptJournal ?? ''], (snapshot, journalText) => vullo._vullo_read_kept(...snapshot, ...journalText))) {
        const refused = text('vullo_journal_refused_text');
        if (refused) {
            console.warn(`The kept game's journal is refused from an entry on (${text('vullo_refusal_text')}); the game is taken up to it.`);
            try {
                localStorage.setItem(`${journalKey}.bad`, refused);
            } catch {
                // Nothing to do: the next change writes a snapshot.
            }
        }
        return true;
    }
    console.warn(`The kept game is not read back (${text('vullo_refusal_text')}); a new game begins.`);
    try {
        localStorage.removeItem(storeKey);
        localStorage.removeItem(journalKey);
    } catch {
        // Nothing to do: the next change writes over it.
    }
    return false;
}

// A game another tab kept, not taken yet.
let otherTabKept = false;
window.addEventListener('storage', (e) => {
    if ((e.key !== storeKey && e.key !== journalKey) || e.newValue === null) return;
    otherTabKept = true;
    if (!searching()) takeOtherTabsGame();
});
// A page left behind keeps its game in a snapshot, its journal folded in,
// unless another tab has kept a game since.
window.addEventListener('pagehide', () => {
    const moved = vullo._vullo_shown(0) === 1;
    if (!otherTabKept && !searching() && (moved || vullo._vullo_journal_entries() > 0)) keepGame(true);
});
// A page hidden stops the puzzle's time: the time so far is kept then, as
// a phone may end a hidden page without a pagehide.
document.addEventListener('visibilitychange', () => {
    if (document.visibilityState !== 'hidden') return;
    if (vullo._vullo_shown(0) === 1 && !otherTabKept && !searching()) keepGame();
});
function takeOtherTabsGame() {
    otherTabKept = false;
    if (restoreGame()) show(answer.size | answer.language);
}

// Texts of any length handed to the module: call(...) gets each as its
// UTF-8 in the module's memory and its bytes, [at, bytes], freed after the
// call; 0 when there is no memory for them.
function handTexts(values, call) {
    const held = [];
    try {
        for (const value of values) {
            const bytes = vullo.lengthBytesUTF8(value);
            const at = vullo._malloc(bytes + 1);
            if (!at) return 0;
            held.push([at, bytes]);
            vullo.stringToUTF8(value, at, bytes + 1);
        }
        return call(...held);
    } finally {
        for (const [at] of held) vullo._free(at);
    }
}
const handText = (value, call) => handTexts([value], ([at, bytes]) => call(at, bytes));

// The page's buttons, by the module's numbers of their commands.
const run = (number) => show(vullo._vullo_command(number));
const command = (name) => run(commands[name]);
// Puzzles by name, the day's puzzle and the record (named_puzzles.js).
let named = null;

// Pixels on the board surface, in the window's CSS pixels from its
// top-left corner (the window may be scaled to fit the screen, or the
// board zoomed in the phone layout).
function boardPixel(event) {
    const r = $('PaintBox1').getBoundingClientRect();
    return [Math.floor((event.clientX - r.left) / fit.zoom), Math.floor((event.clientY - r.top) / fit.zoom)];
}
const point = (kind, event) => show(vullo._vullo_pointer(kind, ...(event ? boardPixel(event) : [0, 0])));

function openPage(url) {
    window.open(url, '_blank', 'noopener');
}

// A clicked control keeps no focus, so that the space bar reaches the game.
function makeNoControlActive() {
    if (document.activeElement && document.activeElement !== document.body) document.activeElement.blur();
}
// After a click on a control: one by the mouse leaves no control the focus;
// one by a key (the space bar on the focused control) keeps it there.
function leaveFocusAfterClick(e) {
    if (e.detail !== 0) makeNoControlActive();
}

// Every text of the page in the module's language: the controls' names and
// tooltips from its one table of them, the rest from its table of texts.
function nameEverything() {
    const language = JSON.parse(text('vullo_language_texts'));
    texts = language.texts;
    nameThePage(language, JSON.parse(text('vullo_control_texts')));
    cells.renameAll();
    boardTip = $('boardCells').title;
}
// The help in the module's language (the page named first, if it was not yet).
const helpPage = () => {
    if (!texts) nameEverything();
    return `help/${texts.helpPage}`;
};
$('dimlabel').setAttribute('aria-valuemin', vullo._vullo_smallest_dim());
$('dimlabel').setAttribute('aria-valuemax', vullo._vullo_largest_dim());

// --- the board ---------------------------------------------------------------------
const canvas = $('PaintBox1');
let boardTip = canvas.title;
canvas.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    // The tooltip stays out of the way of play until the pointer comes back.
    canvas.removeAttribute('title');
    // During a search a finger on the board does what the space bar does.
    if (searching() && e.pointerType !== 'mouse') return command('step');
    try {
        canvas.setPointerCapture(e.pointerId);
    } catch {
        // A press that came before the game was ready, handed over after the finger left.
    }
    point(pointer.down, e);
});
canvas.addEventListener('pointermove', (e) => {
    e.stopPropagation();
    point(pointer.move, e);
});
canvas.addEventListener('pointerup', () => point(pointer.up));
canvas.addEventListener('pointercancel', () => point(pointer.up));
canvas.addEventListener('pointerleave', () => {
    canvas.title = boardTip;
    point(pointer.leave);
});
canvas.addEventListener('contextmenu', (e) => e.preventDefault());
// A finger on the board is the game's alone: the browser makes no scroll,
// fling, long press or double tap of it, which would swallow the next tap
// (on undo, say) as the end of that gesture rather than make it a click.
for (const type of ['touchstart', 'touchmove']) canvas.addEventListener(type, (e) => e.preventDefault(), { passive: false });
// A canvas the browser cleared to save memory (a phone's page in the
// background) is drawn whole again, as only changes are drawn otherwise.
canvas.addEventListener('contextrestored', () => show(answer.size));
$('Form1').addEventListener('pointermove', (e) => {
    if (e.target !== canvas) point(pointer.overWindow);
});

// --- the size selector ---------------------------------------------------------------
const dimlabel = $('dimlabel');
const dimframe = $('dimframe');
const frame = (look) => { dimframe.className = look; };
const sizeCommands = { '-1': 'smaller', 0: 'sameSize', 1: 'larger' };
dimlabel.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    // While a search runs the selector does nothing, its frame included.
    if (command(sizeCommands[sizeStep(e)]) & answer.taken) frame('sunken');
});
dimlabel.addEventListener('pointerup', () => {
    if (!searching()) frame('raised');
});
dimlabel.addEventListener('pointerenter', () => frame('raised'));
dimlabel.addEventListener('pointerleave', () => frame('flat'));
dimlabel.addEventListener('contextmenu', (e) => e.preventDefault());

// --- commands --------------------------------------------------------------------------
for (const id of ['dimlabel', 'clearBtn', 'solveBtn', 'stopBtn', 'CheckBox1']) {
    // A click gives these controls no focus; Tab does.
    $(id).addEventListener('mousedown', (e) => e.preventDefault());
}
for (const [id, name] of [['clearBtn', 'clear'], ['solveBtn', 'solve'], ['stopBtn', 'stop']]) {
    $(id).addEventListener('click', (e) => {
        leaveFocusAfterClick(e);
        command(name);
    });
}
$('CheckBox1').addEventListener('click', leaveFocusAfterClick);
$('helpBtn').addEventListener('click', (e) => {
    leaveFocusAfterClick(e);
    openPage(helpPage());
});
// The other language, as the key L.
$('langBtn').addEventListener('mousedown', (e) => e.preventDefault());
$('langBtn').addEventListener('click', (e) => {
    leaveFocusAfterClick(e);
    command('language');
});
// The board taking the focus shows the cursor, where the arrows act.
$('boardCells').addEventListener('focus', () => command('cursor'));
$('Image1').addEventListener('click', () => openPage('help/index.html'));
// The touch buttons: undo, redo, hint, discs and a new puzzle, ignored during a search as their keys are.
wireTouchButtons(touchButtons, commands, run);
// The puzzle bar's level, kept; the bar in the Tab order on the desktop.
rememberLevel(vullo);
barInTabOrder(!fit.phone);

// --- the search's slices ---------------------------------------------------------------
// The next slice as a new task: after the input that arrived meanwhile and,
// when one is due, a frame. (A timer would wait 4 ms a slice after the first
// few; an animation frame would leave the rest of each frame idle.)
const nextSlice = new MessageChannel();
let sliceDue = false;
nextSlice.port1.onmessage = () => {
    sliceDue = false;
    if (searchPhase() === answer.searching) show(vullo._vullo_search_slice(sliceMs, $('CheckBox1').checked ? 1 : 0));
};
// A search that runs and does not wait in a step pause gets its next slice.
function keepSearching() {
    if (sliceDue || searchPhase() !== answer.searching) return;
    sliceDue = true;
    nextSlice.port2.postMessage(null);
}

// --- keys ------------------------------------------------------------------------------
// Every key press goes to the game's key table (the focused size selector
// takes the arrows first); a key the game takes is not the browser's. The
// space bar the game leaves (no search runs) clicks a focused control;
// Enter is always the solve key, never a click.
document.addEventListener('keydown', (e) => {
    const modifiers = (e.ctrlKey ? 1 : 0) | (e.shiftKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.metaKey ? 8 : 0);
    const onSize = document.activeElement === dimlabel ? 1 : 0;
    const flags = show(vullo.ccall('vullo_key', 'number', ['string', 'number', 'number'], [e.key, modifiers, onSize]));
    // Ctrl+C and Ctrl+V go on to the browser's copy and paste.
    const browsers = flags & (namedAnswer.copyName | namedAnswer.pasteName);
    if (((flags & answer.taken) && !browsers) || e.key === 'Enter') e.preventDefault();
});

// Sharp again when the page moves to a screen with another ratio, is
// zoomed or fitted anew to the screen's width; laid out anew when a phone
// turns. A finger's status line asks for taps, not the space bar.
const touchWords = () => vullo._vullo_touch_words(fit.phone ? 1 : 0);
fit.onChange = () => {
    touchWords();
    show(answer.size | (fit.phoneChanged ? answer.status : 0));
};
touchWords();

// Each visit's puzzles their own.
vullo._vullo_seed_puzzles(Math.floor(Math.random() * 2 ** 52));
// A new game speaks the language the page comes in, whose visible words
// the page shows already: naming it (the tooltips and the reader's words)
// waits until the page is idle. A game kept may speak another one.
const kept = restoreGame();
named = new NamedPuzzles({ vullo, text, handText, show, command, answer: { ...answer, ...namedAnswer } });
show(vullo._vullo_open(plainSearch ? 1 : 0) | (kept ? answer.language : 0));
// ?lang=en: the page in that language, kept as L keeps it.
if (languageAsked()) show(vullo.ccall('vullo_language', 'number', ['string'], [languageAsked()]));
// The record, and the puzzle a link names (a step after the game kept).
named.start();
// The input that came before the game was ready (index.html keeps it),
// handed to the game in the order it came, before anything else is done.
for (const [target, event] of window.vulloEarlyInput?.take() ?? []) target.dispatchEvent(event);
// What the first answers do not need waits until the page is idle (the
// first answers drawn), one task after the other: the page named in the
// module's language, if no answer named it yet, and the board's cells for a
// screen reader (then the page is ready), the search's warm-up, and the
// worker that keeps the site for offline play.
const whenIdle = (task) => (window.requestIdleCallback ? requestIdleCallback(task, { timeout: 1000 }) : setTimeout(task, 50));
whenIdle(() => {
    if (!texts) nameEverything();
    cellsShown = true;
    if (searchPhase() !== answer.searching) showCells();
    document.documentElement.dataset.ready = 'true';
    whenIdle(() => {
        vullo._vullo_warm_up();
        whenIdle(() => import('./offline.js').then((offline) => offline.keepForOffline()));
    });
});
