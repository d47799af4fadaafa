// The names of the core's texts, which each language's table gives in its words.
#pragma once

namespace tastenwerk {

// Every text of the core that a person reads. Texts with %1 (and %2) take values, filled in by
// FillIn.
enum class TextId {
    // The pass's refusals, its question and its thanks.
    NoKey,
    NoChatText,
    ReplaceQuestion,
    ChatBreaksOut,
    ChatUnknownCharacters,
    ChatControlCharacters,
    ChatComment,
    ChatTooLong,
    ChatStartsWithSpecial,
    // %1 is the name of the file whose unbindall clears the new bind.
    UnbindAllQuestion,
    ItemsFromVersion16,
    GameRuns,
    Thanks,
    // A slot's text that is no item (%1 the text), a buy script without items, and the text a
    // slot holds at the start, which like "-" means an empty slot.
    NotAnItem,
    NoItemChosen,
    SlotAtStart,
    // %1 is the name of userconfig.cfg, which takes the bind that write-protected config.cfg
    // cannot.
    WriteProtectedQuestion,
    // Freeing a key: the question (%1 the key's display label, %2 what it does, as its tool
    // tip says), the refusal while the game runs, and the news (%1 the display label).
    FreeKeyQuestion,
    GameRunsWhileFreeing,
    KeyFreed,
    // Failed file operations; %1 is the path, or the system's code for OtherFault.
    FileNotFound,
    PathNotFound,
    TooManyOpenFiles,
    AccessDenied,
    ReadPastEnd,
    DiskFull,
    OtherFault,
    CannotOpen,
    TooLargeToRead,
    NotReadableToEnd,
    // What a key does at the game's next start, in its tool tip; %1 the items, the said text,
    // the command or the file's name.
    NotBound,
    BuysNothing,
    Buys,
    Says,
    SaysToTeam,
    Runs,
    FromFile,
    // What a key does now, as the second line of a question or of the thanks; %1 the key's
    // display label, %2 the items, the said text or the command; then the file it comes from, or
    // the one it was written in.
    NowNotBound,
    NowBuysNothing,
    NowBuys,
    NowSays,
    NowSaysToTeam,
    NowSaysToNobody,
    NowRuns,
    InFile,
    // What the main window finds in the game folder as typed: nothing typed, no such folder, no
    // cstrike folder in it, no config.cfg yet; or the game, %1 its version as liblist.gam names
    // it, the Steam edition since 2013 where SDL2 is beside the game.
    FolderNotGiven,
    FolderMissing,
    NoCstrikeFolder,
    ConfigMissing,
    FolderGame,
    FolderGameToday,
    FolderGameNoVersion,
    FolderGameTodayNoVersion,
    SaysToNobody,
    // %1 what the key does at the next start, %2 what it does once the game has written
    // config.cfg anew, where the two differ.
    AfterRewrite,
    kCount,
};

}  // namespace tastenwerk
