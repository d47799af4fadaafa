// Reads the binds of the key picker's keys under the names the game in the folder gives them.
#include "core/pass/key_picker_binds.h"

#include "core/game_reading/key_names.h"
#include "core/language/language.h"
#include "core/script/key_table.h"

#include <string_view>

namespace tastenwerk {

GameKind GameOfFolder(FileSystem& files, const std::string& gameFolder) {
    return ReadGameKind(files, gameFolder);
}

std::vector<KeyBindAtStart> KeyTableBinds(FileSystem& files, const std::string& gameFolder,
                                          const Language& language) {
    // The binds are those of the keys as the game in the folder names them.
    const KeyNaming naming = ReadKeyNaming(files, gameFolder);
    std::vector<std::string_view> names;
    names.reserve(language.Keys.size() + language.TodaysGameKeys.size());
    for (const KeyEntry& key : language.Keys) names.push_back(KeyNameInGame(key, naming));
    if (naming == KeyNaming::ByPlace)
        for (const KeyEntry& key : language.TodaysGameKeys)
            names.push_back(KeyNameInGame(key, naming));
    return BindsAtStart(files, gameFolder, names);
}

std::vector<std::string> KeyTableBindTexts(FileSystem& files, const std::string& gameFolder) {
    return KeyTableBindTexts(files, gameFolder, German());
}

std::vector<std::string> KeyTableBindTexts(FileSystem& files, const std::string& gameFolder,
                                           const Language& language) {
    const std::vector<KeyBindAtStart> binds = KeyTableBinds(files, gameFolder, language);
    const GameKind game = GameOfFolder(files, gameFolder);
    std::vector<std::string> texts;
    texts.reserve(binds.size());
    for (const KeyBindAtStart& bind : binds) texts.push_back(DescribeKeyBind(bind, language, game));
    return texts;
}

}  // namespace tastenwerk
