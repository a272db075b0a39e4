#include "ui/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <string>
#include <vector>

#include "block/BlockValues.h"
#include "render/DrawingWords.h"

namespace ui {

namespace {

constexpr char kMessagesContext[] = "Messages";
// How the windows name a cell: "Number of storeys, left".
constexpr char kCellWords[] = QT_TRANSLATE_NOOP("Messages", "%1, %2");
// A figure's caption with its unit.
constexpr char kWithUnit[] = QT_TRANSLATE_NOOP("Messages", "%1 (%2)");
QString installedLanguage;

QString LanguageOf(const QString& name) {
    // "nl_BE.UTF-8", "en_GB", "nl" -> "nl", "en"; "C" and "POSIX" name none.
    const QString code = name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0).section('@', 0, 0);
    return kLanguages.contains(code) ? code : QString();
}

}  // namespace

QString ChooseLanguage(const QString& setting, const QString& languageVariable, const QString& langVariable) {
    if (kLanguages.contains(setting)) return setting;
    // LANGUAGE lists the user's languages in order; gettext ignores it under
    // the C locale, but a desktop rarely runs with one, so it is read as is.
    for (const QString& entry : languageVariable.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (const QString language = LanguageOf(entry); !language.isEmpty()) return language;
    if (const QString language = LanguageOf(langVariable); !language.isEmpty()) return language;
    return QStringLiteral("en");
}

QString SystemLanguage() {
    // The locale of messages, as the C library takes it: LC_ALL over
    // LC_MESSAGES over LANG.
    QString messagesLocale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messagesLocale = qEnvironmentVariable(variable);
        if (!messagesLocale.isEmpty()) break;
    }
    return ChooseLanguage(QSettings().value(QLatin1String(kLanguageSetting)).toString(),
                          qEnvironmentVariable("LANGUAGE"), messagesLocale);
}

QString InstalledLanguage() {
    return installedLanguage;
}

bool InstallTranslations(const QString& language) {
    static QTranslator* own = nullptr;
    static QTranslator* qt = nullptr;
    for (QTranslator** translator : {&own, &qt}) {
        if (*translator != nullptr) {
            QCoreApplication::removeTranslator(*translator);
            delete *translator;
            *translator = nullptr;
        }
    }
    installedLanguage = language;
    if (!kLanguages.contains(language)) return true;
    own = new QTranslator;
    const bool loaded = own->load(QStringLiteral(":/i18n/gridvale_%1.qm").arg(language));
    if (loaded) QCoreApplication::installTranslator(own);
    // Qt's own texts: standard buttons, file dialogs. Debian ships them
    // apart (qt6-translations-l10n); without them those stay English.
    qt = new QTranslator;
    if (qt->load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    return loaded;
}

QString Shown(const QString& text) {
    return QCoreApplication::translate(render::kTextsContext, text.toUtf8().constData());
}

QString Shown(const char* text) {
    return QCoreApplication::translate(render::kTextsContext, text);
}

render::SheetWords ShownWords() {
    return [](const std::string& text) { return Shown(text.c_str()).toStdString(); };
}

QString ShownFigure(std::string_view key) {
    const block::ValueName name = block::NameOf(key);
    const QString caption = Shown(name.caption);
    if (*name.unit == '\0') return caption;
    return QCoreApplication::translate(kMessagesContext, kWithUnit).arg(caption, Shown(name.unit));
}

QString ShownMessage(const status::Message& message) {
    switch (message.code()) {
        case status::Code::kCellNamed:
        case status::Code::kCellTitle: {
            // A window names a cell by its row's caption and its side, as
            // the planner reads them, not by the name of its column.
            QString caption = ShownMessage(message.args()[1]);
            qsizetype digits = 0;
            while (digits < caption.size() && caption[digits].isDigit()) ++digits;
            if (digits > 0) caption = caption.mid(digits).trimmed();
            return QCoreApplication::translate(kMessagesContext, kCellWords)
                .arg(caption, ShownMessage(message.args()[2]));
        }
        case status::Code::kVerbatim: return QString::fromStdString(message.text());
        case status::Code::kText: return Shown(message.text().c_str());
        case status::Code::kLines: {
            QStringList lines;
            for (const status::Message& line : message.args()) lines << ShownMessage(line);
            return lines.join(QLatin1Char('\n'));
        }
        default: break;
    }
    // The same template the English comes from, as the translations have
    // it; its arguments go in by the one filling, in UTF-8.
    std::vector<std::string> args;
    for (const status::Message& arg : message.args()) args.push_back(ShownMessage(arg).toStdString());
    const QString templ = QCoreApplication::translate(kMessagesContext, status::TemplateOf(message.code()));
    return QString::fromStdString(status::Fill(templ.toStdString(), args));
}

QString ShownStatus(const status::Status& status) {
    return status.ok() ? QString() : ShownMessage(status.error());
}

}  // namespace ui
