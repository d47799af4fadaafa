// What a screen reader finds in the three windows: every control that takes the focus has a
// name, the hints are the descriptions, a key describes what it does at the next game start, and
// a blank key says that it chooses no key.
#include "core/script/key_table.h"
#include "tests/ui/running_program.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace tastenwerk;

namespace {

// Compared as a whole with the description of a blank key, so a change of wording in the program
// has to be made here too.
const QString kBlankKey = QStringLiteral("leere Taste, wählt keine Taste");

// One object of the accessibility tree as a screen reader reads it.
struct Found {
    QString path;  // object names from the window down
    QString name;
    QString description;
    bool focusable;
};

// Gives one step of a path. An object without a name appears under its class name, which is how
// the text field inside a slot becomes "QLineEdit" in the paths below; a node with no QObject
// behind it appears as "(part)".
QString PathPart(const QAccessibleInterface& node) {
    const QObject* object = node.object();
    if (object == nullptr) return QStringLiteral("(part)");
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// Adds the node itself and then its children, depth first, so a parent stands before its parts in
// the list. The path grows by one step per level: "/Form1", then "/Form1/ComboBox1", then
// "/Form1/ComboBox1/QLineEdit".
void Walk(QAccessibleInterface* node, const QString& path, QList<Found>& found) {
    const QString here = path + QLatin1Char('/') + PathPart(*node);
    found << Found{here, node->text(QAccessible::Name), node->text(QAccessible::Description),
                   node->state().focusable != 0};
    for (int i = 0; i < node->childCount(); ++i) {
        // An interface may return null for a child it counts, and such a child is passed over.
        if (QAccessibleInterface* child = node->child(i)) Walk(child, here, found);
    }
}

// Starts with an empty path, so the paths begin with a slash and the window's own name. The window
// must exist, because Walk reads its node at once.
QList<Found> WalkWindow(QWidget* window) {
    QList<Found> found;
    Walk(QAccessible::queryAccessibleInterface(window), QString(), found);
    return found;
}

// The paths of the blank keys, as the walk names them.
QStringList BlankKeyPaths() {
    // A button is blank when the key table has no entry for it. The list comes from the table and
    // not from the window, so a key that wrongly lacks a name is still reported.
    QStringList paths;
    for (int number = 1; number <= 106; ++number) {
        const std::string button = "Button" + std::to_string(number);
        if (KeyForButton(button) == nullptr)
            paths << QStringLiteral("/Form2/") + QString::fromStdString(button);
    }
    return paths;
}

// A name other than the two forms' gives the about window. The cast is needed because the
// conditional cannot join two different window classes by itself.
QWidget* Window(const QString& name) {
    if (name == QLatin1String("Form1")) return Form1;
    return name == QLatin1String("Form2") ? static_cast<QWidget*>(Form2) : AboutBox;
}

// Returns the first match or null. The pointer leads into the list passed in, so the caller has to
// keep that list in a variable while using the result.
const Found* At(const QList<Found>& found, const QString& path) {
    for (const Found& f : found) {
        if (f.path == path) return &f;
    }
    return nullptr;
}

// Opens the key picker, as the main window's button does, on a game folder that binds F1.
void OpenPickerOnBoundF1(const RunningProgram& program) {
    // The file and the folder field have to be in place before the click, so that the picker finds
    // the bind when it opens. The tests expect this bind to be read out as "sagt: gg".
    program.WriteGameFile("config.cfg", "bind \"F1\" \"say gg\"\r\n");
    Form1->Edit2->setText(program.GameFolder());
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
}

}  // namespace

// A new program is built for each test and each data row, so a picker opened by one row is not
// there for the next.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void init() { program_ = std::make_unique<RunningProgram>(); }
    void cleanup() { program_.reset(); }

    // Only the blank keys may take the focus without a name, and each of them says what it is,
    // also once the keys have been given their binds.
    void everyWindow_noFocusableControlWithoutAName() {
        // Opened first so that the keys are looked at after they have received their binds.
        OpenPickerOnBoundF1(*program_);
        QStringList unnamed;
        QStringList blanksWithoutDescription;
        const QStringList blanks = BlankKeyPaths();
        // The about window is walked without having been opened, so its names have to be there
        // before it is shown.
        for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2),
                                static_cast<QWidget*>(AboutBox)}) {
            for (const Found& f : WalkWindow(window)) {
                // What cannot take the focus is not judged here, and a control with a name has
                // passed.
                if (!f.focusable || !f.name.isEmpty()) continue;
                // The offenders are gathered instead of stopping at the first, so one failed run
                // lists them all. An unnamed control that is no blank key goes to the first list;
                // a blank key with a wrong or empty description goes to the second.
                if (!blanks.contains(f.path))
                    unnamed << f.path;
                else if (f.description != kBlankKey)
                    blanksWithoutDescription << f.path;
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("unnamed: ") + unnamed.join(", ")));
        QVERIFY2(blanksWithoutDescription.isEmpty(),
                 qPrintable(QStringLiteral("blank keys without the description: ") +
                            blanksWithoutDescription.join(", ")));
    }

    void controls_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        const QString slotHint = QStringLiteral(
            "Gib hier deine Waffen in der Reihenfolge an, in der du sie im Spiel kaufen willst");
        // The rows use the path of the inner text field and not of the combo box, because the
        // field is what holds the focus. For n = 3 the path is "/Form1/ComboBox3/QLineEdit" and
        // the name "Gegenstand 3".
        for (int n = 1; n <= 7; ++n) {
            QTest::addRow("slot %d, at its text field", n)
                << QStringLiteral("Form1") << QStringLiteral("/Form1/ComboBox%1/QLineEdit").arg(n)
                << QStringLiteral("Gegenstand %1").arg(n) << slotHint;
        }
        // The expected name is the visible label's text, colon included.
        QTest::newRow("folder field named by its label")
            << "Form1"
            << "/Form1/Edit2"
            << "Half-Life Verzeichnis:"
            << "Gib hier den Pfad deines Half-Life-Verzeichnisses an";
        QTest::newRow("browse button") << "Form1"
                                       << "/Form1/Button2"
                                       << "Durchsuchen..."
                                       << "durchsuche hier deine Ordner nach HalfLife";
        QTest::newRow("info button, without its ampersand") << "Form1"
                                                            << "/Form1/BitBtn1"
                                                            << "Info"
                                                            << "";
        QTest::newRow("background picture") << "Form1"
                                            << "/Form1/Image1"
                                            << "Hintergrundbild"
                                            << "";
        // OpenPickerOnBoundF1 binds F1 to "say gg", and this row sees that bind as the
        // description.
        QTest::newRow("key named by its caption, described by its bind") << "Form2"
                                                                         << "/Form2/Button2"
                                                                         << "F1"
                                                                         << "sagt: gg";
        // F2 has no line in the config.cfg that the test writes, so it shows the wording for a
        // free key.
        QTest::newRow("key without a bind") << "Form2"
                                            << "/Form2/Button3"
                                            << "F2"
                                            << "nicht belegt";
        // An empty name is expected here: the description alone tells what the key is.
        QTest::newRow("blank key") << "Form2"
                                   << "/Form2/Button104"
                                   << "" << kBlankKey;
        QTest::newRow("key display before a key is chosen") << "Form2"
                                                            << "/Form2/Label1"
                                                            << "aktuelle Tastenwahl"
                                                            << "";
        // The group shows no caption, so its name has to be set for the screen reader separately.
        QTest::newRow("mode group without a caption") << "Form2"
                                                      << "/Form2/RadioGroup1"
                                                      << "Art der Bindung"
                                                      << "";
        QTest::newRow("chat text") << "Form2"
                                   << "/Form2/Edit1"
                                   << "Spruch"
                                   << "";
        QTest::newRow("help text") << "AboutBox"
                                   << "/AboutBox/Panel1/Memo1"
                                   << "Hilfetext"
                                   << "";
        QTest::newRow("program picture") << "AboutBox"
                                         << "/AboutBox/Panel1/ProgramIcon"
                                         << "Programmbild Tastenwerk"
                                         << "";
    }
    void controls() {
        QFETCH(QString, window);
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, description);
        // The rows for the picker need it opened on the written config.cfg; the other two windows
        // are read as they stand after the start.
        if (window == QLatin1String("Form2")) OpenPickerOnBoundF1(*program_);
        // Has to stay a local variable, because the pointer from At leads into it.
        const QList<Found> found = WalkWindow(Window(window));
        const Found* control = At(found, path);
        // Leaves the test when the path is not found, before the pointer is used, and prints the
        // path that was looked for.
        QVERIFY2(control != nullptr, qPrintable(path));
        QCOMPARE(control->name, name);
        QCOMPARE(control->description, description);
    }

    // The text field is where the focus of a slot is read; the slot's text stays its value.
    void slots_focusLandsOnTheNamedTextField() {
        for (int n = 1; n <= 7; ++n) {
            // The slots are numbered from 1 in their names but from 0 in the container:
            // "Gegenstand 1" is at index 0.
            QComboBox* slot = Form1->Slots()[static_cast<std::size_t>(n - 1)];
            QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(slot);
            // Naming the field must not displace its content: the value is still the prompt that
            // an untouched slot shows.
            QCOMPARE(combo->text(QAccessible::Value), QStringLiteral("wähle Gegenstand"));
            // focusChild() is what a screen reader asks to find the focused part of a control, so
            // the name has to be on the object it returns.
            QAccessibleInterface* focus = combo->focusChild();
            QVERIFY(focus != nullptr);
            QCOMPARE(focus->object(), slot->lineEdit());
            QCOMPARE(focus->text(QAccessible::Name), QStringLiteral("Gegenstand %1").arg(n));
        }
    }

    // The display's name stays; the key it shows is read out as its description.
    void keyDisplay_describesTheChosenKey() {
        // No config.cfg is written here, so the "F1" expected below comes from the chosen key and
        // not from a bind.
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        // Button 2 is the F1 key, as the rows above also show.
        QTest::mouseClick(KeyButton(2), Qt::LeftButton);
        // Walked after the click, since Found holds copies of the texts and would not follow a
        // later change.
        const QList<Found> found = WalkWindow(Form2);
        const Found* display = At(found, QStringLiteral("/Form2/Label1"));
        QVERIFY(display != nullptr);
        QCOMPARE(display->name, QStringLiteral("aktuelle Tastenwahl"));
        // The description is the key's caption, while the row for the unused display expects it to
        // be empty.
        QCOMPARE(display->description, QStringLiteral("F1"));
    }

private:
    std::unique_ptr<RunningProgram> program_;
};

// The generated main creates the application object before the test object, so widgets can be
// built in init.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
