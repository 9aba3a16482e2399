// The page's words in the language the module speaks: every control's name
// and tooltip, the instruction, the status line's name, the phone's buttons
// and the language control, from the module's one table of texts
// (frontend/texts.def); the page holds no word of its own. The key L,
// the language control and ?lang= in the address choose the language; the
// module keeps the choice with the game.

// Sets every text of the page from the module's JSON (vullo_language_texts,
// vullo_control_texts): index.html's, which names the page before any file
// has come when the language key is pressed early.
export const nameThePage = (language, controls) => window.vulloNameThePage(language, controls);

// The language the address asks for (?lang=en), or null.
export function languageAsked() {
    return new URLSearchParams(location.search).get('lang');
}
