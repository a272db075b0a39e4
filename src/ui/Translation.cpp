#include "ui/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>
#include <array>

namespace ui {

namespace {

constexpr char kTextsContext[] = "Texts";
constexpr char kMessagesContext[] = "Messages";
QString installedLanguage;

// The messages the screens, the design files and the exports put together,
// with %1, %2, ... for their parts, and which parts are texts to translate
// in turn (bit 0 for %1, ...) rather than names, numbers or typed text.
// A line is matched whole, in this order.
struct MessageTemplate {
    const char* text;
    unsigned translatedParts;
};
constexpr std::array kMessageTemplates = {
    MessageTemplate{QT_TRANSLATE_NOOP("Messages", "%1: \"%2\" %3. Nothing was changed."), 0b101},
    MessageTemplate{QT_TRANSLATE_NOOP("Messages", "is too small; values down to %1 are accepted, and 0"), 0},
    MessageTemplate{QT_TRANSLATE_NOOP("Messages", "%1 is locked and takes no typing."), 0},
    MessageTemplate{
        QT_TRANSLATE_NOOP("Messages", "%1island.BMP and cumulative Allotments.xls saved in current directory."), 0},
    MessageTemplate{QT_TRANSLATE_NOOP("Messages", "%1Gridvale.BMP saved in current directory. "), 0},
    MessageTemplate{QT_TRANSLATE_NOOP("Messages", "%1island.BMP and cumulative Allotments.xls saved in %2."), 0},
    MessageTemplate{QT_TRANSLATE_NOOP("Messages", "%1Gridvale.BMP saved in %2. "), 0},
    MessageTemplate{QT_TRANSLATE_NOOP("Messages", "Nothing was added to %1."), 0},
    MessageTemplate{QT_TRANSLATE_NOOP("Messages", "Could not add the report to %1: %2."), 0b10},
    MessageTemplate{QT_TRANSLATE_NOOP("Messages", "%1 could not be saved: %2."), 0b10},
    MessageTemplate{QT_TRANSLATE_NOOP("Messages", "%1 could not be opened: %2."), 0b10},
    MessageTemplate{QT_TRANSLATE_NOOP("Messages", "Could not write %1: %2."), 0b10},
    MessageTemplate{QT_TRANSLATE_NOOP("Messages", "Could not read %1: %2."), 0b10},
    MessageTemplate{QT_TRANSLATE_NOOP("Messages", "the name must end in %1"), 0},
    MessageTemplate{QT_TRANSLATE_NOOP("Messages", "it is %1 bytes, far larger than any design"), 0},
    MessageTemplate{QT_TRANSLATE_NOOP("Messages", "it is not valid JSON (%1 at byte %2)"), 0},
    MessageTemplate{
        QT_TRANSLATE_NOOP("Messages", "it was written in format version %1, newer than this Gridvale reads (%2)"), 0},
    MessageTemplate{QT_TRANSLATE_NOOP("Messages", "target %1 to %2"), 0},
    MessageTemplate{QT_TRANSLATE_NOOP("Messages", "target at least %1"), 0},
    MessageTemplate{QT_TRANSLATE_NOOP("Messages", "target at most %1"), 0},
    // A block cell's title, "W(2) (02 G.floor surface (m2), left)", as the
    // block screen names a cell; last, since it matches loosely.
    MessageTemplate{QT_TRANSLATE_NOOP("Messages", "%1 (%2, %3)"), 0b110},
};

QString LanguageOf(const QString& name) {
    // "nl_BE.UTF-8", "en_GB", "nl" -> "nl", "en"; "C" and "POSIX" name none.
    const QString code = name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0).section('@', 0, 0);
    return kLanguages.contains(code) ? code : QString();
}

QRegularExpression PatternOf(const QString& templ) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QStringList pieces = templ.split(placeholder);
    for (QString& piece : pieces) piece = QRegularExpression::escape(piece);
    const QString pattern = pieces.join(QStringLiteral("(.*?)"));
    return QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$"),
                              QRegularExpression::DotMatchesEverythingOption);
}

// Compiled once: the windows translate a message for every figure's tooltip.
const std::array<QRegularExpression, kMessageTemplates.size()>& Patterns() {
    static const auto patterns = [] {
        std::array<QRegularExpression, kMessageTemplates.size()> compiled;
        for (std::size_t i = 0; i < kMessageTemplates.size(); ++i)
            compiled[i] = PatternOf(QString::fromUtf8(kMessageTemplates[i].text));
        return compiled;
    }();
    return patterns;
}

QString TranslatedLine(const QString& line, int depth) {
    if (line.isEmpty()) return line;
    for (std::size_t t = 0; t < kMessageTemplates.size(); ++t) {
        const MessageTemplate& templ = kMessageTemplates[t];
        const QRegularExpressionMatch match = Patterns()[t].match(line);
        if (!match.hasMatch()) continue;
        const QString translated = QCoreApplication::translate(kMessagesContext, templ.text);
        QStringList parts;
        for (int i = 1; i <= match.lastCapturedIndex(); ++i) {
            const bool text = (templ.translatedParts >> (i - 1)) & 1u;
            parts << (text && depth < 3 ? TranslatedLine(match.captured(i), depth + 1) : match.captured(i));
        }
        // Parts go in one pass, so a part holding "%1" is not taken for a place.
        QString out;
        for (int i = 0; i < translated.size(); ++i) {
            if (translated[i] == QLatin1Char('%') && i + 1 < translated.size() && translated[i + 1].isDigit()) {
                const int index = translated[i + 1].digitValue() - 1;
                if (index >= 0 && index < parts.size()) {
                    out += parts[index];
                    ++i;
                    continue;
                }
            }
            out += translated[i];
        }
        return out;
    }
    return QCoreApplication::translate(kTextsContext, line.toUtf8().constData());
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
    return QCoreApplication::translate(kTextsContext, text.toUtf8().constData());
}

QString Shown(const char* text) {
    return QCoreApplication::translate(kTextsContext, text);
}

QString ShownMessage(const QString& message) {
    QStringList lines = message.split(QLatin1Char('\n'));
    for (QString& line : lines) line = TranslatedLine(line, 0);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace ui
