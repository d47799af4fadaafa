// Where the folder dialog starts: Half-Life in a Steam library, else the home folder on Linux
// and the desktop on Windows, where the registry names Steam's folder.
#include "ui/shell_calls.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

using namespace tastenwerk;

namespace {

// Writes `text` into a new file at `path`, "@" standing for `root`.
bool WriteList(const QString& path, QString text, const QString& root) {
    // A missing parent folder makes open() fail, since QFile creates the file but no folders. A
    // row with a list therefore has to make the steamapps folder first.
    QFile list(path);
    if (!list.open(QIODevice::WriteOnly)) return false;
    // replace() changes `text` in place, which is why it is taken by value. With the root /tmp/x,
    // "@/disk1/Steam" becomes "/tmp/x/disk1/Steam".
    const QByteArray bytes = text.replace(QLatin1Char('@'), root).toUtf8();
    // write() gives -1 on an error, which no size equals. The file is closed when `list` goes out
    // of scope, so the text is flushed before the caller starts the lookup.
    return list.write(bytes) == bytes.size();
}

#ifdef _WIN32
// Gives HKEY_CURRENT_USER\Software\Valve\Steam the value SteamPath, or takes it away (for no
// text), for as long as the object lives; then the value and the keys are as they were before.
class SteamPathValue {
public:
    explicit SteamPathValue(const std::optional<QString>& text) {
        HKEY valve = nullptr;
        // This has to be asked before the key below is created, because RegCreateKeyExW also makes
        // the missing keys along its path and Software\Valve would then exist in any case.
        valveExisted_ = RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Valve", 0, KEY_READ, &valve) ==
                        ERROR_SUCCESS;
        if (valve != nullptr) RegCloseKey(valve);
        DWORD disposition = 0;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                            &disposition) != ERROR_SUCCESS)
            qFatal("cannot open the Steam key");
        // The call above succeeds for an old key and for a new one; only the disposition tells
        // them apart, and the destructor needs to know which it was.
        steamExisted_ = disposition == REG_OPENED_EXISTING_KEY;
        // The old value is read before either branch below changes it; read later, it would be the
        // test's own value that gets restored.
        before_ = Read();
        if (text) {
            Write(text->toStdWString());
        } else {
            // The result is ignored because a failure for a value that isn't there leaves the
            // wanted state anyway.
            RegDeleteValueW(key_, kValue);
        }
    }
    // Undoes the constructor in reverse: first the value, then the handle, then the keys. It also
    // runs when a failing QCOMPARE returns early from the test function.
    ~SteamPathValue() {
        if (before_) {
            Write(*before_);
        } else {
            RegDeleteValueW(key_, kValue);
        }
        // Closed before the keys go, because Windows removes a deleted key only once its last
        // handle is closed.
        RegCloseKey(key_);
        // The inner key goes first, since RegDeleteKeyW refuses a key that still has subkeys. A
        // key that was there before the test is left alone.
        if (!steamExisted_) RegDeleteKeyW(HKEY_CURRENT_USER, kKey);
        if (!valveExisted_) RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Valve");
    }
    // A copy would restore the value and close the same handle a second time.
    SteamPathValue(const SteamPathValue&) = delete;
    SteamPathValue& operator=(const SteamPathValue&) = delete;

private:
    static constexpr const wchar_t* kKey = L"Software\\Valve\\Steam";
    static constexpr const wchar_t* kValue = L"SteamPath";

    std::optional<std::wstring> Read() const {
        wchar_t text[1024] = {};
        // The size counts bytes, not characters: 1024 characters of two bytes each make 2048.
        // RegGetValueW ends the string with a null, so it can be turned into a wstring as it is.
        DWORD size = sizeof text;
        if (RegGetValueW(key_, nullptr, kValue, RRF_RT_REG_SZ, nullptr, text, &size) !=
            ERROR_SUCCESS)
            return std::nullopt;
        return std::wstring(text);
    }
    void Write(const std::wstring& text) const {
        // REG_SZ data is measured in bytes and includes the closing null: "C:/Steam" has 8
        // characters, so (8 + 1) * 2 = 18 bytes.
        const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
        if (RegSetValueExW(key_, kValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                           size) != ERROR_SUCCESS)
            qFatal("cannot write SteamPath");
    }

    HKEY key_ = nullptr;
    bool valveExisted_ = false;
    bool steamExisted_ = false;
    // Empty when the value could not be read at the start; the destructor then deletes the value
    // instead of writing one.
    std::optional<std::wstring> before_;
};
#endif

}  // namespace

// Each test builds a small folder tree below a temporary root and compares FolderDialogStart's
// answer with a path in it. On Linux the home folder is passed as an argument; on Windows the call
// takes none, so the registry value has to be set around it.
class FolderDialogStartTest : public QObject {
    Q_OBJECT
private slots:
#ifndef _WIN32
    // Folders to make below a temporary root (home is "home"), the text of the native Steam's
    // library list ("@" stands for the root), and where the dialog is to start.
    void start_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("libraryList");
        QTest::addColumn<QString>("expected");
        const QString native = QStringLiteral("home/.local/share/Steam");
        const QString halfLife = QStringLiteral("/steamapps/common/Half-Life");
        // An empty library list means that start() writes no list file at all.
        QTest::newRow("no Steam") << QStringList{QStringLiteral("home")} << QString()
                                  << QStringLiteral("home");
        QTest::newRow("Steam without Half-Life")
            << QStringList{native + QStringLiteral("/steamapps/common/Other")} << QString()
            << QStringLiteral("home");
        QTest::newRow("native Steam")
            << QStringList{native + halfLife} << QString() << native + halfLife;
        QTest::newRow("older Steam link")
            << QStringList{QStringLiteral("home/.steam/steam") + halfLife} << QString()
            << QStringLiteral("home/.steam/steam") + halfLife;
        // Half-Life lies in both places, so the row pins the order in which they are tried.
        QTest::newRow("native Steam before the older link")
            << QStringList{native + halfLife, QStringLiteral("home/.steam/steam") + halfLife}
            << QString() << native + halfLife;
        // disk1 exists and is listed first but holds another game, so it is passed over; disk2 and
        // disk3 both hold Half-Life, and the earlier entry wins.
        QTest::newRow("a listed library, the first that holds it")
            << QStringList{native + QStringLiteral("/steamapps"),
                           QStringLiteral("disk1/Steam/steamapps/common/Other"),
                           QStringLiteral("disk2/Steam") + halfLife,
                           QStringLiteral("disk3/Steam") + halfLife}
            << QStringLiteral(
                   "\"libraryfolders\" { \"0\" { \"path\" \"@/disk1/Steam\" }"
                   " \"1\" { \"path\" \"@/disk2/Steam\" }"
                   " \"2\" { \"path\" \"@/disk3/Steam\" } }")
            << QStringLiteral("disk2/Steam") + halfLife;
        // The folder exists below home with Half-Life in it, so resolving "disk/Steam" against
        // home would find it. The expected answer, home, shows that this isn't done.
        QTest::newRow("a relative library path is passed over")
            << QStringList{native + QStringLiteral("/steamapps"),
                           QStringLiteral("home/disk/Steam") + halfLife}
            << QStringLiteral("\"libraryfolders\" { \"0\" { \"path\" \"disk/Steam\" } }")
            << QStringLiteral("home");
        // The text stops inside a quoted path, with neither the quote nor the braces closed.
        QTest::newRow("a broken list")
            << QStringList{native + QStringLiteral("/steamapps")}
            << QStringLiteral("\"libraryfolders\" { \"0\" { \"path\" \"@/nowhere")
            << QStringLiteral("home");
    }
    void start() {
        QFETCH(QStringList, folders);
        QFETCH(QString, libraryList);
        QFETCH(QString, expected);
        QTemporaryDir root;
        // mkpath() makes the parents too, so a row's deepest folders are enough to give it home
        // and Steam.
        for (const QString& folder : folders) QVERIFY(QDir(root.path()).mkpath(folder));
        if (!libraryList.isEmpty()) {
            QVERIFY(WriteList(root.filePath(QStringLiteral(
                                  "home/.local/share/Steam/steamapps/libraryfolders.vdf")),
                              libraryList, root.path()));
        }
        QCOMPARE(FolderDialogStart(root.filePath(QStringLiteral("home"))), root.filePath(expected));
    }

    // A pipe where the list belongs is not read: reading it would wait for a writer forever.
    void start_aPipeForTheListIsPassedOver() {
        QTemporaryDir root;
        const QString steamapps =
            root.filePath(QStringLiteral("home/.local/share/Steam/steamapps"));
        QVERIFY(QDir().mkpath(steamapps));
        // Mode 0600 lets the owner read and write the pipe, so missing rights are not what keeps
        // it from being opened.
        QCOMPARE(mkfifo(QFile::encodeName(steamapps + QStringLiteral("/libraryfolders.vdf")), 0600),
                 0);
        QCOMPARE(FolderDialogStart(root.filePath(QStringLiteral("home"))),
                 root.filePath(QStringLiteral("home")));
    }
#else
    // The SteamPath value ("@" stands for the root, "none" for no value), folders to make below
    // a temporary root, the text of Steam's library list, and the folder to select ("" for the
    // desktop, the dialog's start without Steam).
    void start_data() {
        QTest::addColumn<QString>("steamPath");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("libraryList");
        QTest::addColumn<QString>("expected");
        const QString halfLife = QStringLiteral("/steamapps/common/Half-Life");
        // Half-Life is on the disk here, but without the registry value nothing leads to it.
        QTest::newRow("no Steam") << "none" << QStringList{"Steam" + halfLife} << QString()
                                  << QString();
        QTest::newRow("Steam without Half-Life")
            << "@/Steam" << QStringList{QStringLiteral("Steam/steamapps/common/Other")} << QString()
            << QString();
        QTest::newRow("Half-Life in Steam's folder")
            << "@/Steam" << QStringList{"Steam" + halfLife} << QString() << "Steam" + halfLife;
        // Four backslashes in this source are two in the list file, which stand for one in the
        // path: the entry names D\Steam below the root.
        QTest::newRow("Steam's folder before the listed libraries")
            << "@/Steam" << QStringList{"Steam" + halfLife, "D/Steam" + halfLife}
            << QStringLiteral("\"libraryfolders\" { \"1\" { \"path\" \"@\\\\D\\\\Steam\" } }")
            << "Steam" + halfLife;
        // Steam writes the libraries with doubled backslashes.
        QTest::newRow("a listed library, the first that holds it")
            << "@/Steam"
            << QStringList{QStringLiteral("Steam/steamapps"), QStringLiteral("D/Steam/steamapps"),
                           "E/Steam" + halfLife, "F/Steam" + halfLife}
            << QStringLiteral(
                   "\"libraryfolders\" { \"0\" { \"path\" \"@\\\\Steam\" }"
                   " \"1\" { \"path\" \"@\\\\D\\\\Steam\" }"
                   " \"2\" { \"path\" \"@\\\\E\\\\Steam\" }"
                   " \"3\" { \"path\" \"@\\\\F\\\\Steam\" } }")
            << "E/Steam" + halfLife;
        QTest::newRow("a value naming no folder")
            << "@/Gone" << QStringList{"Steam" + halfLife} << QString() << QString();
        // Unlike "none", which removes the value, this writes SteamPath as an empty string.
        QTest::newRow("an empty value")
            << "" << QStringList{"Steam" + halfLife} << QString() << QString();
    }
    void start() {
        QFETCH(QString, steamPath);
        QFETCH(QStringList, folders);
        QFETCH(QString, libraryList);
        QFETCH(QString, expected);
        QTemporaryDir root;
        for (const QString& folder : folders) QVERIFY(QDir(root.path()).mkpath(folder));
        if (!libraryList.isEmpty()) {
            // The list's paths in Windows' own way of writing them, each backslash doubled.
            const QString listRoot = QDir::toNativeSeparators(root.path())
                                         .replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
            QVERIFY(WriteList(root.filePath(QStringLiteral("Steam/steamapps/libraryfolders.vdf")),
                              libraryList, listRoot));
        }
        // Steam writes its own folder with forward slashes, as Qt does.
        const SteamPathValue value(
            steamPath == QLatin1String("none")
                ? std::nullopt
                : std::optional(QString(steamPath).replace(QLatin1Char('@'), root.path())));
        // `value` lives to the end of the function, so SteamPath is still set during this call.
        // The expected path is turned to backslashes because the answer is compared as text.
        QCOMPARE(FolderDialogStart(), expected.isEmpty()
                                          ? QString()
                                          : QDir::toNativeSeparators(root.filePath(expected)));
    }
#endif
};

// Runs the tests on a QCoreApplication, so they need no display; no window is opened here.
QTEST_GUILESS_MAIN(FolderDialogStartTest)
#include "folder_dialog_start_test.moc"
