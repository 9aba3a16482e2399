// Dutch, the game's own language and the default: the texts as the game
// has always shown them (with the window's few English words).
#include "frontend/text_table.h"

namespace vullo::frontend {
namespace {

// The lookup takes the first entry whose key matches exactly, so a second entry with the same key
// would never be shown, and the order of the lines matters only to the reader. Dutch is also the
// last table tried: a key missing here reaches the user as the bare key, in any language that
// lacks it too. Places are numbered by argument, not by position, and may repeat: in
// "status.newPuzzleAtLevel" the arguments "4", "8", "3" give level 4, then "8 × 8", then level 3.
// A translation may reorder the places but must keep their numbers.
constexpr TextEntry texts[] = {
    // The status line (status_texts.h).
    {"status.welcome", "welkom bij de Vullo"},
    {"status.sizeChosen", "plaats groene tegel"},
    {"status.ok", "OK"},
    {"status.moveCount", "zet {1} / {2}"},
    {"status.congratulations", "Gefeliciteerd ! Oplossing gevonden."},
    {"status.placeGreen", "zet groene tegel"},
    {"status.stepPause", "pauze zet {1} <spatie> voor volgende zet"},
    {"status.stepPauseTouch", "pauze zet {1} tik op het bord voor volgende zet"},
    {"status.searching", "searching {1} secs."},
    {"status.noSolution", "geen oplossing"},
    {"status.solved", "oplossing gevonden ({1} msecs)"},
    {"status.aborted", "zoekproces afgebroken"},
    {"status.noCoveringWithTiles", "geen oplossing met deze tegels"},
    {"status.noCoveringGreenHere", "geen oplossing met groene tegel hier"},
    {"status.cannotOpenPage", "kan pagina niet openen"},
    {"status.newPuzzle", "nieuwe puzzel"},
    {"status.puzzleCount", "zet {1} / {2} (puzzel {3})"},
    {"status.newPuzzleAtLevel", "nieuwe puzzel op niveau {1}: {2} \u00d7 {2} komt niet tot niveau {3}"},
    {"status.hintOneWay", "hint: hier past maar \u00e9\u00e9n tegel"},
    {"status.hintRegion", "hint: een tegel hier sluit een gebied van {1} cellen af"},
    {"status.hintDryCell", "hint: een tegel hier laat een cel zonder tegel"},
    {"status.hintDeadEnd", "hint: een tegel hier loopt vast"},
    {"status.hintRuledOut", "hint: deze tegel valt af"},
    {"status.wrongTile", "deze tegel hoort er niet bij"},
    {"status.makingPuzzle", "puzzel maken..."},
    // A cell for a screen reader (cell_texts.h).
    {"cell.empty", "leeg"},
    {"cell.emptyDisc", "leeg, groene stip"},
    {"cell.lying", "liggende tegel"},
    {"cell.givenLying", "gegeven liggende tegel"},
    {"cell.standing", "staande tegel"},
    {"cell.givenStanding", "gegeven staande tegel"},
    {"cell.green", "groene tegel"},
    {"cell.column", "kolom {1}"},
    {"cell.row", "rij {1}"},
    {"cell.laid", "gelegd: {1}"},
    {"cell.marked", "gemarkeerd: {1}"},
    {"part.lyingLeft", "linkerdeel van een liggende tegel"},
    {"part.lyingMiddle", "midden"},
    {"part.lyingRight", "rechterdeel"},
    {"part.standingTop", "bovendeel van een staande tegel"},
    {"part.standingMiddle", "midden"},
    {"part.standingBottom", "onderdeel"},
    {"cursor.fits", "tegel past naar {1}"},
    {"cursor.fitsNone", "hier past geen tegel"},
    {"direction.left", "links"},
    {"direction.right", "rechts"},
    {"direction.up", "boven"},
    {"direction.down", "onder"},
    {"unchanged.noRoom", "geen ruimte"},
    {"unchanged.nothingThere", "geen tegel om weg te nemen"},
    // The controls' names and hints (control_texts.h).
    {"control.Image1.name", "logo"},
    {"control.Image1.hint", "opent de website van Vullo"},
    {"control.helpBtn.name", "help"},
    {"control.helpBtn.hint", "opent de uitleg van het spel (F1)"},
    {"control.dimlabel.name", "afmeting"},
    {"control.dimlabel.hint", "bordgrootte: linker muisknop maakt het bord kleiner, rechter muisknop groter"},
    {"control.clearBtn.name", "clear"},
    {"control.clearBtn.hint", "haalt de tegels weg; daarna ook de groene tegel (C)"},
    {"control.solveBtn.name", "solve"},
    {"control.solveBtn.hint", "laat de computer het bord vullen (Enter)"},
    {"control.CheckBox1.name", "stepmode"},
    {"control.CheckBox1.hint", "zoekt tegel voor tegel; spatie legt de volgende (T)"},
    {"control.stopBtn.name", "stop"},
    {"control.stopBtn.hint", "breekt het zoeken af (Esc)"},
    {"control.PaintBox1.name", "bord"},
    {"control.PaintBox1.hint", "sleep vanaf een leeg vak om een tegel te leggen; klik op een tegel om hem weg te nemen"},
    {"control.msgtext.name", ""},
    {"control.msgtext.hint", "statusregel: wat het spel meldt"},
    // The instruction above the board, and what a screen reader calls it.
    {"instruction.text", "bedek gehele bord  met tegels "},
    {"instruction.name", "opdracht"},
    {"status.name", "statusregel"},
    // The page's own controls: the phone's buttons and the language.
    {"page.toolbar", "spelknoppen"},
    {"page.undo", "ongedaan"},
    {"page.undo.name", "ongedaan maken"},
    {"page.undo.hint", "ongedaan maken (Ctrl+Z)"},
    {"page.redo", "opnieuw"},
    {"page.redo.name", "opnieuw"},
    {"page.redo.hint", "opnieuw (Ctrl+Y)"},
    {"page.hint", "hint"},
    {"page.hint.name", "hint"},
    {"page.hint.hint", "hint: de volgende tegel (H)"},
    {"page.discs", "stippen"},
    {"page.discs.name", "stippen"},
    {"page.discs.hint", "stippen aan of uit (M)"},
    {"page.puzzle", "puzzel"},
    {"page.puzzle.name", "puzzel"},
    {"page.puzzle.hint", "nieuwe puzzel (N)"},
    {"page.levels", "puzzelniveau"},
    {"page.level", "niveau {1}"},
    {"language.switch", "English"},
    {"language.switch.hint", "switch to English (L)"},
    // The help page the help button and F1 open, in data/help.
    {"help.page", "help.html"},
};

}  // namespace

// A constexpr object at namespace scope has internal linkage unless an earlier declaration says
// otherwise. This one gives the definition below external linkage, so that the list in
// text_table.cpp can point at it. The shared header does not declare the object, so without this
// line the program would fail to link.
extern const Language dutch;
// Being constexpr, the object is ready before any dynamic initialiser runs, so the default
// language can be used even while other globals are being set up. The span takes its length from
// the array, so a new entry needs no count changed, and it refers to the array without copying it;
// both last as long as the program. The tag is compared exactly: "nl" finds this object, while
// "NL" or "nl-NL" finds none and reaches Dutch only through the fallback in languageOf().
constexpr Language dutch{"nl", "Nederlands", texts};

}  // namespace vullo::frontend
