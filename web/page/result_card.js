// The day's result card: once the puzzle of the day is finished, a dialog
// with the date, the size and level, the time, the hints and the streak,
// the week's dailies as squares, and the countdown to the next day's
// puzzle. Nothing on it tells where a tile lies. Share passes it on with
// the puzzle's link: the phone's share sheet where there is one, else the
// clipboard.

// text(name, ...) reads a C string of the module; shareText() gives what
// share passes on.
export class ResultCard {
    constructor({ text, shareText }) {
        this.text = text;
        this.shareText = shareText;
        this.view = document.getElementById('resultCard');
        this.timer = 0;
        document.getElementById('resultShare').addEventListener('click', () => this.share());
        document.getElementById('resultClose').addEventListener('click', () => this.view.close());
        this.view.addEventListener('close', () => clearInterval(this.timer));
    }

    show() {
        if (!this.fill()) return;
        if (!this.view.open) this.view.show();
        clearInterval(this.timer);
        this.timer = setInterval(() => {
            document.getElementById('resultCountdown').textContent = this.text('vullo_countdown_text');
        }, 1000);
    }

    // The card's texts anew (a change of language); false before a daily is finished.
    fill() {
        const card = JSON.parse(this.text('vullo_result_card'));
        if (!card.title) return false;
        const $ = (id) => document.getElementById(id);
        $('resultTitle').textContent = card.title;
        $('resultLines').replaceChildren(...card.lines.map((line) => {
            const item = document.createElement('li');
            item.textContent = line;
            return item;
        }));
        $('resultWeek').setAttribute('aria-label', card.words);
        $('resultWeek').replaceChildren(...card.week.map((outcome) => {
            const square = document.createElement('span');
            square.className = outcome;
            return square;
        }));
        $('resultCountdown').textContent = card.countdown;
        return true;
    }

    async share() {
        const shared = this.shareText();
        if (!shared) return;
        if (navigator.share && matchMedia('(pointer: coarse)').matches) {
            try {
                await navigator.share({ text: shared });
                return;
            } catch {
                // Refused or cancelled: the clipboard instead.
            }
        }
        try {
            await navigator.clipboard.writeText(shared);
        } catch {
            // No clipboard here.
        }
    }
}
