// Builds the key picker's keyboard and controls and runs its handlers.
#include "ui/Unit2.h"

#include "core/language/key_bind_text.h"
#include "core/language/language.h"
#include "core/pass/bind_workflow.h"
#include "core/pass/key_choice.h"
#include "core/pass/key_freeing.h"
#include "core/pass/key_picker_binds.h"
#include "core/script/chat_line.h"
#include "core/script/key_places.h"
#include "ui/Unit1.h"
#include "ui/application_frame.h"
#include "ui/classic_look.h"
#include "ui/controls.h"
#include "ui/core_text.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTextDocument>
#include <QValidator>
#include <QWheelEvent>

#include <algorithm>
#include <array>

namespace tastenwerk {

WindowReference<TForm2> Form2;

namespace {

// The window's outer size, frame and title bar included.
constexpr QSize kOuterSize(790, 355);

struct KeyPlace {
    int Left, Top, Width = 30, Height = 30;
};

// The places of Button1 to Button111, in the order of their numbers.
constexpr std::array<KeyPlace, 111> kKeyPlaces = {{
    // Esc (blank), F1 to F12
    {8, 16},
    {80, 16},
    {112, 16},
    {144, 16},
    {176, 16},
    {232, 16},
    {264, 16},
    {296, 16},
    {328, 16},
    {384, 16},
    {416, 16},
    {448, 16},
    {480, 16},
    // the digit row: eleven blanks, "?", grave accent, "Backspace"
    {8, 64},
    {40, 64},
    {72, 64},
    {104, 64},
    {136, 64},
    {168, 64},
    {200, 64},
    {232, 64},
    {264, 64},
    {296, 64},
    {328, 64},
    {360, 64},
    {392, 64},
    {424, 64, 86},
    // "Tab", "q" to "+"
    {8, 96, 53},
    {64, 96},
    {96, 96},
    {128, 96},
    {160, 96},
    {192, 96},
    {224, 96},
    {256, 96},
    {288, 96},
    {320, 96},
    {352, 96},
    {384, 96},
    {416, 96},
    // "Caps Lock", "a" to "l", two blanks, "#"
    {8, 128, 61},
    {72, 128},
    {104, 128},
    {136, 128},
    {168, 128},
    {200, 128},
    {232, 128},
    {264, 128},
    {296, 128},
    {328, 128},
    {360, 128},
    {392, 128},
    {424, 128},
    // "Shift", blank, "y" to "-", "Shift"
    {8, 160, 46},
    {56, 160},
    {88, 160},
    {120, 160},
    {152, 160},
    {184, 160},
    {216, 160},
    {248, 160},
    {280, 160},
    {312, 160},
    {344, 160},
    {376, 160},
    {408, 160, 102},
    // "Strg", blank, "Alt", "Leertaste", three blanks, "Strg"
    {8, 190, 46},
    {56, 190, 46},
    {104, 190, 46},
    {152, 190, 166},
    {320, 190, 46},
    {368, 190, 46},
    {416, 190, 46},
    {464, 190, 46},
    // "Enter" of the main block, over two rows
    {456, 94, 54, 64},
    // two blanks, "Pause"; "Einfg", "Pos 1", "B auf"; "Entf", "Ende", "B ab"; the arrows
    {536, 14},
    {568, 14},
    {600, 14, 33},
    {536, 62},
    {568, 62},
    {600, 62},
    {536, 94},
    {568, 94},
    {600, 94},
    {568, 158},
    {536, 190},
    {568, 190},
    {600, 190},
    // the keypad: blank, "/", "*", "-"; "7", "8", "9", "+"; "4", "5", "6"; "1", "2", "3",
    // "Enter"; the zero-width blank under "0", "0", ","
    {648, 62},
    {680, 62},
    {712, 62},
    {744, 62},
    {648, 94},
    {680, 94},
    {712, 94},
    {744, 94, 30, 62},
    {648, 126},
    {680, 126},
    {712, 126},
    {648, 158},
    {680, 158},
    {712, 158},
    {744, 158, 30, 62},
    {648, 190, 0},
    {648, 190, 62},
    {712, 190},
    // the mouse keys above the keypad, where the window has room: "Maus 3" to "Maus 5", then
    // "Rad hoch" and "Rad runter"
    {648, 4, 40, 24},
    {691, 4, 40, 24},
    {734, 4, 40, 24},
    {648, 31, 62, 24},
    {712, 31, 62, 24},
}};

// A small keyboard, drawn in the window's text colour: the picture of "press a key".
QIcon KeyboardGlyph(const QColor& colour) {
    QPixmap picture(22, 14);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(colour);
    painter.drawRect(0, 0, 21, 13);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 6; ++column)
            painter.drawRect(2 + column * 3, 2 + row * 3, 1, 1);
    }
    painter.drawRect(5, 9, 11, 1);
    return QIcon(picture);
}

// The quiet tint and the mark of each kind of bind but a free key, which looks as ever; the
// mark tells the kinds apart also without their colours.
struct KindLook {
    QColor Tint;
    QString Mark;
};
KindLook LookOf(BindKind kind) {
    switch (kind) {
        case BindKind::BuyScript:
            return {QColor(0xcf, 0xe3, 0xc6), QStringLiteral("$")};
        case BindKind::ChatLine:
            return {QColor(0xc9, 0xd9, 0xee), QStringLiteral("\u00bb")};
        case BindKind::OtherCommand:
            return {QColor(0xee, 0xe0, 0xb8), QStringLiteral("\u2022")};
        case BindKind::Free:
            break;
    }
    return {};
}

// The mark in the top right corner of a key, made when first needed; it lets every click through.
QLabel* MarkOf(QPushButton& key) {
    auto* mark = key.findChild<QLabel*>(QStringLiteral("Mark"), Qt::FindDirectChildrenOnly);
    if (mark != nullptr) return mark;
    mark = new QLabel(&key);
    mark->setObjectName(QStringLiteral("Mark"));
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->setAlignment(Qt::AlignRight | Qt::AlignTop);
    SetFont(*mark, 9, true);
    mark->setGeometry(key.width() - 12, 1, 10, 11);
    return mark;
}

// Gives a key the tint and mark of its bind's kind, or its usual look when it is free.
void ShowKind(QPushButton& key, BindKind kind) {
    const KindLook look = LookOf(kind);
    QPalette palette = key.parentWidget()->palette();
    if (look.Tint.isValid()) palette.setColor(QPalette::Button, look.Tint);
    key.setPalette(palette);
    QLabel* mark = MarkOf(key);
    mark->setText(look.Mark);
    mark->setVisible(!look.Mark.isEmpty());
}

// How the system numbers the places of the keys, and its native scan code as that number.
#ifdef _WIN32
constexpr ScanCodes kScanCodes = ScanCodes::Windows;
unsigned PlaceCode(quint32 native) { return native; }
#else
constexpr ScanCodes kScanCodes = ScanCodes::Linux;
// X11 and Wayland give the kernel's input code plus 8.
unsigned PlaceCode(quint32 native) { return native >= 8 ? native - 8 : 0; }
#endif

// Lets the chat field take no more bytes than others see whole, counted in the text of the chosen
// folder's game and for the chosen mode: what is typed or pasted beyond that is left out. A text
// that was whole before, as one the other mode allowed, is not cut: the pass refuses it.
class ChatTextValidator : public QValidator {
public:
    ChatTextValidator(const TForm2& form, QObject* parent) : QValidator(parent), form_(form) {}

    State validate(QString& input, int& pos) const override {
        const std::size_t limit = std::max(LongestChatText(form_.TeamOnly()), Bytes(last_));
        // What went in last stands before the cursor: it goes again, character by character.
        while (pos > 0 && Bytes(input) > limit) {
            const int length =
                pos >= 2 && input[pos - 1].isLowSurrogate() && input[pos - 2].isHighSurrogate() ? 2
                                                                                                : 1;
            input.remove(pos - length, length);
            pos -= length;
        }
        last_ = input;
        return Acceptable;
    }

private:
    std::size_t Bytes(const QString& text) const {
        return ChatTextBytes(text.toStdString(), form_.Game());
    }

    const TForm2& form_;
    mutable QString last_;  // the text the field holds
};

}  // namespace

TForm2::TForm2(ProgramState& state, const UserChoices& choices, WindowSide& windows)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      state_(state),
      choices_(choices),
      windows_(windows) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Tastaturbeispiel"));
    setWindowIcon(QIcon(QStringLiteral(":/tastenwerk.ico")));
    resize(kOuterSize);
    SetFont(*this, 11);

    CreateKeyButtons();

    RadioGroup1 =
        Place(new RadioGroup({tr("gewähltes Kaufscript binden"), tr("Spruch binden")}, this),
              "RadioGroup1", 8, 224, 361, 49);
    RadioGroup1->SetItemIndex(0);
    // The group has no caption on screen; a screen reader says what its two items choose between.
    RadioGroup1->setAccessibleName(tr("Art der Bindung"));

    CheckBox1 = Place(new QCheckBox(tr("nur ans Team"), this), "CheckBox1", 384, 240, 89, 17);
    CheckBox1->hide();
    FitCaption(*CheckBox1);

    Edit1 = Place(new QLineEdit(tr("Hallo Leute"), this), "Edit1", 480, 238, 281, 21);
    Edit1->setAccessibleName(tr("Spruch"));
    Edit1->hide();
    // No longer than a chat line the game can take; the pass refuses what is too long for the
    // chosen key and mode.
    Edit1->setMaxLength(static_cast<int>(tastenwerk::kLongestChatText));
    Edit1->setValidator(new ChatTextValidator(*this, Edit1));

    BitBtn2 =
        Place(new QPushButton(tr("Script eintragen lassen"), this), "BitBtn2", 488, 272, 145, 33);
    BitBtn2->setIcon(Glyph(QStringLiteral(":/check_mark.bmp")));
    BitBtn2->setIconSize(QSize(18, 18));
    BitBtn2->setDefault(true);

    BitBtn1 = Place(new QPushButton(tr("Zurück"), this), "BitBtn1", 640, 272, 113, 33);
    BitBtn1->setIcon(Glyph(QStringLiteral(":/red_cross.bmp")));
    BitBtn1->setIconSize(QSize(18, 18));

    Label2 = Place(new QLabel(tr("aktuelle Tastenwahl :"), this), "Label2", 72, 288, 175, 24);
    SetFont(*Label2, 19);
    FitTextWidth(*Label2, Label2->text(), Label2->width());

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setLineWidth(1);
    Bevel1->setGeometry(304, 280, 140, 40);

    // The display is created after its box, so it is drawn on top of it.
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAccessibleName(tr("aktuelle Tastenwahl"));
    SetFont(*Label1, 19);
    Label1->setGeometry(344, 288, Label1->sizeHint().width(), 24);

    Label3 = Place(new QLabel(tr("Tastenwerk – Kaufscripts auf eine Taste"), this), "Label3", 496,
                   308, 247, 13);
    SetFont(*Label3, 11);
    SetTextColour(*Label3, Qt::blue);

    // Between the current-key display and "Script eintragen lassen", where the window is free.
    SpeedButton1 = Place(new QPushButton(this), "SpeedButton1", 447, 283, 38, 34);
    SpeedButton1->setCheckable(true);
    SpeedButton1->setIcon(KeyboardGlyph(palette().color(QPalette::ButtonText)));
    SpeedButton1->setIconSize(QSize(22, 14));
    SpeedButton1->setAccessibleName(tr("Taste drücken"));
    SpeedButton1->setToolTip(
        tr("Taste drücken (Strg+T): die nächste Taste, die du drückst, "
           "wird gewählt (Esc bricht ab)"));
    // Outside the tab order, which the keyboard's keys run through as before; the keyboard
    // reaches it by Ctrl+T.
    SpeedButton1->setFocusPolicy(Qt::ClickFocus);
    auto* pressKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    connect(pressKey, &QShortcut::activated, this, [this] { SpeedButton1Click(true); });

    // The keyboard's keys by number, keypad "," before keypad "0", then the mouse keys.
    QList<QWidget*> tabOrder(KeyButtons.begin(), KeyButtons.begin() + 104);
    tabOrder << KeyButtons[105] << KeyButtons[104];
    tabOrder.append(QList<QWidget*>(KeyButtons.begin() + 106, KeyButtons.end()));
    tabOrder << BitBtn1 << BitBtn2 << Edit1 << CheckBox1 << RadioGroup1->Item(0)
             << RadioGroup1->Item(1);
    SetTabOrder(tabOrder);
    CreateKeyLegend();

    connect(BitBtn2, &QPushButton::clicked, this, &TForm2::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
    connect(RadioGroup1, &RadioGroup::ItemChosen, this, &TForm2::RadioGroup1Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm2::SpeedButton1Click);
}

void TForm2::SpeedButton1Click(bool on) {
    SpeedButton1->setChecked(on);
    // Every key and mouse event of the application passes by the window while it is on, ahead
    // of the focused control and of Tab.
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TForm2::PressedKey(QObject* watched, QEvent* event) {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) return false;
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            event->accept();  // no shortcut takes the key
            return true;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->isAutoRepeat()) return true;
            if (key->key() == Qt::Key_Escape) {
                SpeedButton1Click(false);
                return true;
            }
            ChooseKeyAt(KeyButtonAtScanCode(PlaceCode(key->nativeScanCode()), kScanCodes));
            return true;
        }
        case QEvent::KeyRelease:
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto button = static_cast<QMouseEvent*>(event)->button();
            const int number = button == Qt::MiddleButton    ? 107
                               : button == Qt::BackButton    ? 108
                               : button == Qt::ForwardButton ? 109
                                                             : 0;
            if (number != 0) {
                ChooseKeyAt(number);
                return true;
            }
            // The left and right buttons work as ever and end the mode; on the mode's own
            // button, its click does.
            if (widget != SpeedButton1) SpeedButton1Click(false);
            return false;
        }
        case QEvent::Wheel: {
            const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
            if (delta != 0) ChooseKeyAt(delta > 0 ? 110 : 111);
            return true;
        }
        default:
            return false;
    }
}

void TForm2::ChooseKeyAt(int number) {
    SpeedButton1Click(false);
    if (number < 1 || number > KeyButtons.size()) {
        windows_.ShowInformation(
            tr("Diese Taste hat die Tastatur auf dem Bild nicht: sie wählt keine Taste.")
                .toStdString());
        return;
    }
    const QByteArray name = "Button" + QByteArray::number(number);
    const Language& language = choices_.WindowLanguage();
    const KeyEntry* key = KeyForButton(language.Keys, name.toStdString());
    // The keys of today's game count where the picture shows them, for a folder of that game.
    if (key == nullptr && game_ == GameKind::Today)
        key = KeyForButton(language.TodaysGameKeys, name.toStdString());
    if (key == nullptr) {
        windows_.ShowInformation(
            tr("Diese Taste ist auf dem Bild leer: sie wählt keine Taste.").toStdString());
        return;
    }
    KeyButtons[number - 1]->setFocus();
    KeyButtonClick(*key);
}

void TForm2::CreateKeyButtons() {
    // The keyboard of the windows' language.
    const std::span<const KeyEntry> keys = choices_.WindowLanguage().Keys;
    const std::span<const KeyEntry> todays = choices_.WindowLanguage().TodaysGameKeys;
    tableButtons_.assign(keys.size(), nullptr);
    todaysButtons_.assign(todays.size(), nullptr);
    for (int number = 1; number <= static_cast<int>(kKeyPlaces.size()); ++number) {
        const KeyPlace& place = kKeyPlaces[static_cast<std::size_t>(number - 1)];
        const QByteArray name = "Button" + QByteArray::number(number);
        auto* button = Place(new QPushButton(this), name.constData(), place.Left, place.Top,
                             place.Width, place.Height);
        if (const KeyEntry* key = KeyForButton(keys, name.toStdString())) {
            button->setText(FromUtf8(key->Caption));
            tableButtons_[static_cast<std::size_t>(key - keys.data())] = button;
            connect(button, &QPushButton::clicked, this, [this, key] { KeyButtonClick(*key); });
            // The key's menu opens on a right click, the Menu key and Shift+F10.
            button->installEventFilter(this);
        } else {
            // A blank key keeps its empty name and still takes the focus; a screen reader says
            // what it is. A key of today's game only is blank until ShowKeyBinds finds that game.
            button->setAccessibleDescription(tr("leere Taste, wählt keine Taste"));
            if (const KeyEntry* today = KeyForButton(todays, name.toStdString())) {
                todaysButtons_[static_cast<std::size_t>(today - todays.data())] = button;
                connect(button, &QPushButton::clicked, this, [this, today] {
                    if (game_ == GameKind::Today) KeyButtonClick(*today);
                });
                button->installEventFilter(this);
            }
        }
        KeyButtons << button;
    }
}

void TForm2::CreateKeyLegend() {
    KeyLegend = Place(new QWidget(this), "KeyLegend", 8, 47, 502, 16);
    const std::pair<BindKind, QString> kinds[] = {
        {BindKind::Free, tr("frei")},
        {BindKind::BuyScript, tr("Kaufscript")},
        {BindKind::ChatLine, tr("Spruch", "what a key does")},
        {BindKind::OtherCommand, tr("anderer Befehl")}};
    int left = 0;
    for (const auto& [kind, text] : kinds) {
        const KindLook look = LookOf(kind);
        auto* swatch = new QLabel(look.Mark, KeyLegend);
        swatch->setGeometry(left, 1, 14, 14);
        swatch->setAlignment(Qt::AlignCenter);
        swatch->setFrameStyle(QFrame::Panel | QFrame::Raised);
        SetFont(*swatch, 9, true);
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window,
                         look.Tint.isValid() ? look.Tint : palette.color(QPalette::Button));
        swatch->setPalette(palette);
        swatch->setAutoFillBackground(true);
        auto* name = new QLabel(text, KeyLegend);
        SetFont(*name, 11);
        name->adjustSize();
        name->move(left + 18, (KeyLegend->height() - name->height()) / 2);
        left += 18 + name->width() + 14;
    }
    KeyLegend->setAccessibleName(tr("Farben der Tasten"));
}

void TForm2::KeyButtonClick(const KeyEntry& key) {
    Label1->setText(FromUtf8(SelectKey(state_, key)));
    // The display's name stays "aktuelle Tastenwahl"; the key it shows is read as its
    // description.
    Label1->setAccessibleDescription(Label1->text());
    Label1->resize(Label1->sizeHint().width(), Label1->height());
    CentreKeyLabel();
}

std::string TForm2::KeyLabel() const { return Label1->text().toStdString(); }

int TForm2::BindMode() const { return RadioGroup1->ItemIndex(); }

std::string TForm2::ChatText() const { return Edit1->text().toStdString(); }

bool TForm2::TeamOnly() const { return CheckBox1->isChecked(); }

void TForm2::CentreKeyLabel() {
    Label1->move(Bevel1->x() + Bevel1->width() / 2 - Label1->width() / 2, Label1->y());
}

QPushButton* TForm2::ButtonOfRow(std::size_t row) const {
    return row < tableButtons_.size() ? tableButtons_[row]
                                      : todaysButtons_[row - tableButtons_.size()];
}

void TForm2::ShowKeyBinds() {
    SystemFileSystem files;
    const Language& language = choices_.WindowLanguage();
    game_ = GameOfFolder(files, choices_.GameFolder());
    binds_ = KeyTableBinds(files, choices_.GameFolder(), language);
    // The keys of today's game only: shown for it, blank for the older game.
    const bool today = game_ == GameKind::Today;
    for (std::size_t i = 0; i < todaysButtons_.size(); ++i) {
        QPushButton* button = todaysButtons_[i];
        button->setText(today ? FromUtf8(language.TodaysGameKeys[i].Caption) : QString());
        if (today) continue;
        ShowKind(*button, BindKind::Free);  // a blank key looks as blank keys do
        button->setToolTip(QString());
        button->setAccessibleDescription(tr("leere Taste, wählt keine Taste"));
        // Chosen for today's game, such a key is no key of the older one.
        if (state_.ChosenKey == &language.TodaysGameKeys[i] &&
            Label1->text() == FromUtf8(language.TodaysGameKeys[i].DisplayLabel)) {
            Label1->clear();
            Label1->setAccessibleDescription(QString());
            Label1->resize(Label1->sizeHint().width(), Label1->height());
            CentreKeyLabel();
        }
    }
    for (std::size_t row = 0; row < binds_.size(); ++row) {
        const QString text = FromUtf8(DescribeKeyBind(binds_[row], language, game_));
        // A tip that looks like markup, as a chat line may, would be drawn as markup: such a
        // text goes in as rich text that shows it as written.
        ButtonOfRow(row)->setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text)
                                                               : text);
        ButtonOfRow(row)->setAccessibleDescription(text);
        ShowKind(*ButtonOfRow(row), KindOfBind(binds_[row], game_));
    }
}

void TForm2::ShowKeyMenu(const KeyEntry& key, const QPoint& where) {
    // One menu at a time: a second request while it is open, as a system may send for one key
    // press, changes nothing.
    if (KeyMenu && KeyMenu->isVisible()) return;
    const Language& language = choices_.WindowLanguage();
    const std::span<const KeyEntry> todays = language.TodaysGameKeys;
    const auto row = &key >= todays.data() && &key < todays.data() + todays.size()
                         ? language.Keys.size() + static_cast<std::size_t>(&key - todays.data())
                         : static_cast<std::size_t>(&key - language.Keys.data());
    const BindTakeBack back = row < binds_.size() ? TakeBack(binds_[row], game_) : BindTakeBack{};
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("KeyMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* buy = menu->addAction(tr("Kaufliste übernehmen"));
    buy->setEnabled(back.Buy.has_value());
    if (back.Buy)
        connect(buy, &QAction::triggered, this,
                [this, &key, list = *back.Buy] { TakeBuyList(key, list); });
    QAction* chat = menu->addAction(tr("Spruch übernehmen"));
    chat->setEnabled(back.Chat.has_value());
    if (back.Chat)
        connect(chat, &QAction::triggered, this,
                [this, &key, line = *back.Chat] { TakeChatLine(key, line); });
    QAction* free = menu->addAction(tr("Taste freigeben"));
    free->setEnabled(back.Bound);
    connect(free, &QAction::triggered, this, [this, &key] { FreeKeyClick(key); });
    KeyMenu = menu;
    menu->popup(where);
}

void TForm2::TakeBuyList(const KeyEntry& key, const BuyList& list) {
    KeyButtonClick(key);
    RadioGroup1->SetItemIndex(0);
    Form1->ShowBuyList(list);
    // As "Zurück", but the silencer option keeps the tick the list gave it.
    SwapWindows(*this, *Form1, /*centre=*/false);
}

void TForm2::TakeChatLine(const KeyEntry& key, const ChatLine& chat) {
    KeyButtonClick(key);
    RadioGroup1->SetItemIndex(1);
    // The mode first: the field takes the text for it.
    CheckBox1->setChecked(chat.TeamOnly);
    Edit1->setText(FromUtf8(chat.Text));
}

void TForm2::FreeKeyClick(const KeyEntry& key) {
    FreeKey(key, choices_, windows_);
    ShowKeyBinds();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (SpeedButton1->isChecked() && PressedKey(watched, event)) return true;
    // The menu opens on a right click or the system's own request for it, on the Menu key and on
    // Shift+F10; from the keyboard over the middle of the key, from the mouse where it points.
    const auto* menuEvent =
        event->type() == QEvent::ContextMenu ? static_cast<QContextMenuEvent*>(event) : nullptr;
    bool fromKeyboard = menuEvent != nullptr && menuEvent->reason() != QContextMenuEvent::Mouse;
    if (event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        fromKeyboard =
            (keyEvent->key() == Qt::Key_Menu && keyEvent->modifiers() == Qt::NoModifier) ||
            (keyEvent->key() == Qt::Key_F10 && keyEvent->modifiers() == Qt::ShiftModifier);
    }
    if (menuEvent == nullptr && !fromKeyboard) return QWidget::eventFilter(watched, event);
    const KeyEntry* key = nullptr;
    const QPushButton* button = nullptr;
    const auto place = std::find(tableButtons_.begin(), tableButtons_.end(), watched);
    const auto todays = std::find(todaysButtons_.begin(), todaysButtons_.end(), watched);
    if (place != tableButtons_.end()) {
        key = &choices_.WindowLanguage()
                   .Keys[static_cast<std::size_t>(place - tableButtons_.begin())];
        button = *place;
    } else if (todays != todaysButtons_.end() && game_ == GameKind::Today) {
        key = &choices_.WindowLanguage()
                   .TodaysGameKeys[static_cast<std::size_t>(todays - todaysButtons_.begin())];
        button = *todays;
    }
    if (key == nullptr) return QWidget::eventFilter(watched, event);
    ShowKeyMenu(
        *key, fromKeyboard ? button->mapToGlobal(button->rect().center()) : menuEvent->globalPos());
    return true;
}

void TForm2::BitBtn2Click() {
    EnterScript(state_, choices_, windows_);
    // While the picker stays (chat lines, refusals, failures), the key just bound shows its new
    // bind at once; a picker that a buy script closed is read anew when it is shown again.
    if (isVisible()) ShowKeyBinds();
}

void TForm2::BitBtn1Click() {
    SwapWindows(*this, *Form1, /*centre=*/false);
    Form1->ClearFitSilencer();
}

void TForm2::RadioGroup1Click() {
    const bool chatLine = RadioGroup1->ItemIndex() != 0;
    CheckBox1->setVisible(chatLine);
    Edit1->setVisible(chatLine);
}

void TForm2::FormClose() { EndProgram(); }

void TForm2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The outer size is fixed; the client area gets what the frame leaves of it.
    const QSize frame = frameGeometry().size() - size();
    if (size() != kOuterSize - frame) resize(kOuterSize - frame);
}

void TForm2::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    // A focused button takes Enter itself; elsewhere Enter means the default button. Real keys
    // choose nothing, and Esc closes nothing.
    if (!PressButtonOnEnter(*event, *this, BitBtn2)) QWidget::keyPressEvent(event);
}

}  // namespace tastenwerk
