// --place and GIS plans on the command line.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include "QtApp.h"
#include "RunGridvale.h"
#include "TestFiles.h"
#include "screens/Design.h"

namespace {

// Each bad value must end in exit status 2, with a message that repeats the option as typed and
// gives the reason, and must leave no plan. The cases share one plan path, so a file written by
// one would also fail the checks of those after it.
TEST(SiteCommand, BadPlacementsAreRefusedBeforeAnythingIsWritten) {
    QTemporaryDir dir;
    const QString plan = QDir(dir.path()).filePath("site.gpkg");
    const struct {
        const char* place;
        // A fragment to find in the error output, not the whole message. The two bounds show in
        // the last cases: 1e12 exceeds the limit of 1000000000 and is refused for its size, while
        // 1e9 and -1e9 lie exactly on the limit, get past that check and are refused for the area
        // instead.
        const char* says;
    } cases[] = {
        {"EPSG:99999,155000,463000", "EPSG:99999 is no coordinate reference system PROJ knows"},
        {"EPSG:4326,5,52", "EPSG:4326 is not a projected system"},
        {"155000,463000", "expected EPSG:CODE,X,Y or EPSG:CODE,X,Y,ROTATION"},
        {"EPSG:28992,155000", "expected EPSG:CODE,X,Y"},
        {"EPSG:28992,155000,463000,90,1", "expected EPSG:CODE,X,Y"},
        {"EPSG:28992,155000,noord", "the y \"noord\" is not a number"},
        {"EPSG:28992,155000,463000,400", "the rotation must lie between -360 and 360"},
        {"EPSG:28992,1e12,463000", "the x must lie between -1000000000 and 1000000000"},
        {"EPSG:28992,1e9,-1e9",
         "the reference point 1e+09, -1e+09 lies outside the area EPSG:28992 is meant for: "
         "Netherlands - onshore"},
        {"EPSG:32631,500000,-1000000", "outside the area EPSG:32631 is meant for"},
    };
    for (const auto& c : cases) {
        const Outcome run = Gridvale({"block", "--place", c.place, "--plan", plan});
        EXPECT_EQ(run.status, 2) << c.place;
        EXPECT_TRUE(run.err.contains(QStringLiteral("--place %1").arg(QString::fromLatin1(c.place))))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.says))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(plan)) << c.place;
    }
    const Outcome twice = Gridvale({"block", "--place", "EPSG:28992,1,2", "--place", "EPSG:28992,3,4"});
    EXPECT_EQ(twice.status, 2);
}

TEST(SiteCommand, APlacementIsKeptInTheDesignAndWritesThePlan) {
    QTemporaryDir dir;
    const QString design = QDir(dir.path()).filePath("placed.gridvale");
    const QString plan = QDir(dir.path()).filePath("site.gpkg");
    const Outcome run =
        Gridvale({"block", "--place", "EPSG:28992,155000,463000,90", "--plan", plan, "--save-design", design});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // QFile gives size 0 for a file that does not exist, so this one check covers both a missing
    // and an empty plan.
    EXPECT_GT(QFile(plan).size(), 0);
    QFile file(design);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Text that is not JSON, or a missing key, does not stop the test here: Qt hands back empty
    // objects, which read as an empty string and 0. The values expected below are all non-zero,
    // the rotation of 90 included, so a dropped field shows up.
    const QJsonObject placement = QJsonDocument::fromJson(file.readAll()).object().value("placement").toObject();
    EXPECT_EQ(placement.value("crs").toString(), QStringLiteral("EPSG:28992"));
    EXPECT_EQ(placement.value("x").toDouble(), 155000);
    EXPECT_EQ(placement.value("y").toDouble(), 463000);
    EXPECT_EQ(placement.value("rotation").toDouble(), 90);
    // Opened again the placement places the plan: GeoJSON needs one.
    const QString geojson = QDir(dir.path()).filePath("site.geojson");
    EXPECT_EQ(Gridvale({"block", "--open", design, "--plan", geojson}).status, 0);
    EXPECT_GT(QFile(geojson).size(), 0);
}

// A design file may hold a placement from before placements were held to
// their system's area: it opens and saves as it is, and no placed output is
// written from it.
TEST(SiteCommand, AFileWithAFarPlacementOpensButPlacesNothing) {
    QTemporaryDir dir;
    screens::Design design;
    design.model.LoadBlockDefaults();
    // Set directly on the design because the command line refuses this same point, as the first
    // test shows.
    design.placement = site::Placement{28992, 1e9, -1e9, 0};
    const QString far = QDir(dir.path()).filePath("far.gridvale");
    ASSERT_TRUE(screens::WriteDesignFile(far, design).ok());
    const QString again = QDir(dir.path()).filePath("again.gridvale");
    // No plan is asked for here, so the far placement does not stand in the way of status 0.
    ASSERT_EQ(Gridvale({"block", "--open", far, "--json", "--save-design", again}).status, 0);
    screens::Design reopened;
    ASSERT_TRUE(screens::ReadDesignFile(again, reopened).ok());
    // The placement has by now been written here, read and saved again by the command, and read
    // back, so a change at either end would show.
    EXPECT_EQ(reopened.placement, design.placement);
    const struct {
        const char* command;
        const char* name;
    } outputs[] = {
        {"block", "site.gpkg"}, {"block", "site.geojson"}, {"block", "site.fgb"},       {"block", "site.city.json"},
        {"block", "site.glb"},  {"networks", "net.gpkg"},  {"networks", "net.geojson"},
    };
    // Each output has a file name of its own, so the check that nothing exists concerns this run
    // alone.
    for (const auto& o : outputs) {
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(o.name));
        const Outcome run = Gridvale({o.command, "--open", far, "--plan", path});
        // Status 1, not the 2 that the same point gets when typed after --place: this command line
        // is in order, and it is the writing that fails.
        EXPECT_EQ(run.status, 1) << o.name;
        EXPECT_TRUE(
            run.err.contains(QStringLiteral("Could not write %1: the reference point 1e+09, -1e+09 lies outside "
                                            "the area EPSG:28992 is meant for")
                                 .arg(path)))
            << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(path)) << o.name;
    }
}

// A wrong command line: refused before anything runs.
TEST(SiteCommand, GeoJsonWithoutAPlacementIsRefusedNamingTheFile) {
    QTemporaryDir dir;
    const QString geojson = QDir(dir.path()).filePath("site.geojson");
    const Outcome run = Gridvale({"block", "--plan", geojson});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(geojson)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("needs a placement"))) << run.err.toStdString();
    // Hidden entries are counted too, so a leftover temporary file with a leading dot would also
    // fail this.
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A file size limit fails a plan as a full disk does: exit 1, the file
// and the reason said, the earlier plan kept whole and nothing else left.
TEST(SiteCommand, APlanPastTheFileSizeLimitKeepsTheEarlierOne) {
    for (const char* name : {"site.gpkg", "site.geojson", "site.fgb"}) {
        QTemporaryDir dir;
        const QString plan = QDir(dir.path()).filePath(QString::fromLatin1(name));
        const QStringList place = {"--place", "EPSG:28992,155000,463000"};
        ASSERT_EQ(Gridvale(QStringList{"block", "--json"} + place + QStringList{"--plan", plan}).status, 0) << name;
        const QByteArray earlier = ReadAll(plan);
        // Declared outside the block so that the outcome outlives the limit, which ends with the
        // block before the files are read back and the next format starts.
        Outcome run;
        {
            const FileSizeLimit limit(32 * 1024);
            // The edit is the one argument that differs from the first run, which gives a wrongly
            // replaced plan a way to differ from the earlier bytes.
            run = Gridvale(QStringList{"block", "--json", "--edit", "W6=40"} + place + QStringList{"--plan", plan});
        }
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_TRUE(run.err.contains(QStringLiteral("Could not write %1: the file size limit was reached.").arg(plan)))
            << run.err.toStdString();
        EXPECT_EQ(ReadAll(plan), earlier) << name;
        // Comparing the whole listing, hidden entries included, catches partial or temporary files
        // left beside the plan.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QString::fromLatin1(name)});
    }
}

// The program itself under a shell's file size limit, the signal the limit
// sends ignored as the program ignores it: the same failure, said alike.
TEST(SiteCommand, TheProgramUnderUlimitFailsAPlanWhole) {
    for (const char* name : {"site.gpkg", "site.geojson", "site.fgb"}) {
        QTemporaryDir dir;
        const QString plan = QDir(dir.path()).filePath(QString::fromLatin1(name));
        const QStringList place = {"--place", "EPSG:28992,155000,463000"};
        ASSERT_EQ(Gridvale(QStringList{"block", "--json"} + place + QStringList{"--plan", plan}).status, 0) << name;
        const QByteArray earlier = ReadAll(plan);
        QProcess run;
        run.setProgram(QStringLiteral("/bin/sh"));
        // The first argument after the script becomes $0, so the shell runs GRIDVALE_PROGRAM with
        // the rest as "$@", quoted to keep paths with spaces whole. An ignored signal and the
        // limit both survive exec, and exec makes the exit status the program's own. POSIX counts
        // ulimit -f in blocks of 512 bytes: 64 * 512 = 32768, the 32 * 1024 of the test above.
        run.setArguments(QStringList{"-c", "trap '' XFSZ; ulimit -f 64; exec \"$0\" \"$@\"", GRIDVALE_PROGRAM,
                                     "block", "--json", "--edit", "W6=40"} +
                         place + QStringList{"--plan", plan});
        run.setStandardOutputFile(QProcess::nullDevice());
        run.start();
        // False when the program did not start or ran past 60 seconds; the exit values below would
        // then mean nothing, so the test stops.
        ASSERT_TRUE(run.waitForFinished(60000)) << name;
        // Death by a signal would show as CrashExit, and the exit code is only valid after a
        // normal exit.
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << name;
        EXPECT_EQ(run.exitCode(), 1) << name;
        const QString err = QString::fromLocal8Bit(run.readAllStandardError());
        EXPECT_TRUE(err.contains(QStringLiteral("Could not write %1: the file size limit was reached.").arg(plan)))
            << err.toStdString();
        EXPECT_EQ(ReadAll(plan), earlier) << name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QString::fromLatin1(name)});
    }
}

// The networks command takes its placement from the design it opens.
TEST(SiteCommand, TheNetworksCommandPlacesItsLevelsAsTheDesignDoes) {
    QTemporaryDir dir;
    const QString design = QDir(dir.path()).filePath("placed.gridvale");
    ASSERT_EQ(Gridvale({"block", "--place", "EPSG:28992,155000,463000", "--save-design", design}).status, 0);
    const QString placed = QDir(dir.path()).filePath("net.geojson");
    // No --place is given, so the placement can only come from the opened design.
    const Outcome run = Gridvale({"networks", "--open", design, "--plan", placed});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QFile file(placed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray features = QJsonDocument::fromJson(file.readAll()).object().value("features").toArray();
    // Must stop the test when it fails: first() may not be called on an empty array. Unreadable
    // JSON also ends up here, as an empty array.
    ASSERT_FALSE(features.isEmpty());
    EXPECT_EQ(features.first().toObject().value("properties").toObject().value("layer").toString(),
              QStringLiteral("level_1"));
    // Without a design there is no placement, and GeoJSON needs one: the
    // command line is refused.
    const Outcome unplaced = Gridvale({"networks", "--plan", QDir(dir.path()).filePath("bare.geojson")});
    EXPECT_EQ(unplaced.status, 2);
    EXPECT_TRUE(unplaced.err.contains(QStringLiteral("bare.geojson"))) << unplaced.err.toStdString();
}

}  // namespace
