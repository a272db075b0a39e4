#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

#include "render/Sheet.h"
#include "status/Status.h"

namespace ui {

// The languages the windows speak besides the program's own texts, which
// mix Dutch and English.
inline const QStringList kLanguages = {QStringLiteral("en"), QStringLiteral("nl")};
// QSettings key of the language chosen in View > Language; empty or absent
// means the system's.
inline constexpr char kLanguageSetting[] = "language";

// The language to show: the setting when it names one of kLanguages, else
// the first known one in LANGUAGE (a colon-separated list), else LANG's,
// else English.
QString ChooseLanguage(const QString& setting, const QString& languageVariable, const QString& langVariable);
// ChooseLanguage from the stored setting and the environment; LC_ALL or
// LC_MESSAGES, when set, stand for LANG as they do for the C library.
QString SystemLanguage();

// Makes the application's translators speak language; with an unknown one
// the program's own texts show. Returns false when its translations could
// not be loaded.
bool InstallTranslations(const QString& language);
// The language InstallTranslations last made the windows speak; empty
// before it ran.
QString InstalledLanguage();

// A text that lower layers (block rows, levels, figures) hand the windows,
// in the language shown. Those layers keep their texts as they are, since
// the same texts go into files and JSON.
QString Shown(const QString& text);
QString Shown(const char* text);
// Shown as a drawing's words, so a sheet or a picture written from the
// windows speaks as they do.
render::SheetWords ShownWords();

// A message from the lower layers in the language shown: its template
// looked up in the "Messages" context, its arguments filled in, each shown in
// turn (a program text as Shown shows it, a name or number as it is).
// A figure or value of the block as the windows name it: its caption in
// the window's language, with its unit, e.g. "Density (houses/ha)".
QString ShownFigure(std::string_view key);

QString ShownMessage(const status::Message& message);
// The failure's message as ShownMessage shows it; empty on success.
QString ShownStatus(const status::Status& status);

}  // namespace ui
