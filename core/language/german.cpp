// The program's German: its texts, the slots' items and the German keyboard.
#include "core/language/language.h"

namespace tastenwerk {
namespace {

constexpr TextTable kTexts = MakeTextTable({
    {TextId::NoKey, "Klicke bitte zuerst die Taste an, auf die du das Script legen willst! Danke."},
    {TextId::NoChatText, "Auf welche Taste willst du denn den Bind legen?"},
    {TextId::ReplaceQuestion, "Bind schon vorhanden! Willst du ersetzen lassen?"},
    {TextId::ChatBreaksOut,
     "Der Spruch darf keine Anf\u00fchrungszeichen und keine Strichpunkte enthalten."},
    {TextId::ChatUnknownCharacters, "Der Spruch enth\u00e4lt Zeichen, die das Spiel nicht kennt."},
    {TextId::ChatControlCharacters, "Der Spruch darf keine Steuerzeichen enthalten."},
    {TextId::ChatComment, "Der Spruch darf nicht mit // anfangen."},
    {TextId::ChatTooLong, "Der Spruch ist zu lang f\u00fcr das Spiel."},
    {TextId::ChatStartsWithSpecial,
     "Der Spruch darf nicht mit einem Umlaut, \u00df oder einem anderen Sonderzeichen anfangen: "
     "das Spiel lie\u00dfe dieses Zeichen weg."},
    {TextId::UnbindAllQuestion,
     "%1 l\u00f6scht mit unbindall alle Tastenbelegungen, auch die neue. Soll der Bind am Ende "
     "von %1 eingetragen werden?"},
    {TextId::ItemsFromVersion16, "Galil, Famas und Schild gibt es erst ab Version 1.6 des Spiels."},
    {TextId::GameRuns,
     "Half-Life l\u00e4uft gerade aus diesem Ordner. Beende zuerst das Spiel: es schreibt "
     "config.cfg beim Beenden neu, und der neue Bind ginge dabei verloren."},
    {TextId::Thanks, "War mir ein Vergn\u00fcgen!"},
    {TextId::NotAnItem,
     "\u201e%1\u201c ist kein Gegenstand. W\u00e4hle ihn aus der Liste oder l\u00f6sche den "
     "Text."},
    {TextId::NoItemChosen,
     "W\u00e4hle zuerst wenigstens einen Gegenstand f\u00fcr das Kaufscript."},
    {TextId::SlotAtStart, "w\u00e4hle Gegenstand"},
    {TextId::WriteProtectedQuestion,
     "config.cfg ist schreibgesch\u00fctzt. Soll der Bind am Ende von %1 eingetragen werden? Das "
     "Spiel f\u00fchrt %1 nach config.cfg aus."},
    {TextId::FreeKeyQuestion, "Soll die Taste %1 frei werden? Sie %2."},
    {TextId::GameRunsWhileFreeing,
     "Half-Life l\u00e4uft gerade aus diesem Ordner. Beende zuerst das Spiel: es schreibt "
     "config.cfg beim Beenden neu, und die \u00c4nderung ginge dabei verloren."},
    {TextId::KeyFreed, "Die Taste %1 ist jetzt frei."},
    {TextId::FileNotFound, "Datei nicht gefunden"},
    {TextId::PathNotFound, "Ung\u00fcltiger Dateiname"},
    {TextId::TooManyOpenFiles, "Zu viele ge\u00f6ffnete Dateien"},
    {TextId::AccessDenied, "Dateizugriff verweigert"},
    {TextId::ReadPastEnd, "Versuch hinter dem Dateiende zu lesen"},
    {TextId::DiskFull, "Zu wenig Speicherplatz"},
    {TextId::OtherFault, "E/A-Fehler %1"},
    {TextId::CannotOpen, "Datei %1 kann nicht ge\u00f6ffnet werden"},
    {TextId::TooLargeToRead, "Datei %1 ist zu gro\u00df und kann nicht gelesen werden"},
    {TextId::NotReadableToEnd, "Datei %1 kann das Spiel nicht bis zum Ende lesen"},
    {TextId::NotBound, "nicht belegt"},
    {TextId::BuysNothing, "kauft nichts"},
    {TextId::Buys, "kauft %1"},
    {TextId::Says, "sagt: %1"},
    {TextId::SaysToTeam, "sagt dem Team: %1"},
    {TextId::Runs, "f\u00fchrt aus: %1"},
    {TextId::FromFile, " (aus %1)"},
    {TextId::NowNotBound, "%1 ist jetzt nicht belegt"},
    {TextId::NowBuysNothing, "%1 kauft jetzt nichts"},
    {TextId::NowBuys, "%1 kauft jetzt: %2"},
    {TextId::NowSays, "%1 sagt jetzt: %2"},
    {TextId::NowSaysToTeam, "%1 sagt jetzt dem Team: %2"},
    {TextId::NowSaysToNobody, "%1 sagt jetzt niemandem: %2 (der Spruch steht nicht in UTF-8)"},
    {TextId::NowRuns, "%1 f\u00fchrt jetzt aus: %2"},
    {TextId::InFile, " (in %1)"},
    {TextId::FolderNotGiven, "kein Ordner angegeben"},
    {TextId::FolderMissing, "Ordner nicht gefunden"},
    {TextId::NoCstrikeFolder, "kein cstrike-Ordner"},
    {TextId::ConfigMissing, "config.cfg fehlt: das Spiel einmal starten"},
    {TextId::FolderGame, "Counter-Strike %1"},
    {TextId::FolderGameToday, "Counter-Strike %1, Steam-Ausgabe seit 2013"},
    {TextId::FolderGameNoVersion, "Counter-Strike, Version unbekannt"},
    {TextId::FolderGameTodayNoVersion, "Counter-Strike, Steam-Ausgabe seit 2013"},
    {TextId::SaysToNobody,
     "sagt niemandem: %1 (der Spruch steht nicht in UTF-8, das Spiel verwirft ihn; \u00fcbernimm "
     "ihn und binde ihn neu)"},
    {TextId::AfterRewrite, "%1; nachdem das Spiel config.cfg neu geschrieben hat: %2"},
});

// The slots' items are named as the item catalogue's rows are.
std::array<std::string_view, kCatalogueSize> ItemLabels() {
    // The array is indexed by catalogue row: ItemName in the tool tip code finds an item's row by
    // its distance from the start of ItemCatalogue and looks up the label at that same index. An
    // order or length that differs from the catalogue would show the wrong item's name. The
    // elements are views that own no characters, so the text behind them has to live as long as
    // the language object does.
    std::array<std::string_view, kCatalogueSize> labels;
    // The labels are taken over whole, with their leading number and the mark of later items,
    // because ItemName strips both when it needs the bare name. It drops everything up to the
    // first blank, so a label "Panzerung + Helm" without a number would shrink to "+ Helm". It
    // removes the mark only when the label ends in exactly the LaterItemSuffix given in kGerman, "
    // (ab 1.6)" with its leading blank; a different spelling in the catalogue would leave the mark
    // in the tool tip.
    for (std::size_t row = 0; row < kCatalogueSize; ++row) labels[row] = ItemCatalogue[row].Label;
    return labels;
}

}  // namespace

// Made once the item catalogue, a constant, is there.
extern const Language kGerman = {"de",        kTexts,   ItemLabels(),
                                 " (ab 1.6)", KeyTable, TodaysGameKeyTable};

}  // namespace tastenwerk
