// Builds the main window's controls and runs its handlers.
#include "ui/Unit1.h"

#include "core/language/language.h"
#include "core/pass/alias_block.h"
#include "core/pass/game_folder_check.h"
#include "core/script/buy_command.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/application_frame.h"
#include "ui/classic_look.h"
#include "ui/controls.h"
#include "ui/core_text.h"
#include "ui/game_folder_memory.h"
#include "ui/link_addresses.h"
#include "ui/shell_calls.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QStringList>

#include <algorithm>
#include <future>
#include <utility>

namespace tastenwerk {

TForm1* Form1 = nullptr;

namespace {

// The fixed client area, which the background picture covers.
constexpr QSize kClientSize(575, 481);
// The row of the catalogue whose item shows the silencer option: the M4A1.
constexpr std::size_t kSilencerRow = 15;

}  // namespace

TForm1::TForm1(ProgramState& state, const UserChoices& choices, WindowSide& windows,
               ShellCalls& shell)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      state_(state),
      choices_(choices),
      windows_(windows),
      shell_(shell) {
    // Decoding the large background picture and stretching it over the client area take as
    // long as building most of the window, so they run on a worker thread meanwhile; the
    // picture is set once every control exists.
    std::future<std::pair<QImage, QImage>> background = std::async(std::launch::async, [] {
        QImage picture(QStringLiteral(":/background.bmp"));
        QImage stretched = StretchedCopy(picture, kClientSize);
        return std::pair(std::move(picture), std::move(stretched));
    });
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Morvens Tastenwerk 2.22"));
    setWindowIcon(QIcon(QStringLiteral(":/tastenwerk.ico")));
    setFixedSize(kClientSize);
    SetFont(*this, 11);

    // The background picture comes first, so every other control lies above it.
    Image1 = Place(new StretchedPicture(this), "Image1", 456, -320, 581, 453);
    Image1->setAccessibleName(tr("Hintergrundbild"));

    // The items by their names in the windows' language.
    QStringList items;
    for (std::string_view label : choices_.WindowLanguage().ItemLabels) items << FromUtf8(label);
    ComboBox1 = CreateSlot(1, 208, items);
    ComboBox2 = CreateSlot(2, 232, items);
    ComboBox3 = CreateSlot(3, 256, items);
    ComboBox4 = CreateSlot(4, 280, items);
    ComboBox5 = CreateSlot(5, 304, items);
    ComboBox6 = CreateSlot(6, 328, items);

    Edit2 = Place(new QLineEdit(StartGameFolder(), this), "Edit2", 8, 152, 193, 24);
    Edit2->setToolTip(tr("Gib hier den Pfad deines Half-Life-Verzeichnisses an"));
    SetFont(*Edit2, 13, true);

    ComboBox7 = CreateSlot(7, 352, items);
    slots_ = {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6, ComboBox7};

    Button2 = Place(new QPushButton(tr("Durchsuchen..."), this), "Button2", 120, 176, 81, 25);
    Button2->setToolTip(tr("durchsuche hier deine Ordner nach HalfLife"));
    SetFont(*Button2, 7);

    BitBtn1 = Place(new QPushButton(tr("&Info"), this), "BitBtn1", 472, 384, 73, 33);
    BitBtn1->setIcon(Glyph(QStringLiteral(":/help_glyph.bmp")));
    BitBtn1->setIconSize(QSize(18, 18));

    Button4 =
        Place(new QPushButton(tr("Scripttaste aussuchen !"), this), "Button4", 192, 432, 145, 41);
    Button4->setToolTip(
        tr("Drück hier um dir eine Taste auszusuchen, auf die du dein Script legen willst. Drück "
           "aber auch hier, wenn du einen Spruch auf eine Taste binden willst."));

    Label1 = Place(new QLabel(tr("Half-Life Verzeichnis:"), this), "Label1", 8, 120, 176, 24);
    SetFont(*Label1, 19);
    // The label names the folder field for screen readers; its caption has no access key.
    Label1->setBuddy(Edit2);
    Label2 = Place(new QLabel(tr("für Spruch Scripte auch den Knopf drücken"), this), "Label2", 120,
                   408, 292, 16);
    SetFont(*Label2, 13, true);
    Label3 = Place(new ClickableLabel(tr("e-Mail"), this), "Label3", 488, 424, 49, 20);
    Label3->setToolTip(tr("schreib doch mal was an ") + ContactMailAddress);
    Label4 = Place(new ClickableLabel(tr("Homepage"), this), "Label4", 472, 448, 88, 20);
    Label4->setToolTip(HomepageAddress);
    for (QLabel* link : {static_cast<QLabel*>(Label3), static_cast<QLabel*>(Label4)}) {
        SetFont(*link, 16, true);
        SetTextColour(*link, Qt::blue);
    }
    // The labels are transparent and as large as their text in their font.
    for (QLabel* label :
         {Label1, Label2, static_cast<QLabel*>(Label3), static_cast<QLabel*>(Label4)}) {
        label->adjustSize();
    }

    CheckBox1 = Place(new QCheckBox(tr("automatisch aufs Messer wechseln"), this), "CheckBox1", 192,
                      384, 185, 17);
    CheckBox1->setToolTip(
        tr("Wechselt nach dem Kaufscript sofort aufs Messer. So kannst du schneller laufen."));
    SetBackgroundColour(*CheckBox1, Qt::white);
    CheckBox2 = Place(new QCheckBox(tr("Schalldämpfer sofort aufschrauben"), this), "CheckBox2",
                      344, 208, 185, 17);
    CheckBox2->hide();
    FitCaption(*CheckBox1);
    FitCaption(*CheckBox2);

    // Beside the caption, above the folder field, where the background shows: what the folder
    // holds, checked whenever the field's text changes.
    // It starts in line with the slots, or after the caption where its font makes that wider.
    const int findingLeft = std::max(192, Label1->geometry().right() + 9);
    Label5 = Place(new QLabel(this), "Label5", findingLeft, 128, 568 - findingLeft, 16);
    SetFont(*Label5, 13, true);
    Label5->setAccessibleName(tr("Gefundenes Spiel"));
    connect(Edit2, &QLineEdit::textChanged, this, &TForm1::ShowFolderFinding);
    ShowFolderFinding();

    SetTabOrder({ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6, Edit2, ComboBox7,
                 Button2, BitBtn1, Button4, CheckBox1, CheckBox2});

    // The slot handlers start listening once every control carries its design settings.
    const std::array<void (TForm1::*)(), 7> slotHandlers = {
        &TForm1::ComboBox1Change, &TForm1::ComboBox2Change, &TForm1::ComboBox3Change,
        &TForm1::ComboBox4Change, &TForm1::ComboBox5Change, &TForm1::ComboBox6Change,
        &TForm1::ComboBox7Change};
    for (std::size_t i = 0; i < slots_.size(); ++i)
        connect(slots_[i], &QComboBox::editTextChanged, this, slotHandlers[i]);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Label3, &ClickableLabel::clicked, this, &TForm1::Label3Click);
    connect(Label4, &ClickableLabel::clicked, this, &TForm1::Label4Click);

    auto [picture, stretched] = background.get();
    Image1->SetPicture(std::move(picture), std::move(stretched));
    FormCreate();
}

QComboBox* TForm1::CreateSlot(int number, int top, const QStringList& items) {
    const QByteArray name = "ComboBox" + QByteArray::number(number);
    auto* slot = Place(new QComboBox(this), name.constData(), 192, top, 145, 21);
    // Typed text stays as typed: no inline completion, and Enter adds nothing to the list.
    MakeEditableWithoutCompleter(*slot);
    slot->setInsertPolicy(QComboBox::NoInsert);
    slot->setMaxVisibleItems(8);
    slot->addItems(items);
    slot->setCurrentIndex(-1);
    slot->setEditText(tr("wähle Gegenstand"));
    const QString hint =
        tr("Gib hier deine Waffen in der Reihenfolge an, in der du sie im Spiel kaufen willst");
    slot->setToolTip(hint);
    // Screen readers call the slot by its number, whatever text it holds. On Linux Qt gives a
    // combo box its text as name, so the name also goes on the text field, the combo box's
    // accessible focus child, and on its list once the slot has built it.
    const QString accessibleName = tr("Gegenstand %1").arg(number);
    slot->setAccessibleName(accessibleName);
    slot->lineEdit()->setAccessibleName(accessibleName);
    slot->lineEdit()->setAccessibleDescription(hint);
    NameListWhenBuilt(*slot, accessibleName);
    return slot;
}

std::string TForm1::GameFolder() const {
    // "~", a separator at the end and the cstrike folder itself are understood.
    return UnderstoodGameFolder(Edit2->text().toStdString(),
                                QDir::toNativeSeparators(QDir::homePath()).toStdString());
}

void TForm1::ShowFolderFinding() {
    Label5->setText(FromUtf8(DescribeGameFolder(GameFolder(), choices_.WindowLanguage())));
}

std::array<std::string, 7> TForm1::SlotTexts() const {
    std::array<std::string, 7> texts;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        texts[i] = slots_[i]->currentText().toStdString();
    return texts;
}

bool TForm1::KnifeSwitch() const { return CheckBox1->isChecked(); }

bool TForm1::FitSilencer() const { return CheckBox2->isChecked(); }

void TForm1::ClearFitSilencer() { CheckBox2->setChecked(false); }

void TForm1::FormCreate() {
    QCoreApplication::setApplicationName(ApplicationTitle);
    Image1->setGeometry(rect());
    CentreOnScreen(*this);
    state_.AliasesPresent = false;
}

void TForm1::SlotChange(std::size_t index) {
    QComboBox& slot = *slots_[index];
    if (slot.currentText().isEmpty()) slot.setEditText(QStringLiteral("-"));
    UpdateSilencerOption();
}

void TForm1::ComboBox1Change() { SlotChange(0); }
void TForm1::ComboBox2Change() { SlotChange(1); }
void TForm1::ComboBox3Change() { SlotChange(2); }
void TForm1::ComboBox4Change() { SlotChange(3); }
void TForm1::ComboBox5Change() { SlotChange(4); }
void TForm1::ComboBox6Change() { SlotChange(5); }
void TForm1::ComboBox7Change() { SlotChange(6); }

void TForm1::ShowBuyList(const BuyList& list) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        QComboBox& slot = *slots_[i];
        if (i < list.Items.size()) {
            // The item by its label in the windows' language.
            const QString text = FromUtf8(
                choices_.WindowLanguage()
                    .ItemLabels[static_cast<std::size_t>(list.Items[i] - ItemCatalogue.data())]);
            slot.setCurrentIndex(slot.findText(text));
            slot.setEditText(text);  // also where the list's entry was chosen before and typed over
        } else {
            slot.setCurrentIndex(-1);
            slot.setEditText(tr("wähle Gegenstand"));
        }
    }
    CheckBox1->setChecked(list.KnifeSwitch);
    // Ticked also where it stays hidden, as the command had the silencer piece without an M4A1.
    CheckBox2->setChecked(list.FitSilencer);
}

void TForm1::UpdateSilencerOption() {
    const QString silencerItem = FromUtf8(choices_.WindowLanguage().ItemLabels[kSilencerRow]);
    const bool anySilencerItem = std::any_of(
        slots_.begin(), slots_.end(),
        [&silencerItem](QComboBox* slot) { return slot->currentText() == silencerItem; });
    if (!anySilencerItem) {
        CheckBox2->hide();
        return;
    }
    CheckBox2->show();
    for (QComboBox* slot : slots_) {
        if (slot->currentText() == silencerItem) CheckBox2->move(CheckBox2->x(), slot->y());
    }
}

QString TForm1::SelectGameFolder() {
    // The dialog opens at the folder typed, where there is one.
    return shell_.BrowseForFolderFrom(*this, tr("Bitte gib dein \"Half-Life\"-Verzeichnis an !"),
                                      FromUtf8(GameFolder()));
}

void TForm1::Button2Click() {
    const QString folder = SelectGameFolder();
    // The cstrike folder chosen stands for Half-Life, the folder above it.
    if (!folder.isEmpty())
        Edit2->setText(FromUtf8(UnderstoodGameFolder(folder.toStdString(), std::string())));
}

void TForm1::BitBtn1Click() { SwapWindows(*this, *AboutBox, /*centre=*/true); }

void TForm1::Button4Click() {
    SwapWindows(*this, *Form2, /*centre=*/true);
    PrepareKeyPicker(state_, choices_, windows_);
    Form2->ShowKeyBinds();
}

void TForm1::Label3Click() {
    shell_.OpenLink(*this, QStringLiteral("mailto:") + ContactMailAddress);
}

void TForm1::Label4Click() { shell_.OpenLink(*this, HomepageAddress); }

void TForm1::keyPressEvent(QKeyEvent* event) {
    // The main window has no default button: Enter presses only a focused button.
    if (!PressButtonOnEnter(*event, *this)) QWidget::keyPressEvent(event);
}

}  // namespace tastenwerk
