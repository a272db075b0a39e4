// What the program loads to start: GDAL and PROJ, pagmo and its TBB and
// Boost, Qt Quick and QML are modules it opens when a command or window
// needs them, never before.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// The libraries only a GIS file, a search or the 3D view needs, and the
// program's own modules, by the start of their file names.
const QStringList kLoadedOnUse = {"libgdal",
                                  "libproj",
                                  "libpagmo",
                                  "libtbb",
                                  "libboost",
                                  "libQt6Quick",
                                  "libQt6Qml",
                                  "libgridvale_gis",
                                  "libgridvale_optimise",
                                  "libgridvale_view3d"};

QStringList LoadedOnUse(const QSet<QString>& libraries) {
    QStringList found;
    for (const QString& library : libraries)
        for (const QString& prefix : kLoadedOnUse)
            if (library.startsWith(prefix)) found << library;
    return found;
}

struct Started {
    int status = -1;
    QString err;
    // The file names of every shared object the dynamic loader mapped,
    // linked or opened.
    QSet<QString> loaded;
};

// Runs the program in folder with the loader's account of the files it
// maps, and the environment's additions.
Started RunProgram(const QStringList& args, const QString& folder, const QStringList& environment = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("GRIDVALE_QUIT_AFTER_FIRST_PAINT", "1");
    env.insert("LD_DEBUG", "files");
    env.insert("LD_DEBUG_OUTPUT", folder + "/loader");
    for (const QString& setting : environment) env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(GRIDVALE_PROGRAM, args);
    Started run;
    if (!process.waitForFinished(60000)) return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.err = QString::fromUtf8(process.readAllStandardError());
    // One file per process: loader.PID.
    static const QRegularExpression file(QStringLiteral("file=(\\S+)"));
    for (const QString& name : QDir(folder).entryList({"loader.*"}, QDir::Files)) {
        QFile account(folder + "/" + name);
        if (!account.open(QIODevice::ReadOnly)) continue;
        for (const QString& line : QString::fromUtf8(account.readAll()).split('\n')) {
            const QRegularExpressionMatch m = file.match(line);
            if (m.hasMatch()) run.loaded.insert(m.captured(1).section('/', -1));
        }
    }
    return run;
}

TEST(Startup, ExecutableLinksNoneOfTheLibrariesLoadedOnUse) {
    QProcess readelf;
    readelf.start("readelf", {"--dynamic", "--wide", GRIDVALE_PROGRAM});
    ASSERT_TRUE(readelf.waitForFinished(30000)) << "readelf (binutils) did not run";
    ASSERT_EQ(readelf.exitCode(), 0);
    QSet<QString> needed;
    static const QRegularExpression entry(QStringLiteral("\\(NEEDED\\).*\\[(.+)\\]"));
    for (const QString& line : QString::fromUtf8(readelf.readAllStandardOutput()).split('\n'))
        if (const QRegularExpressionMatch m = entry.match(line); m.hasMatch()) needed.insert(m.captured(1));
    // The windows' own library is there: the list was read.
    EXPECT_TRUE(needed.contains("libQt6Widgets.so.6"))
        << QStringList(needed.begin(), needed.end()).join(' ').toStdString();
    EXPECT_EQ(LoadedOnUse(needed), QStringList());
}

TEST(Startup, VersionLoadsNoneOfThem) {
    QTemporaryDir folder;
    const Started run = RunProgram({"--version"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.loaded.contains("libQt6Core.so.6"));
    EXPECT_EQ(LoadedOnUse(run.loaded), QStringList());
}

// The block window, up to its first paint.
TEST(Startup, BlockWindowLoadsNoneOfThem) {
    QTemporaryDir folder;
    const Started run = RunProgram({}, folder.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.loaded.contains("libQt6Widgets.so.6"));
    EXPECT_EQ(LoadedOnUse(run.loaded), QStringList());
}

// A command that needs one of them loads it, and not the others.
TEST(Startup, GisFileOpensTheGisModuleOnly) {
    QTemporaryDir folder;
    const Started run = RunProgram({"block", "--plan", "x.gpkg"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(folder.filePath("x.gpkg")));
    EXPECT_TRUE(run.loaded.contains("libgridvale_gis.so"));
    EXPECT_FALSE(LoadedOnUse(run.loaded).filter("libgdal").isEmpty());
    EXPECT_EQ(LoadedOnUse(run.loaded).filter("pagmo"), QStringList());
    EXPECT_EQ(LoadedOnUse(run.loaded).filter("libQt6Quick"), QStringList());
}

TEST(Startup, OptimiseOpensTheSearchModuleOnly) {
    QTemporaryDir folder;
    const Started run = RunProgram({"optimise", "--vary", "W5=4:8:1", "--maximise", "totalHouses"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.loaded.contains("libgridvale_optimise.so"));
    EXPECT_FALSE(LoadedOnUse(run.loaded).filter("libpagmo").isEmpty());
    EXPECT_EQ(LoadedOnUse(run.loaded).filter("libgdal"), QStringList());
}

// A module that cannot be opened (here a damaged file found first on the
// library path) is named with the reason; the command fails and writes
// nothing, and nothing crashes.
TEST(Startup, ModuleThatCannotBeOpenedIsNamed) {
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("broken");
    for (const char* module : {"libgridvale_gis.so", "libgridvale_optimise.so"}) {
        QFile damaged(folder.filePath(QStringLiteral("broken/") + module));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a shared object");
    }
    const QStringList broken = {"LD_LIBRARY_PATH=" + folder.filePath("broken")};

    const Started gis = RunProgram({"block", "--plan", "x.gpkg"}, folder.path(), broken);
    EXPECT_EQ(gis.status, 1);
    EXPECT_TRUE(gis.err.contains("GIS files and coordinate systems are not available: ")) << gis.err.toStdString();
    EXPECT_TRUE(gis.err.contains("libgridvale_gis.so")) << gis.err.toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath("x.gpkg")));

    const Started search =
        RunProgram({"optimise", "--vary", "W5=4:8:1", "--maximise", "totalHouses", "--save-design", "best.gridvale"},
                   folder.path(), broken);
    EXPECT_EQ(search.status, 1);
    EXPECT_TRUE(search.err.contains("The search for the best designs is not available: ")) << search.err.toStdString();
    EXPECT_TRUE(search.err.contains("libgridvale_optimise.so")) << search.err.toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath("best.gridvale")));

    // A placement asks PROJ about its system.
    const Started placed =
        RunProgram({"block", "--place", "EPSG:28992,155000,463000", "--json"}, folder.path(), broken);
    EXPECT_EQ(placed.status, 2) << placed.err.toStdString();
    EXPECT_TRUE(placed.err.contains("libgridvale_gis.so")) << placed.err.toStdString();
}

}  // namespace
