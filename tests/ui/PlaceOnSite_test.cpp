// Edit > Place on Site names the system under its code as the code is
// typed, and the block window says where its plan is placed.
#include "ui/PlaceOnSite.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "QtApp.h"
#include "render/NorthArrow.h"
#include "ui/BlockWindow.h"

namespace {

status::Status Refuse(const QString&, const QString&, const QString&, const QString&) {
    return status::Status::Error(status::Message::Text("not placed"));
}

TEST(PlaceOnSiteDialog, NamesTheSystemAsTheCodeIsTyped) {
    ui::PlaceOnSiteDialog dialog(std::nullopt, QLocale::c(), Refuse);
    // The code it opens with is named at once.
    EXPECT_EQ(dialog.systemLine()->text(), "Amersfoort / RD New");
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"32631", "WGS 84 / UTM zone 31N"},
        {" 2229 ", "NAD83 / California zone 5 (ftUS)"},
        {"4326", "EPSG:4326 is not a projected system; a plan is placed in eastings and northings"},
        {"999999", "EPSG:999999 is no coordinate reference system PROJ knows"},
        {"28992x", "the EPSG code \"28992x\" is not a number"},
        {"-5", "the EPSG code \"-5\" is not a number"},
        {"", ""},
        {"28992", "Amersfoort / RD New"},
    };
    for (const Case& c : cases) {
        dialog.epsgField()->clear();
        QTest::keyClicks(dialog.epsgField(), QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog.systemLine()->text().toStdString(), c.shown) << c.typed;
    }
}

// The same in a process whose GIS module cannot be opened: the line says
// why, naming the module, and nothing crashes.
TEST(PlaceOnSiteDialog, SaysWhyWithoutTheGisModule) {
    if (qEnvironmentVariableIsSet("GRIDVALE_TEST_BROKEN_GIS")) {
        ui::PlaceOnSiteDialog dialog(std::nullopt, QLocale::c(), Refuse);
        const QString shown = dialog.systemLine()->text();
        EXPECT_TRUE(shown.startsWith("GIS files and coordinate systems are not available: ")) << shown.toStdString();
        EXPECT_TRUE(shown.contains("libgridvale_gis.so")) << shown.toStdString();
        return;
    }
    // A damaged module found first on the library path, and this test again.
    QTemporaryDir folder;
    QFile damaged(folder.filePath("libgridvale_gis.so"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a shared object");
    damaged.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("GRIDVALE_TEST_BROKEN_GIS", "1");
    env.insert("LD_LIBRARY_PATH", folder.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=PlaceOnSiteDialog.SaysWhyWithoutTheGisModule"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

class PlacementLineTest : public ::testing::TestWithParam<const char*> {};

// Placed through the dialog, the block window says where on a line of its
// own, its numbers in the window's locale; undo takes the line back.
TEST_P(PlacementLineTest, BlockWindowSaysWhereThePlanLies) {
    QLocale locale(QString::fromLatin1(GetParam()));
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const screens::NumberText numbers(locale);
    ui::BlockWindow window(numbers);
    window.show();
    EXPECT_EQ(window.placementLine()->text(), "");
    QAction* place = nullptr;
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == QLatin1String("Place on &Site...")) place = action;
    ASSERT_NE(place, nullptr);
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::PlaceOnSiteDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->xField()->setText("155000");
        dialog->yField()->setText(locale.toString(463000.25, 'f', 2));
        dialog->rotationField()->setText("30");
        dialog->TryAccept();
        // A refusal would leave the dialog waiting.
        if (dialog->isVisible()) {
            ADD_FAILURE() << dialog->errorLine()->text().toStdString();
            dialog->reject();
        }
    });
    place->trigger();
    ASSERT_TRUE(window.screen().Placement());
    EXPECT_EQ(
        window.placementLine()->text(),
        QStringLiteral("Placed in Amersfoort / RD New (EPSG:28992) at 155000, %1, turned 30\u00b0 counter-clockwise.")
            .arg(locale.toString(463000.25, 'f', 2)));
    window.undoStack()->undo();
    EXPECT_EQ(window.placementLine()->text(), "");
}

INSTANTIATE_TEST_SUITE_P(Locales, PlacementLineTest, ::testing::Values("C", "nl_NL"));

// What a placed plan's sheet says is translated, with a place for each
// number, in every language the windows and drawings speak.
TEST(PlacedSheet, WordsAreTranslated) {
    for (const char* language : {"en", "nl"}) {
        QTranslator translations;
        ASSERT_TRUE(translations.load(QStringLiteral(":/i18n/gridvale_%1.qm").arg(language)));
        for (const std::string& words : render::PlacementWords()) {
            const QString translated = translations.translate("Texts", words.c_str());
            EXPECT_FALSE(translated.isEmpty()) << language << " lacks " << words;
            for (const char* place : {"%1", "%2"})
                EXPECT_EQ(translated.contains(place), QString::fromStdString(words).contains(place))
                    << language << ": " << words;
        }
    }
}

}  // namespace
