// One pass of "Script eintragen lassen": checks, replace questions, command, files, messages.
#include "core/pass/bind_workflow.h"

#include "core/file_changes/command_taking_out.h"
#include "core/file_changes/config_file.h"
#include "core/file_changes/file_operations.h"
#include "core/game_reading/game_start_files.h"
#include "core/game_reading/game_version.h"
#include "core/game_reading/key_binds_at_start.h"
#include "core/game_reading/key_names.h"
#include "core/game_reading/later_binds.h"
#include "core/game_text/game_commands.h"
#include "core/language/failure_text.h"
#include "core/language/key_bind_text.h"
#include "core/language/language.h"
#include "core/pass/alias_block.h"
#include "core/pass/buy_script.h"
#include "core/pass/config_binds.h"
#include "core/script/chat_line.h"
#include "core/script/key_table.h"
#include "core/system/running_game.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tastenwerk {
namespace {

TextId RefusalText(ChatRefusal refusal) {
    switch (refusal) {
        case ChatRefusal::NoText:
            return TextId::NoChatText;
        case ChatRefusal::BreaksOut:
            return TextId::ChatBreaksOut;
        case ChatRefusal::ControlCharacters:
            return TextId::ChatControlCharacters;
        case ChatRefusal::Comment:
            return TextId::ChatComment;
        case ChatRefusal::UnknownCharacters:
            return TextId::ChatUnknownCharacters;
        case ChatRefusal::StartsWithSpecial:
            return TextId::ChatStartsWithSpecial;
        case ChatRefusal::TooLong:
            break;
    }
    return TextId::ChatTooLong;
}

// One pass, from the button press to its end. A refusal shows why and ends the pass before
// anything is written; a failure of a file operation ends it at once.
class Pass {
public:
    Pass(ProgramState& state, const UserChoices& choices, WindowSide& windows, FileSystem& files)
        : state_(state),
          choices_(choices),
          windows_(windows),
          files_(files),
          language_(choices.WindowLanguage()) {}

    OperationResult Run() {
        if (choices_.KeyLabel().empty()) return Refuse(TextId::NoKey);
        NameKeyAsTheGameDoes();
        // A key that only today's game binds has no name in the older one.
        if (state_.BoundKey.empty()) return Refuse(TextId::NoKey);
        chatLine_ = choices_.BindMode() != 0;
        // A chat text that cannot be bound is refused before anything is read or changed.
        if (chatLine_) {
            if (const std::optional<ChatRefusal> refusal = ChatCommandNow().Refusal)
                return Refuse(RefusalText(*refusal));
        }
        // A buy script of a text that is no item, or of no item at all, would buy nothing of
        // what the user meant: refused before anything is asked or written.
        if (!chatLine_) {
            if (const std::optional<std::string> text = SlotTextThatIsNoItem(choices_))
                return Refuse(FillIn(language_.Text(TextId::NotAnItem), *text));
            if (!ChoosesAnyItem(choices_)) return Refuse(TextId::NoItemChosen);
        }
        // The game writes config.cfg anew when it ends, from what it holds: a bind written while
        // it runs from this folder would be lost, so nothing is read or written until it has
        // ended.
        if (GameRunsFromFolder(Folder())) return Refuse(TextId::GameRuns);
        // Read once, so that every buy command of the pass buys the same way; a chat line does
        // not depend on it.
        version_ = chatLine_ ? GameVersion::V1_3 : ReadGameVersion(files_, Folder());
        // The older buy menus have no place for these items: such a script is refused.
        if (!chatLine_ && version_ != GameVersion::V1_6 && ChoosesItemFromVersion16(choices_))
            return Refuse(TextId::ItemsFromVersion16);

        state_.Command.clear();
        state_.BindFound = false;
        if (OperationResult failure = LoadConfigLines(state_, choices_, files_)) return failure;
        windows_.ConfigRead(Folder());

        // What runs after config.cfg's end wins over a bind there: its binds of the key are
        // asked about first, and after an unbindall there the bind can only go after it.
        LaterBinds later = FindLaterBinds(files_, Folder(), state_.BoundKey);
        // Many players write-protect config.cfg: the bind can go at the end of userconfig.cfg,
        // which config.cfg runs, after every bind there and in the files it runs.
        if (later.Clearing == nullptr) {
            if (std::optional<std::string> user = UserconfigForProtectedConfig()) {
                if (!Ask(FillIn(language_.Text(TextId::WriteProtectedQuestion), *user)))
                    return Over();
                return BindAtEndOf(*user);
            }
        }
        if (later.Clearing != nullptr && !AskToBindAfterUnbindAll(*later.Clearing)) return Over();
        bool allTaken = true;
        if (OperationResult failure = TakeOutLaterBinds(later, allTaken)) return failure;
        if (!allTaken) return Over();
        // Where config.cfg does not run userconfig.cfg, the bind after the unbindall counts only
        // once the game has written config.cfg anew; until then the one at config.cfg's end does.
        if (later.Clearing != nullptr) {
            if (later.ConfigRunsUserconfig) return BindAtEndOf(later.Clearing->Name);
            if (!BuildCommand()) return std::nullopt;
            if (OperationResult failure =
                    AppendBindLineToBoth(state_, choices_, files_, windows_, later.Clearing->Name))
                return failure;
            return Over();
        }

        if (OperationResult failure = ReplaceConfigBinds()) return failure;
        if (ending_ == Ending::Refused) return std::nullopt;
        // No bind of the key in config.cfg: the new one goes at its end. After a question the
        // answers have decided.
        if (!state_.BindFound) return BindAtEndOf("config.cfg");
        return Over();
    }

    // A buy script ends on the main window, whether or not anything was written; a chat line
    // keeps the key picker for another bind, and a refusal keeps the window it was shown on.
    bool EndsOnMainWindow() const { return ending_ == Ending::Over && !chatLine_; }

private:
    enum class Ending { Refused, Over };

    OperationResult Refuse(TextId why) { return Refuse(std::string(language_.Text(why))); }

    OperationResult Refuse(const std::string& why) {
        windows_.ShowInformation(why);
        ending_ = Ending::Refused;
        return std::nullopt;
    }

    OperationResult Over() {
        if (ending_ != Ending::Refused) ending_ = Ending::Over;
        return std::nullopt;
    }

    // The game folder as typed at this moment: each step builds its paths afresh.
    std::string Folder() const { return choices_.GameFolder(); }

    // The chosen key goes by the name that the game in the folder, as it is now, gives it: the
    // bind line, the replace questions and the later binds all use it. The chat text goes in
    // that game's text.
    void NameKeyAsTheGameDoes() {
        game_ = ReadGameKind(files_, Folder());
        if (state_.ChosenKey != nullptr)
            state_.BoundKey = KeyNameInGame(*state_.ChosenKey, NamingOf(game_));
    }

    // The chat command from the chat text and the team option of this moment.
    ChatCommand ChatCommandNow() const {
        return MakeChatCommand(choices_.ChatText(), choices_.TeamOnly(), game_);
    }

    // A question of the pass; while it is open the game may start, or another program change a
    // file.
    bool Ask(const std::string& question) {
        asked_ = true;
        return windows_.AskReplace(question);
    }

    // Before the pass's first change, when a question was open before it: a game that started
    // meanwhile would write config.cfg anew when it ends, and a file of `paths` that another
    // program left meanwhile so that the game no longer reads it to its end would not run what
    // the pass writes. False, after showing why or with `failure` set, when nothing may be
    // changed. (The changes themselves refuse such a file too, under the folder's lock.)
    bool MayBeginChanging(const std::vector<std::string>& paths, OperationResult& failure) {
        if (changing_) return true;
        changing_ = true;
        if (!asked_) return true;
        if (GameRunsFromFolder(Folder())) {
            Refuse(TextId::GameRuns);
            return false;
        }
        for (const std::string& path : paths) {
            if (files_.Exists(path) && (failure = CheckGameReadsFileToEnd(files_, path)))
                return false;
        }
        return true;
    }

    // The name of userconfig.cfg below cstrike/ when config.cfg is write-protected and runs it
    // with `exec userconfig.cfg`: the bind can go at its end instead. Nothing when config.cfg
    // can be changed, runs no userconfig.cfg, or there is none, or when config.cfg binds the key
    // or clears every key after that line, which would win over the bind there.
    std::optional<std::string> UserconfigForProtectedConfig() {
        bool runs = false;
        bool overridden = false;
        ForEachGameCommand(
            TextTheGameReads(state_.ConfigLines.LoadedBytes()),
            [&](const GameCommand&, std::string_view command) {
                std::string_view name;
                if (start_files::ExecName(command, name) &&
                    SameIgnoringCase(name, "userconfig.cfg")) {
                    runs = true;
                } else if (runs && (CommandBindsKey(command, state_.BoundKey) ||
                                    ReadBindCommand(command).Action == BindAction::UnbindAll)) {
                    overridden = true;
                }
            });
        if (!runs || overridden) return std::nullopt;
        const FileStatus fault =
            CheckCanChange(files_, GameFilePath(Folder(), "config.cfg"), false);
        if (!fault || fault->Kind != FaultKind::AccessDenied) return std::nullopt;
        return FindExecFile(files_, Folder(), "userconfig.cfg");
    }

    // Empties Command and builds it afresh from the choices of this moment. False, after showing
    // the refusal, when the chat text cannot be bound.
    bool BuildCommand() {
        state_.Command.clear();
        if (!chatLine_) {
            BuildBuyCommand(state_, choices_, version_);
            return true;
        }
        ChatCommand chat = ChatCommandNow();
        if (chat.Refusal) {
            Refuse(RefusalText(*chat.Refusal));
            return false;
        }
        state_.Command = std::move(chat.Command);
        return true;
    }

    // The replace question about the bind or unbind `command` of file `name`, with what it makes
    // the key do and from which file as its second line.
    std::string ReplaceQuestion(std::string_view command, const std::string& name) const {
        const BindCommand bind = ReadBindCommand(command);
        const bool bound = bind.Action == BindAction::Bind;
        const KeyBindAtStart asked =
            KeyBindAtStart(bound, bound ? BoundCommandText(bind) : std::string(), name);
        return std::string(language_.Text(TextId::ReplaceQuestion)) + '\n' +
               DescribeKeyBindNow(choices_.KeyLabel(), asked, language_, BindFilePlace::From,
                                  game_);
    }

    // The same about the bind that begins loaded line `index` of config.cfg.
    std::string ReplaceQuestion(std::size_t index) const {
        std::string_view first;
        ForEachGameCommand(state_.ConfigLines[index], 0,
                           [&first](const GameCommand&, std::string_view command) {
                               first = command;
                               return false;
                           });
        return ReplaceQuestion(first, "config.cfg");
    }

    // The question about the file whose unbindall clears the new bind, which names that file
    // twice: may the bind go at its end?
    bool AskToBindAfterUnbindAll(const StartFile& clearing) {
        return Ask(FillIn(language_.Text(TextId::UnbindAllQuestion), clearing.Name));
    }

    // Before a bind of a later file is taken out: that file, autoexec.cfg for the aliases that
    // the new bind calls, and the file that takes the new bind can all be changed now, and the
    // game reads each to its end; they are checked in the order the pass changes them, and the
    // first that cannot be changed gives the failure, with nothing changed yet.
    OperationResult CheckLaterBindStep(const StartFile& later, const StartFile* target) {
        if (!GameReadsToEnd(later.Content)) return NotReadableToEnd(later.Path);
        if (FileStatus fault = CheckCanChange(files_, later.Path, false)) return FailureOf(*fault);
        if (NeedsAliasBlock(choices_)) {
            if (OperationResult failure = CheckAliasBlockCanBeWritten(state_, choices_, files_))
                return failure;
        }
        if (target != nullptr && !GameReadsToEnd(target->Content))
            return NotReadableToEnd(target->Path);
        const std::string path =
            target != nullptr ? target->Path : GameFilePath(Folder(), "config.cfg");
        if (FileStatus fault = CheckCanChange(files_, path, false)) return FailureOf(*fault);
        return std::nullopt;
    }

    // Asks about every bind of the key that runs after the new one, in the order the game runs
    // them, so that none overrides it; each one answered yes is taken out. The new bind goes
    // into the file of the unbindall, or into config.cfg for none. False in `allTaken` after the
    // first no: the key keeps a bind that wins, so nothing more is asked or written.
    OperationResult TakeOutLaterBinds(LaterBinds& later, bool& allTaken) {
        allTaken = true;
        // The binds of each file taken out so far: the earlier ones of a file, which runs from
        // its top, have all gone, so a bind's place among those left is its ordinal less their
        // number.
        std::vector<std::pair<const StartFile*, std::size_t>> taken;
        for (const LaterBind& each : later.Order) {
            StartFile& file = *each.File;
            auto count = std::find_if(taken.begin(), taken.end(),
                                      [&](const auto& entry) { return entry.first == &file; });
            if (count == taken.end()) count = taken.insert(taken.end(), {&file, 0});
            const std::optional<GameCommand> bind =
                BindOfKey(file.Content, state_.BoundKey, each.Ordinal - count->second, file.Kind);
            if (!bind) continue;  // changed meanwhile by another program
            const std::string_view command =
                std::string_view(file.Content).substr(bind->Start, bind->End - bind->Start);
            if (!Ask(ReplaceQuestion(command, file.Name))) {
                allTaken = false;
                return std::nullopt;
            }
            OperationResult failure;
            if (!MayBeginChanging(
                    {file.Path, later.Clearing != nullptr ? later.Clearing->Path
                                                          : GameFilePath(Folder(), "config.cfg")},
                    failure)) {
                allTaken = false;
                return failure;
            }
            if ((failure = CheckLaterBindStep(file, later.Clearing))) return failure;
            std::string now;
            if ((failure = RemoveCommand(files_, file.Path, file.Content, *bind, now)))
                return failure;
            file.Content = std::move(now);
            ++count->second;
        }
        return std::nullopt;
    }

    // Asks about each bind of the key in config.cfg as loaded, by the line rule, but none that
    // the game never runs, nor in today's game one that binds nothing there (with more words
    // than it takes); each yes replaces that bind by the new one.
    OperationResult ReplaceConfigBinds() {
        ConfigEdits edits;
        const auto bindsKey = [&](std::string_view line) {
            if (game_ == GameKind::Older) return true;
            bool binds = false;
            ForEachGameCommand(line, 0, game_, [&](const GameCommand&, std::string_view command) {
                binds = CommandBindsKey(command, state_.BoundKey, game_);
                return false;
            });
            return binds;
        };
        for (std::int32_t n = 1; n <= state_.ConfigLineCount; ++n) {
            const auto index = static_cast<std::size_t>(n - 1);
            if (!LineHasBindFor(state_.ConfigLines[index], state_.BoundKey) ||
                !LoadedLineBeginsCommand(state_, index) || !bindsKey(state_.ConfigLines[index]))
                continue;
            if (Ask(ReplaceQuestion(index))) {
                state_.SkipLine = n;
                if (!BuildCommand()) return std::nullopt;
                if (OperationResult failure;
                    !MayBeginChanging({GameFilePath(Folder(), "config.cfg")}, failure))
                    return failure;
                if (OperationResult failure =
                        ReplaceBindLine(state_, edits, choices_, files_, windows_))
                    return failure;
            }
            state_.BindFound = true;
        }
        return std::nullopt;
    }

    // The new bind at the end of config.cfg, or of the file below cstrike/ by `name` whose
    // unbindall would clear it there.
    OperationResult BindAtEndOf(const std::string& name) {
        if (!BuildCommand()) return std::nullopt;
        // AppendBindLineTo reads every file but config.cfg again.
        const std::vector<std::string> unread = name == "config.cfg"
                                                    ? std::vector{GameFilePath(Folder(), name)}
                                                    : std::vector<std::string>{};
        if (OperationResult failure; !MayBeginChanging(unread, failure)) return failure;
        if (OperationResult failure =
                name == "config.cfg" ? AppendBindLine(state_, choices_, files_, windows_)
                                     : AppendBindLineTo(state_, choices_, files_, windows_, name))
            return failure;
        return Over();
    }

    ProgramState& state_;
    const UserChoices& choices_;
    WindowSide& windows_;
    FileSystem& files_;
    const Language& language_;
    bool chatLine_ = false;
    GameKind game_ = GameKind::Older;
    bool asked_ = false;     // a question has been asked
    bool changing_ = false;  // the first change has been begun
    GameVersion version_ = GameVersion::V1_3;
    Ending ending_ = Ending::Over;
};

}  // namespace

void EnterScript(ProgramState& state, const UserChoices& choices, WindowSide& windows,
                 FileSystem& files) {
    Pass pass(state, choices, windows, files);
    if (OperationResult failure = pass.Run()) {
        windows.ShowFailure(FailureBoxText(*failure, choices.WindowLanguage()));
        return;
    }
    if (pass.EndsOnMainWindow()) windows.ReturnToMainWindow();
    windows.ClearFitSilencer();
}

void EnterScript(ProgramState& state, const UserChoices& choices, WindowSide& windows) {
    SystemFileSystem files;
    EnterScript(state, choices, windows, files);
}

}  // namespace tastenwerk
