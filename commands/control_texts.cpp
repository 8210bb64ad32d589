/*
 * Holds the German source texts of the controls and universes as constant tables and builds the
 * key list and key tooltips from them. QT_TRANSLATE_NOOP only marks a literal for translation and
 * leaves it German, so whoever shows a table text has to look it up first, by the same context and
 * the exact same wording. The tables are handed out as spans over static storage, which stay valid
 * for the whole program and need no copy. KeyListRows joins two sources: the keys in kControls,
 * named by the caption callback, and the window's own keys, named by the translate callback.
 */
#include "commands/control_texts.h"

#include <iterator>

#include "commands/shortcuts.h"

namespace orbivast {

namespace {

// clang-format off
constexpr ControlTexts kAddedControlTexts[] = {
    // The strip's and the diagrams' descriptions say what they show now
    // (instruments/descriptions.h); the commands hand them over finished.
    {Control::SpaceTimeDiagram, nullptr, QT_TRANSLATE_NOOP("TForm1", "Raum-Zeit-Diagramm"), nullptr, false},
    {Control::HubbleDiagram, nullptr, QT_TRANSLATE_NOOP("TForm1", "Hubble-Diagramm"), nullptr, false},
    {Control::LanguageBox, nullptr, QT_TRANSLATE_NOOP("TForm1", "Sprache"), nullptr, false},
    {Control::UniverseLabel, QT_TRANSLATE_NOOP("TForm1", "Universum:"), nullptr, nullptr, false},
    {Control::UniverseBox, nullptr, QT_TRANSLATE_NOOP("TForm1", "Universum"),
     QT_TRANSLATE_NOOP("TForm1", "Wählt, woraus das Universum besteht und wie es sich deshalb ausdehnt. Jedes beginnt mit demselben Hubble-Radius."), true},
    {Control::DarkEnergySlider, nullptr, QT_TRANSLATE_NOOP("TForm1", "Anteil der dunklen Energie"),
     QT_TRANSLATE_NOOP("TForm1", "Anteil ΩΛ der dunklen Energie in einem flachen Universum; der Rest ist Materie."), true},
    {Control::BeamerBox, QT_TRANSLATE_NOOP("TForm1", "Beamer"), QT_TRANSLATE_NOOP("TForm1", "Beamer"),
     QT_TRANSLATE_NOOP("TForm1", "Zeichnet den Streifen für den Projektor: dunklere, breitere Linien und größere Galaxien."), false},
    {Control::InstrumentsToggle, QT_TRANSLATE_NOOP("TForm1", "Messinstrumente"), nullptr,
     QT_TRANSLATE_NOOP("TForm1", "Zeigt neben dem Streifen die Messwerte, das Diagramm und was in wichtigen Momenten geschieht."), true},
    {Control::AutoPauseBox, QT_TRANSLATE_NOOP("TForm1", "Bei wichtigen Momenten anhalten"), nullptr,
     QT_TRANSLATE_NOOP("TForm1", "Hält den Lauf an, wenn der Hubble-Radius das Photon überholt, wenn es ankommt und wenn sich seine Entfernung verdoppelt hat; "
                                 "„Weiter“ setzt ihn fort."), true},
    {Control::ComovingBox, QT_TRANSLATE_NOOP("TForm1", "mitbewegte Entfernung zeigen"), nullptr,
     QT_TRANSLATE_NOOP("TForm1", "Trägt im Raum-Zeit-Diagramm die Entfernung so ab, wie sie beim Start gemessen worden wäre: "
                                 "Eine Galaxie behält ihre mitbewegte Entfernung, während der Raum sich dehnt."), true},
    {Control::ConformalBox, QT_TRANSLATE_NOOP("TForm1", "konforme Zeit zeigen"), nullptr,
     QT_TRANSLATE_NOOP("TForm1", "Trägt im Raum-Zeit-Diagramm die konforme Zeit nach oben ab, die Zeit, in der Licht in jeder Einheit "
                                 "dieselbe mitbewegte Strecke zurücklegt: Sein Weg wird eine Gerade unter 45 Grad."), true},
    {Control::StepButton, QT_TRANSLATE_NOOP("TForm1", "Einzelschritt"), nullptr,
     QT_TRANSLATE_NOOP("TForm1", "Lässt die angehaltene Animation bis zur nächsten ganzen Zeiteinheit weiterlaufen; mit der Umschalttaste "
                                 "um ein einzelnes Bild."), true},
    {Control::StepBackButton, QT_TRANSLATE_NOOP("TForm1", "Schritt zurück"), nullptr,
     QT_TRANSLATE_NOOP("TForm1", "Führt die angehaltene Animation zur vorigen ganzen Zeiteinheit zurück; mit der Umschalttaste "
                                 "um ein einzelnes Bild."), true},
    {Control::TimeBar, nullptr, QT_TRANSLATE_NOOP("TForm1", "Modellzeit des Laufs"),
     QT_TRANSLATE_NOOP("TForm1", "Führt den Lauf zu jeder Modellzeit, vor und zurück; der Lauf hält dabei an."), true},
    {Control::PreviousMomentButton, QT_TRANSLATE_NOOP("TForm1", "◀ Moment"), QT_TRANSLATE_NOOP("TForm1", "Voriger wichtiger Moment"),
     QT_TRANSLATE_NOOP("TForm1", "Führt den Lauf zurück zum letzten wichtigen Moment, an dem er vorbeikam, und hält ihn dort an."), true},
    {Control::NextMomentButton, QT_TRANSLATE_NOOP("TForm1", "Moment ▶"), QT_TRANSLATE_NOOP("TForm1", "Nächster wichtiger Moment"),
     QT_TRANSLATE_NOOP("TForm1", "Führt den Lauf weiter bis zum nächsten wichtigen Moment und hält ihn dort an; gibt es keinen mehr, bis zu seinem Ende."), true},
    {Control::CsvExportButton, QT_TRANSLATE_NOOP("TForm1", "Messreihe speichern…"), nullptr,
     QT_TRANSLATE_NOOP("TForm1", "Speichert die Messwerte des Laufs als Tabelle (CSV) für eine Tabellenkalkulation."), true},
    {Control::PngExportButton, QT_TRANSLATE_NOOP("TForm1", "Bild speichern…"), nullptr,
     QT_TRANSLATE_NOOP("TForm1", "Speichert den Streifen und das Diagramm als Bild (PNG)."), true},
    {Control::ShareButton, QT_TRANSLATE_NOOP("TForm1", "Teilen"), nullptr,
     QT_TRANSLATE_NOOP("TForm1", "Zeigt einen Link und seinen QR-Code, die Orbivast auf anderen Geräten genau so eingerichtet öffnen."), true},
    {Control::SharePanel, nullptr, QT_TRANSLATE_NOOP("TForm1", "Einstellung teilen"), nullptr, false},
    {Control::ShareCode, nullptr, QT_TRANSLATE_NOOP("TForm1", "QR-Code des Links"), nullptr, false},
    {Control::ShareLink, nullptr, QT_TRANSLATE_NOOP("TForm1", "Link"), nullptr, false},
    {Control::ShareAddressLabel, QT_TRANSLATE_NOOP("TForm1", "Adresse der Webausgabe:"), nullptr, nullptr, false},
    {Control::ShareAddress, nullptr, QT_TRANSLATE_NOOP("TForm1", "Adresse der Webausgabe"),
     QT_TRANSLATE_NOOP("TForm1", "Wo eure Schule die Webausgabe von Orbivast anbietet, zum Beispiel https://schule.example/orbivast/; "
                                 "Orbivast merkt sie sich."), true},
    {Control::CopyCommandLineButton, QT_TRANSLATE_NOOP("TForm1", "Befehlszeile kopieren"), nullptr,
     QT_TRANSLATE_NOOP("TForm1", "Kopiert den Aufruf, der dieses Programm genau so eingerichtet startet."), true},
    {Control::CloseShareButton, QT_TRANSLATE_NOOP("TForm1", "Schließen"), nullptr, nullptr, false},
    {Control::ReadoutPanel, nullptr, kReadoutTitleText, nullptr, false},
    {Control::EventCaption, nullptr, QT_TRANSLATE_NOOP("TForm1", "Ereignis"), nullptr, false},
    {Control::HelpOverlay, nullptr, QT_TRANSLATE_NOOP("TForm1", "Tastenübersicht"), nullptr, false},
};

// The position is the link to the model: FormCommands::UniverseBoxChange takes the chosen entry's
// index and looks up kUniverseBoxEntries with it. Entry 1, "Materie + dunkle Energie", must
// therefore stand where that table has matter with dark energy. Reordering or inserting a name
// here alone would make the box select another universe than it says.
constexpr const char* kUniverseNames[] = {
    QT_TRANSLATE_NOOP("TForm1", "Nur Materie (wie bisher)"),
    QT_TRANSLATE_NOOP("TForm1", "Materie + dunkle Energie"),
    QT_TRANSLATE_NOOP("TForm1", "Nur dunkle Energie (de Sitter)"),
    QT_TRANSLATE_NOOP("TForm1", "Nur Strahlung"),
};
// clang-format on

// The keys that press no control, after those that do.
struct WindowKey {
    // Copied into KeyListRow as a view. kWindowKeys is constexpr, so the characters it points at
    // have static storage and outlive the returned rows.
    std::string_view key;
    // German source text, passed to `translate` as it stands; a changed wording needs its
    // translation entry changed with it.
    const char* what;
};
// These keys have no row in kControls, so no caption can name them and each brings its own text.
// Their order here is their order at the end of the key list.
constexpr WindowKey kWindowKeys[] = {
    {kFullScreenKey, QT_TRANSLATE_NOOP("TForm1", "Vollbild")},
    {kZoomKey, QT_TRANSLATE_NOOP("TForm1", "Zoom: alles so groß, wie das Fenster erlaubt")},
    {kHelpKey, QT_TRANSLATE_NOOP("TForm1", "diese Tastenübersicht")},
};

}  // namespace

// The rows follow no order of Control: BeamerBox comes after DarkEnergySlider, for instance. Find
// a row by its `control` field, never by indexing with the enum, and expect controls without a
// row, such as StartButton. Text, name and description can each be null, so test them before use.
std::span<const ControlTexts> AddedControlTexts() { return kAddedControlTexts; }

// The span's length is that of the array. UniverseBoxChange ignores an index outside
// kUniverseBoxEntries, so a name added only here would give an entry that does nothing.
std::span<const char* const> UniverseNames() { return kUniverseNames; }

// Both callbacks must be set: each is called at least once, and calling an empty std::function
// throws. They run while the list is built, so the captions are those of that moment; after a
// change of language or caption the list has to be built again.
std::vector<KeyListRow> KeyListRows(const std::function<std::string(Control)>& captionOf,
                                    const std::function<std::string(const char* german)>& translate) {
    std::vector<KeyListRow> rows;
    // kControls is in the order of Control, which puts the keyed controls first, from "S" to
    // "Ctrl+Q".
    for (const ControlRow& control : kControls) {
        // An empty key means that no key presses the control, so it gets no row. Pause and Weiter
        // both have "P" and give two rows with the same key, each with its own caption. The
        // caption is taken as it comes, so `captionOf` must return it already translated.
        if (!control.key.empty()) rows.push_back({control.key, captionOf(control.control)});
    }
    for (const WindowKey& key : kWindowKeys) rows.push_back({key.key, translate(key.what)});
    return rows;
}

// Both parts are inserted as given, without translation or a check: caption "Pause" and key "P"
// give "Pause (P)", while an empty key would leave "Pause ()". Call it only for a control that has
// a key.
std::string KeyToolTip(std::string_view caption, std::string_view keyName) {
    return std::string(caption) + " (" + std::string(keyName) + ")";
}

}  // namespace orbivast
