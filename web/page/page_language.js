// The page's words in the language the module speaks: every control's name
// and tooltip, the instruction, the status line's name, the phone's buttons
// and the language control, from the module's one table of texts
// (frontend/text_table.h); the page holds no word of its own. The key L,
// the language control and ?lang= in the address choose the language; the
// module keeps the choice with the game.

// Sets every text of the page from the module's JSON: `language` is
// {tag, texts} (vullo_language_texts), `controls` the controls' {name,
// hint} by id (vullo_control_texts).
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
    $('Label2').textContent = t['instruction.text'];
    $('msgtext').setAttribute('aria-label', t['status.name']);
    $('touchBar').setAttribute('aria-label', t['page.toolbar']);
    for (const [id, key] of [['undoBtn', 'page.undo'], ['redoBtn', 'page.redo'], ['hintBtn', 'page.hint'],
                             ['discsBtn', 'page.discs'], ['puzzleBtn', 'page.puzzle']]) {
        $(id).textContent = t[key];
        $(id).setAttribute('aria-label', t[`${key}.name`]);
        $(id).title = t[`${key}.hint`];
    }
    $('puzzleBar').setAttribute('aria-label', t['page.puzzleBar']);
    for (const [id, key] of [['shareBtn', 'page.share'], ['dailyBtn', 'page.daily'], ['statsBtn', 'page.stats']]) {
        $(id).textContent = t[key];
        $(id).setAttribute('aria-label', t[`${key}.name`]);
        $(id).title = t[`${key}.hint`];
    }
    $('recordClose').textContent = t['record.close'];
    $('resultShare').textContent = t['card.share'];
    $('resultClose').textContent = t['card.close'];
    $('resultCard').setAttribute('aria-label', t['card.name']);
    $('puzzleLevels').setAttribute('aria-label', t['page.levels']);
    for (const b of document.querySelectorAll('#puzzleLevels [data-level]')) {
        b.textContent = t['page.level'].replace('{1}', b.dataset.level);
    }
    $('langBtn').textContent = t['language.switch'];
    $('langBtn').title = t['language.switch.hint'];
    $('langBtn').lang = t['language.switch.tag'];
}

// The language the address asks for (?lang=en), or null.
export function languageAsked() {
    return new URLSearchParams(location.search).get('lang');
}
