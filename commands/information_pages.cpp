/*
 * Builds each information page as one nested value, with its texts already in the language shown.
 * QT_TRANSLATE_NOOP leaves the German literal as it is and marks it for Qt's extraction tool; the
 * `translate` callback then looks that literal up, and its result goes into the page. Small
 * helpers make the formula runs: words pass through `translate` first, while symbols go in as
 * written. Nothing is kept between calls, so after a change of language or arrangement a page has
 * to be built again.
 */
#include "commands/information_pages.h"

#include "instruments/texts.h"

namespace orbivast {

namespace {

using Kind = FormulaRun::Kind;

// Takes a text that has already been translated; the caller does the lookup, since the macro needs
// the literal itself at the place where it is marked.
FormulaRun Words(std::string text) { return {Kind::Words, std::move(text), {}, 0}; }
// Symbols such as "H(t) = " read the same in each language and so bypass `translate`.
FormulaRun Math(const char* text) { return {Kind::Math, text, {}, 0}; }
// Belongs directly after the run it is attached to, with no Space between: r, then H lowered, then
// "(t) = " make up one symbol.
FormulaRun Subscript(const char* text) { return {Kind::Subscript, text, {}, 0}; }
FormulaRun Fraction(const char* numerator, const char* denominator) {
    // The numerator goes into `text`, so code that reads `text` alone would show just the upper
    // half: 2 without 3 · t.
    return {Kind::Fraction, numerator, denominator, 0};
}
// Carries its width in `ems` and no text. The width grows with the type size: 1.5 ems at a type
// size of 20 pixels are 30 pixels.
FormulaRun Space(double ems) { return {Kind::Space, {}, {}, ems}; }

// Where the universe's box and the dark energy's slider stand in each
// arrangement: below the white frame as designed, in the column beside it on
// a laptop, and further down, below the strip and the buttons, on a tablet
// or a phone.
const char* UniverseControlsPoint(ArrangementKind arrangement) {
    // Returns the German text untranslated; DarkEnergyPageText passes it through `translate` like
    // its other points. The three texts differ in where the controls stand and share the closing
    // sentence about the click on the strip, so an edit to that sentence belongs in all three.
    switch (arrangement) {
    case ArrangementKind::SideColumn:
        // The adjacent literals join into one string, and that whole string is the lookup key.
        // Changing a letter or a space in it, even at a seam between two pieces, makes it a new
        // text to translate.
        return QT_TRANSLATE_NOOP("InformationPages",
                                 "Rechts neben dem Rahmen wählst du das Universum und mit dem Schieberegler den "
                                 "Anteil der dunklen Energie. Ein Klick auf den Streifen setzt die Galaxie.");
    case ArrangementKind::Stacked:
        return QT_TRANSLATE_NOOP("InformationPages",
                                 "Weiter unten, unter dem Streifen und den Knöpfen, wählst du das Universum und mit "
                                 "dem Schieberegler den Anteil der dunklen Energie. Ein Klick auf den Streifen "
                                 "setzt die Galaxie.");
    case ArrangementKind::Designed:
        // Leaves the switch for the return below it, which thus serves the designed arrangement
        // and also a value outside the enumeration. Without a default label, a compiler can still
        // warn when a new arrangement has no case.
        break;
    }
    return QT_TRANSLATE_NOOP("InformationPages",
                             "Unter dem Rahmen wählst du das Universum und mit dem Schieberegler den Anteil der "
                             "dunklen Energie. Ein Klick auf den Streifen setzt die Galaxie.");
}

}  // namespace

// Both sections rest on the matter-only law H = 2 / (3t). At t = 100 a galaxy 150 pixels away
// recedes at 150 * 2 / 300 = 1 pixel per time unit, which is c, so the Hubble radius c/H = 3t/2 is
// 150 there. At t = 200 it is 300: this growth is what lets it overtake a photon that started
// beyond it. Another law for H(t) would have to be carried through the formulas and the points of
// both sections.
InformationPageText GalaxiesPageText(const TranslateText& translate) {
    // The named members must stay in the order of their declaration, as C++ requires: title before
    // sections, and heading, formulas, points within a section. In `formulas` the outer braces
    // hold the lines and the inner ones the runs of a single line. Gaps are runs of their own, so
    // that no translated word has to carry spaces at its ends.
    return {
        .title = translate(QT_TRANSLATE_NOOP("InformationPages", "Die Flucht der Galaxien im expandierenden Universum")),
        .sections = {
            {
                .heading = translate(QT_TRANSLATE_NOOP("InformationPages", "Galaxienkette")),
                .formulas = {{Words(translate(QT_TRANSLATE_NOOP("InformationPages", "Hubble-Gesetz:"))), Space(1),
                              Math("v = H(t) · d"), Space(3), Words(translate(QT_TRANSLATE_NOOP("InformationPages", "mit"))),
                              Space(1), Math("H(t) = "), Fraction("2", "3 · t")}},
                .points = {
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Der Streifen zeigt eine Linie durch das Weltall; das Gitter "
                                                    "dehnt sich mit dem Raum.")),
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Die Expansion wird langsamer: H(t) nimmt ab, wie in einem "
                                                    "Universum nur aus Materie (Einstein-de-Sitter).")),
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Die Galaxien sitzen fest auf dem Gitter und werden so vom "
                                                    "Beobachter am linken Rand fortgetragen.")),
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Eine doppelt so weit entfernte Galaxie entfernt sich doppelt "
                                                    "so schnell.")),
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Einheiten: Entfernungen in Pixeln, Zeiten in Zeiteinheiten. "
                                                    "Licht legt in jeder Zeiteinheit 1 Pixel zurück (c = 1).")),
                },
            },
            {
                .heading = translate(QT_TRANSLATE_NOOP("InformationPages", "Licht aus großer Entfernung")),
                .formulas = {{Words(translate(QT_TRANSLATE_NOOP("InformationPages", "Hubble-Radius:"))), Space(1), Math("r"),
                              Subscript("H"), Math("(t) = "), Fraction("c", "H(t)"), Space(1.5),
                              Words(translate(QT_TRANSLATE_NOOP("InformationPages", "(dort ist die Fluchtgeschwindigkeit gleich c)")))}},
                .points = {
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Ein Photon fliegt immer mit c durch den Raum an seinem Ort; "
                                                    "zugleich trägt die Expansion es mit.")),
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Startet es jenseits des Hubble-Radius (rote Linie), wo die "
                                                    "Fluchtgeschwindigkeit größer als c ist, wächst seine "
                                                    "Entfernung zunächst, obwohl es auf uns zufliegt.")),
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Weil die Expansion langsamer wird, wächst der Hubble-Radius "
                                                    "und überholt das Photon. Von da an nimmt seine Entfernung ab, "
                                                    "bis es bei uns ankommt.")),
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Der Lichtkegel zeichnet den Weg des Photons auf: seine "
                                                    "Entfernung nach rechts, die Zeit nach oben.")),
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Im statischen Universum dehnt sich nichts: Das Licht kommt mit "
                                                    "c an, ohne Rotverschiebung.")),
                },
            },
        },
    };
}

// The arrangement changes a single point, the one that says where the universe's controls stand.
// The texts lean on facts kept elsewhere: they cite page 1 by its number and its law H = 2/(3t),
// and they quote the label of the conformal-time switch, so a change there has to be repeated
// here. The shares given add up to a flat universe: 0.685 + 0.315 = 1.
InformationPageText DarkEnergyPageText(ArrangementKind arrangement, const TranslateText& translate) {
    // These sections have no formula lines. The empty list is written out though leaving it out
    // would mean the same, because some compilers warn about a member skipped in such an
    // initialiser.
    return {
        .title = translate(QT_TRANSLATE_NOOP("InformationPages", "Dunkle Energie und Horizonte")),
        .sections = {
            {
                .heading = translate(QT_TRANSLATE_NOOP("InformationPages", "Dunkle Energie")),
                .formulas = {},
                .points = {
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Seit 1998 wissen wir: Die Expansion des Universums wird nicht "
                                                    "langsamer, sondern schneller. Die Ursache nennt man dunkle "
                                                    "Energie. Heute macht sie etwa 68,5 % des Universums aus, "
                                                    "Materie etwa 31,5 % (ΩΛ = 0,685).")),
                    translate(UniverseControlsPoint(arrangement)),
                },
            },
            {
                .heading = translate(QT_TRANSLATE_NOOP("InformationPages", "Hubble-Radius und Ereignishorizont")),
                .formulas = {},
                .points = {
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Am Hubble-Radius (rote Linie) entfernt sich der Raum gerade mit "
                                                    "Lichtgeschwindigkeit von uns.")),
                    // Page 1 says the Hubble radius grows because the expansion
                    // slows; here it grows while the expansion speeds up. Both
                    // hold: c/H grows while H falls, and H falls in every
                    // universe with matter, towards H∞ with dark energy.
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Der Hubble-Radius c/H wächst, solange H abnimmt: mit Materie "
                                                    "allein (H = 2/(3t), Seite 1) ohne Grenze, mit dunkler Energie "
                                                    "nur bis zu einer Grenze, weil H auf einen festen Wert zugeht. "
                                                    "Trotzdem wird die Expansion schneller: Die Entfernung jeder "
                                                    "Galaxie wächst schneller, als H abnimmt, also wächst ihre "
                                                    "Geschwindigkeit v = H · d.")),
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Der Ereignishorizont (violette Linie) ist die größte Entfernung, "
                                                    "aus der jetzt ausgesandtes Licht uns noch erreicht. Licht von "
                                                    "jenseits kommt nie an: Die beschleunigte Expansion trägt es "
                                                    "schneller fort, als es auf uns zukommt.")),
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Licht zwischen Hubble-Radius und Ereignishorizont entfernt sich "
                                                    "zuerst von uns. Der Hubble-Radius wächst aber, überholt das "
                                                    "Licht, und es kommt doch an.")),
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Mit Materie oder Strahlung allein gibt es keinen Ereignishorizont: "
                                                                    "Jedes Licht kommt irgendwann an.")),
                },
            },
            {
                .heading = translate(QT_TRANSLATE_NOOP("InformationPages", "Teilchenhorizont und Diagramm")),
                .formulas = {},
                .points = {
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Der Teilchenhorizont (grün) ist die Entfernung der fernsten "
                                                    "Orte, deren Licht uns seit dem Urknall erreichen konnte. Weiter "
                                                    "können wir nicht sehen.")),
                    // The three views of the space-time diagram, by the words
                    // its axes and switches use.
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Die Eigenentfernung ist die Entfernung, die man in diesem Augenblick "
                                                                    "entlang der Linie misst.")),
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Die mitbewegte Entfernung ist auf das Gitter beim Start "
                                                                    "zurückgerechnet; die Expansion allein ändert sie nicht.")),
                    translate(QT_TRANSLATE_NOOP("InformationPages", "Die konforme Zeit ist so gezählt, dass Licht in jeder ihrer "
                                                                    "Zeiteinheiten ein Pixel mitbewegte Entfernung zurücklegt: Mit "
                                                                    "„konforme Zeit zeigen“ laufen Lichtwege deshalb gerade unter 45°.")),
                },
            },
        },
    };
}

}  // namespace orbivast
