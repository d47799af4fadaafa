// Chooses the language from the system's UI languages and installs the compiled translations
// that the program carries in its resources.
#include "ui/language_choice.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <string>

// The compiled translations live in this library; the program has to ask for them by name.
static void LoadTranslations() { Q_INIT_RESOURCE(translations); }

namespace tastenwerk {

const Language& SystemLanguage() {
    std::vector<std::string> names;
    for (const QString& name : QLocale::system().uiLanguages()) names.push_back(name.toStdString());
    return ChooseLanguage(names);
}

Translations::Translations(const Language& language) {
    LoadTranslations();
    const QString code =
        QString::fromLatin1(language.Code.data(), static_cast<qsizetype>(language.Code.size()));
    // Qt's own texts first, so that the program's, installed later, are looked up first.
    for (const QString& catalogue : {QStringLiteral("qtbase_"), QStringLiteral("tastenwerk_")}) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(catalogue + code, QStringLiteral(":/translations"))) continue;
        if (QCoreApplication::installTranslator(translator.get()))
            installed_.push_back(std::move(translator));
    }
}

Translations::~Translations() {
    for (const std::unique_ptr<QTranslator>& translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
}

}  // namespace tastenwerk
