#include "ui/ProgramName.h"

#include <QSettings>
#include <QTemporaryDir>

#include "QtApp.h"

namespace {

// Settings left by a version whose organisation had no name come over once,
// without overwriting what the program's own folder already holds.
TEST(ProgramNameTest, EarlierSettingsComeOverOnce) {
    QTemporaryDir home;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    {
        QSettings earlier(QStringLiteral("Unknown Organization"), QStringLiteral("Gridvale"));
        earlier.setValue("recentDesigns", QStringList{"/plans/east3.gridvale", "/plans/west4.gridvale"});
        earlier.setValue("language", "nl");
        earlier.setValue("exportFolder", "/plans/out");
    }
    {
        QSettings own(QStringLiteral("Gridvale"), QStringLiteral("Gridvale"));
        own.setValue("exportFolder", "/plans/newer");
    }

    ui::NameProgram();
    EXPECT_EQ(QCoreApplication::organizationName(), "Gridvale");
    QSettings settings;
    EXPECT_TRUE(settings.fileName().startsWith(home.path() + "/Gridvale/")) << settings.fileName().toStdString();
    EXPECT_EQ(settings.value("recentDesigns").toStringList(),
              (QStringList{"/plans/east3.gridvale", "/plans/west4.gridvale"}));
    EXPECT_EQ(settings.value("language").toString(), "nl");
    EXPECT_EQ(settings.value("exportFolder").toString(), "/plans/newer");

    // Once only: what the user changes afterwards stays, and the old file
    // is left as it was.
    settings.setValue("language", "en");
    settings.remove("recentDesigns");
    settings.sync();
    ui::NameProgram();
    EXPECT_EQ(QSettings().value("language").toString(), "en");
    EXPECT_FALSE(QSettings().contains("recentDesigns"));
    EXPECT_EQ(QSettings(QStringLiteral("Unknown Organization"), QStringLiteral("Gridvale")).value("language"), "nl");
}

}  // namespace
