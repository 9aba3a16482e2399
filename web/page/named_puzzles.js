// Puzzles by name and the record, on the page: a link ".../#puzzel=NAME"
// opens that puzzle (as one step of the game, which undo takes back); the
// share control copies that link, or hands it to the phone's share sheet
// where the browser has one; Ctrl+C and Ctrl+V copy and open a name; the
// day control (and D) opens the puzzle of the day; the stats control (and
// S) shows the record, which is kept in the browser's storage beside the
// game. Another tab keeps its solves in the same storage: the record is
// merged with what is kept before each write and whenever another tab
// writes it, so that no tab loses another's solves. A record the module
// refuses is set aside with one line (the latest as vullo.record.bad, the
// ones before as .bad.1 to .bad.9), and play goes on. A puzzle's time runs
// only while the page is shown.


const recordKey = 'vullo.record';
const asideKept = 10;
const asideKey = (age) => `${recordKey}.bad${age ? `.${age}` : ''}`;

// page: the module (vullo), its texts (text(name) reads a C string the
// named function gives), handText(value, call) (hands it a text), show(flags)
// (draws what an answer says), command(name) (a page command, shown) and
// the bits of its answers (answer, web/src/page_boundary.h).
export class NamedPuzzles {
    constructor({ vullo, text, handText, show, command, answer }) {
        this.vullo = vullo;
        this.text = text;
        this.handText = handText;
        this.show = show;
        this.command = command;
        this.answer = answer;
        this.view = document.getElementById('recordView');
        // The result card and the record's pictures are fetched when first
        // shown: the first load carries only what the start needs.
        this.cardView = document.getElementById('resultCard');
    }

    // The record kept before; then the page's visibility, the link's puzzle
    // and the controls.
    start() {
        this.restoreRecord();
        window.addEventListener('storage', (e) => {
            if (e.key !== recordKey || e.newValue === null) return;
            this.mergeRecord(e.newValue);
            if (this.view.open) this.showRecord();
        });
        const shown = () => this.vullo._vullo_shown(document.visibilityState === 'visible' ? 1 : 0);
        document.addEventListener('visibilitychange', shown);
        shown();
        this.openLinked();
        window.addEventListener('hashchange', () => this.openLinked());
        const press = (id, action) => {
            const button = document.getElementById(id);
            button.addEventListener('mousedown', (e) => e.preventDefault());
            button.addEventListener('click', () => {
                button.blur();
                action();
            });
        };
        press('shareBtn', () => this.share());
        press('dailyBtn', () => this.command('daily'));
        press('statsBtn', () => this.command('record'));
        document.getElementById('recordClose').addEventListener('click', () => this.view.close());
        // Ctrl+C and Ctrl+V are the game's keys, left to the browser so
        // that its copy and paste reach the clipboard without asking.
        document.addEventListener('copy', (e) => {
            if (!this.copyAsked) return;
            this.copyAsked = false;
            const name = this.text('vullo_copy_name');
            if (name) e.clipboardData.setData('text/plain', name);
            e.preventDefault();
            this.show(this.answer.status);
        });
        document.addEventListener('paste', (e) => {
            if (!this.pasteAsked) return;
            this.pasteAsked = false;
            e.preventDefault();
            this.open(e.clipboardData.getData('text/plain'));
        });
        this.showBar();
    }

    // What an answer asks of the page beside the board.
    follow(flags) {
        const a = this.answer;
        if (flags & a.recordChanged) this.keepRecord();
        if (flags & a.record) this.showRecord();
        if (flags & a.dailySolved) this.withCard((card) => card.show());
        if (flags & a.language) {
            if (this.cardView.open) this.withCard((card) => card.fill());
            if (this.view.open) this.showRecord();
        }
        if (flags & a.copyName) this.copyAsked = true;
        if (flags & a.pasteName) this.pasteAsked = true;
        this.showBar();
    }

    open(name) {
        this.show(this.handText(name, (at, bytes) => this.vullo._vullo_open_named(at, bytes)));
    }

    // The puzzle the address's "#puzzel=NAME" names, then the address
    // without it, so that a reload keeps the game as it is.
    openLinked() {
        const match = /^#puzzel=(.*)$/.exec(location.hash);
        if (!match) return;
        let text = match[1];
        try {
            text = decodeURIComponent(text);
        } catch {
            // Left as it came: the module says why it names no puzzle.
        }
        history.replaceState(null, '', location.pathname + location.search);
        this.open(text);
    }

    link(name) {
        return `${location.origin}${location.pathname}${location.search}#puzzel=${name}`;
    }

    // What share passes on: the day's result with the link once the daily
    // in play is finished, else the link alone.
    shareText() {
        return this.vullo.ccall('vullo_share_text', 'string', ['string'], [this.link('')]);
    }

    async share() {
        const name = this.text('vullo_copy_name');
        this.show(this.answer.status);
        if (!name) return;
        const url = this.shareText();
        if (navigator.share && matchMedia('(pointer: coarse)').matches) {
            try {
                await navigator.share(url.includes('\n') ? { text: url } : { title: `Vullo ${name}`, url });
                return;
            } catch {
                // Refused or cancelled: the clipboard instead.
            }
        }
        try {
            await navigator.clipboard.writeText(url);
        } catch {
            // No clipboard here: the link stays in the status line's name.
        }
    }

    // The bar of these controls shows while a puzzle is in play (and always
    // below the desktop window on a touch screen): the window above stays
    // as it was.
    // The puzzle in play is named for a screen reader too, whatever the
    // status line says now.
    showBar() {
        const name = this.text('vullo_puzzle_name');
        document.documentElement.classList.toggle('inPuzzle', name !== '');
        const form = document.getElementById('Form1');
        if (name) form.setAttribute('aria-description', this.text('vullo_puzzle_words'));
        else form.removeAttribute('aria-description');
    }

    // The record's view, its texts and pictures drawn before it opens. The
    // pictures' script comes when the view is first shown (the first load
    // carries only what the start needs); one that did not come (offline
    // before the site was kept) is asked for again the next time, the view
    // opening without its pictures meanwhile.
    showRecord() {
        this.recordPictures ??= import('./record_view.js').catch(() => {
            this.recordPictures = null;
            return null;
        });
        this.recordPictures.then((pictures) => {
            const [title, ...lines] = this.text('vullo_record_view').trimEnd().split('\n');
            document.getElementById('recordTitle').textContent = title;
            const list = document.getElementById('recordLines');
            list.replaceChildren(...lines.map((line) => {
                const item = document.createElement('li');
                item.textContent = line;
                return item;
            }));
            pictures?.showRecordPictures(this.text, (day) => {
                this.show(this.vullo._vullo_open_day(day));
            });
            if (!this.view.open) this.view.show();
        });
    }

    // The result card, made once its script has come; what is asked of it
    // is done in order.
    withCard(use) {
        this.cardMade ??= import('./result_card.js').then(
            ({ ResultCard }) => new ResultCard({ text: this.text, shareText: () => this.shareText() }));
        this.cardMade = this.cardMade.then((card) => {
            use(card);
            return card;
        }).catch(() => { this.cardMade = null; });
    }

    // What is kept now, merged in, then the union written.
    keepRecord() {
        try {
            const kept = localStorage.getItem(recordKey);
            if (kept !== null) this.mergeRecord(kept);
            localStorage.setItem(recordKey, this.text('vullo_record_text'));
        } catch {
            // No storage, a full one, or one refused: play goes on.
        }
        if (this.view.open) this.showRecord();
    }

    restoreRecord() {
        let text = null;
        try {
            text = localStorage.getItem(recordKey);
        } catch {
            return;
        }
        if (text === null) return;
        if (this.handText(text, (at, bytes) => this.vullo._vullo_read_record(at, bytes))) return;
        this.setAside(text);
    }

    mergeRecord(text) {
        if (!this.handText(text, (at, bytes) => this.vullo._vullo_merge_record(at, bytes))) this.setAside(text);
    }

    // A refused record, kept for a person to look at; the ones before it
    // one age older, the oldest dropped.
    setAside(text) {
        console.warn(`The kept record is set aside (${this.text('vullo_refusal_text')}); a new record begins.`);
        try {
            for (let age = asideKept - 2; age >= 0; --age) {
                const older = localStorage.getItem(asideKey(age));
                if (older !== null) localStorage.setItem(asideKey(age + 1), older);
            }
            localStorage.setItem(asideKey(0), text);
            localStorage.removeItem(recordKey);
        } catch {
            // Nothing to do: the next finished puzzle writes over it.
        }
    }
}
