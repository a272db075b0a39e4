/*
 * Sets the names Qt derives its settings location from, then copies settings from an earlier
 * location into the new one, once.
 */
#include "ui/ProgramName.h"

#include <QCoreApplication>
#include <QSettings>

namespace ui {

namespace {

constexpr char kCarriedOver[] = "earlierSettingsCarriedOver";

}  // namespace

void NameProgram() {
    QCoreApplication::setOrganizationName(QStringLiteral("Gridvale"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("gridvale.org"));
    QCoreApplication::setApplicationName(QStringLiteral("Gridvale"));

    // Constructed after the names are set, since a default QSettings takes its location from them.
    QSettings settings;
    if (settings.value(QLatin1String(kCarriedOver)).toBool()) return;
    // The name Qt gives settings when the organisation has none.
    const QSettings earlier(QStringLiteral("Unknown Organization"), QStringLiteral("Gridvale"));
    // A key already present keeps its value.
    for (const QString& key : earlier.allKeys())
        if (!settings.contains(key)) settings.setValue(key, earlier.value(key));
    settings.setValue(QLatin1String(kCarriedOver), true);
    settings.sync();
}

}  // namespace ui
