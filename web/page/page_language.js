// The page's words in the language the module speaks: every control's name
// and tooltip, the instruction, the status line's name, the phone's buttons
// and the language control, from the module's one table of texts
// (frontend/texts.def); the page holds no word of its own. The key L,
// the language control and ?lang= in the address choose the language; the
// module keeps the choice with the game.

// Sets every text of the page from the module's JSON: `language` is
// {tag, texts, buttons} (vullo_language_texts: the texts by their ids, the
// page's own buttons' {text, name, hint} by element id), `controls` the
// controls' {name, hint} by id (vullo_control_texts).
export function nameThePage(language, controls) {
    const $ = (id) => document.getElementById(id);
    const t = language.texts;
    document.documentElement.lang = language.tag;
    for (const [id, { name, hint }] of Object.entries(controls)) {
        // The board's name and hint belong to its cells' grid too; the canvas shows the tooltip.
        for (const el of id === 'PaintBox1' ? [$(id), $('boardCells')] : [$(id), $(id).closest('label')]) {
            if (!el) continue;
            el.title = hint;
            if (name && el.getAttribute('aria-label')) el.setAttribute('aria-label', name);
        }
    }
    $('Label2').textContent = t.instructionText;
    $('msgtext').setAttribute('aria-label', t.statusName);
    $('touchBar').setAttribute('aria-label', t.pageToolbar);
    $('puzzleBar').setAttribute('aria-label', t.pagePuzzleBar);
    // The page's own buttons: the phone's, the puzzle bar's and the language control.
    for (const [id, { text, name, hint }] of Object.entries(language.buttons)) {
        $(id).textContent = text;
        if (name) $(id).setAttribute('aria-label', name);
        $(id).title = hint;
    }
    $('recordClose').textContent = t.recordClose;
    $('resultShare').textContent = t.cardShare;
    $('resultClose').textContent = t.cardClose;
    $('resultCard').setAttribute('aria-label', t.cardName);
    $('puzzleLevels').setAttribute('aria-label', t.pageLevels);
    for (const b of document.querySelectorAll('#puzzleLevels [data-level]')) {
        b.textContent = t.pageLevel.replace('{1}', b.dataset.level);
    }
    $('langBtn').lang = t.languageSwitchTag;
}

// The language the address asks for (?lang=en), or null.
export function languageAsked() {
    return new URLSearchParams(location.search).get('lang');
}
