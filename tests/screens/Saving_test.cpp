/*
 * Checks what a save leaves on disk and what it tells the user: a numbered bitmap from either
 * screen, and for the block screen a report added to Allotments.xls as well. The numbering and
 * report tests call the text code directly, while the SavingTest cases go through SaveBlock and
 * SaveNetworks in a temporary folder, passing one SaveNumbering from save to save. The
 * AppendReport tests hand it devices, a pipe and files under a size limit to see how failures are
 * undone and worded. Report bytes pass through Lines, which also checks the line ends, before rows
 * are compared by index.
 */
#include "screens/Saving.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#include "QtApp.h"
#include "TestFiles.h"
#include "render/PictureExport.h"

namespace screens {
namespace {

// The lines of a report, each of which must end in CR LF.
std::vector<QByteArray> Lines(const QByteArray& report) {
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    while (start < report.size()) {
        const qsizetype end = report.indexOf("\r\n", start);
        // Leaving the loop matters: with end at -1 the next start would be -1 + 2 = 1, and the
        // search could repeat from there for ever. The unfinished tail is left out of the result.
        if (end < 0) {
            ADD_FAILURE() << "text after the last CR LF";
            break;
        }
        lines.push_back(report.mid(start, end - start));
        // Steps over both bytes of the break, so a blank row counts as a line: "a\r\n\r\n" gives
        // "a" and "", and nothing after the last break.
        start = end + 2;
    }
    // The CR LF pairs are gone from the pieces by now, so a CR or LF still found in one stands
    // alone.
    for (const QByteArray& line : lines) {
        EXPECT_FALSE(line.contains('\r') || line.contains('\n')) << "bare line break in " << line.constData();
    }
    return lines;
}

// Texts as the default block shows them, with the rows told apart.
screens::BlockReportTexts SampleTexts() {
    // The thirteen figures all differ, so two that change places in the report are noticed.
    screens::BlockReportTexts t;
    t.figure("maasbreedte") = "60.00";
    t.figure("maaslengte") = "100.00";
    t.figure("oppervlak") = "0.60";
    t.figure("Won") = "34";
    t.figure("dichtheid") = "56.67";
    t.figure("fsi") = "0.85";
    t.figure("pruitgeefbaar") = "49";
    t.figure("prverharding") = "46";
    t.figure("prgroen") = "6";
    t.figure("parkeerplaatsengemiddeld") = "1.20";
    t.figure("uitgeefbaar") = "86.00";
    t.figure("verhardinggemiddeld") = "80.00";
    t.figure("groengemiddeld") = "10.00";
    // Rows count from 1. Each cell holds its column's letter and its row, such as "w5" or "z5", so
    // a swapped column or a row off by one shows in the comparison.
    for (int r = 1; r <= 30; ++r) {
        const QString n = QString::number(r);
        t.Label1[r] = "label " + n;
        t.W[r] = "w" + n;
        t.N[r] = "n" + n;
        t.O[r] = "o" + n;
        t.Z[r] = "z" + n;
    }
    return t;
}

// Next adds one to the counter and returns the new count, padded with a zero to two digits: 8
// gives "09", 9 gives "10". The last two cases cross 32767, where a 16-bit count would overflow.
TEST(SaveNumberingTest, TwoDigitsUpToNineThenPlainDecimal) {
    struct Case {
        std::int64_t before;
        const char* number;
    };
    const std::array<Case, 7> cases{{
        {0, "01"},
        {7, "08"},
        {8, "09"},
        {9, "10"},
        {10, "11"},
        {32766, "32767"},
        {32767, "32768"},
    }};
    for (const Case& c : cases) {
        // Next changes the counter, so each case starts from a numbering of its own.
        screens::SaveNumbering numbering;
        numbering.saveCounter = c.before;
        EXPECT_EQ(numbering.Next(), c.number) << "after " << c.before;
        EXPECT_EQ(numbering.saveCounter, c.before + 1);
    }
}

TEST(SaveNumberingTest, CounterDoesNotWrapAtItsLimit) {
    screens::SaveNumbering numbering;
    // One more than this value would overflow a signed 64-bit integer, which is undefined
    // behaviour. At the limit Next therefore returns the same number again and leaves the counter
    // where it is.
    numbering.saveCounter = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(numbering.Next(), "9223372036854775807");
    EXPECT_EQ(numbering.saveCounter, std::numeric_limits<std::int64_t>::max());
}

// The 49 lines are 17 of heading, 30 rows and 2 blank ones at the end. Other tests rely on this
// count to find the start of a later report in the same file.
TEST(BlockReportTest, FortyNineLinesInTheReportsOrder) {
    const std::vector<QByteArray> lines = Lines(screens::BuildBlockReport("07", SampleTexts()));
    ASSERT_EQ(lines.size(), 49u);
    // The first line is the bitmap's name without ".BMP". The column heading ends in a tab, unlike
    // the rows below it.
    const std::array<const char*, 17> head{
        "07island",
        "m width\t60.00",
        "m lenght\t100.00",
        "ha surface\t0.60",
        "number of houses\t34",
        "houses/ha density(island)\t56.67",
        "FSI(island)\t0.85",
        "% sale/pavement/green\t49\t46\t6",
        "",
        "PER HOUSE:",
        "parking lots/house\t1.20",
        "m2/house for sale\t86.00",
        "m2/house pavement\t80.00",
        "m2/house green\t10.00",
        "",
        "SPECIFICATIONS",
        "building block\tleft\tabove\tright\tbelow\t",
    };
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << "line " << i + 1;
    // Left, above, right, below: W, N, O, Z.
    for (int r = 1; r <= 30; ++r) {
        const QByteArray n = QByteArray::number(r);
        // The heading takes indexes 0 to 16 and r starts at 1, so row 1 is at index 17 and row 30
        // at index 46.
        EXPECT_EQ(lines[16 + r], "label " + n + "\tw" + n + "\tn" + n + "\to" + n + "\tz" + n) << "row " << r;
        EXPECT_FALSE(lines[16 + r].endsWith('\t'));
    }
    EXPECT_EQ(lines[47], "");
    EXPECT_EQ(lines[48], "");
}

TEST(BlockReportTest, LocaleCharactersBecomeAscii) {
    struct Case {
        QString shown;
        QByteArray written;
    };
    // Signs, digits, the Arabic decimal separator and special spaces turn into their ASCII
    // counterparts, and direction marks vanish. A comma stays a comma. What has no counterpart
    // becomes one "?" per character, even the last case, which takes two UTF-16 units in a
    // QString.
    const std::vector<Case> cases{
        {QString::fromUtf8("\u22121,50"), "-1,50"},
        {QString::fromUtf8("\u200e\u22121.50"), "-1.50"},                // direction mark before a minus
        {QString::fromUtf8("\u061c-3"), "-3"},                           // Arabic letter mark
        {QString::fromUtf8("\u0661\u0662\u066b\u0665\u0660"), "12.50"},  // Arabic-Indic digits
        {QString::fromUtf8("\u06f3\u066b\u06f0"), "3.0"},                // extended Arabic-Indic
        {QString::fromUtf8("\u0967\u0968"), "12"},                       // Devanagari
        {QString::fromUtf8("1\u00a0000\u202f5"), "1 000 5"},             // no-break and narrow spaces
        {QString::fromUtf8("\u2013\u2014"), "--"},
        {QString::fromUtf8("m\u00b2 \u00e9"), "m? ?"},
        {QString::fromUtf8("\U0001F600"), "?"},  // one character, one byte
    };
    for (const Case& c : cases) {
        // One figure is set and the other texts stay empty; the report must still have its 49
        // lines, since an empty text keeps its place.
        screens::BlockReportTexts texts;
        texts.figure("maasbreedte") = c.shown;
        const std::vector<QByteArray> lines = Lines(screens::BuildBlockReport("01", texts));
        ASSERT_EQ(lines.size(), 49u);
        EXPECT_EQ(lines[1], "m width\t" + c.written) << c.shown.toStdString();
    }
}

// A raw CR LF in a text would add a line, and a raw tab would push the rest of the row one column
// along. Each such character becomes one space, so "\r\n" leaves two.
TEST(BlockReportTest, BreaksInsideATextDoNotBreakTheTable) {
    screens::BlockReportTexts texts = SampleTexts();
    texts.figure("Won") = "3\r\n4";
    texts.Label1[5] = "a\tb";
    const std::vector<QByteArray> lines = Lines(screens::BuildBlockReport("01", texts));
    ASSERT_EQ(lines.size(), 49u);
    EXPECT_EQ(lines[4], "number of houses\t3  4");
    // Row 5 is at index 16 + 5 = 21.
    EXPECT_EQ(lines[21], "a b\tw5\tn5\to5\tz5");
}

// GoogleTest builds a new fixture for each test, so the folder, the numbering and the texts start
// afresh and no test sees another's files.
class SavingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running without a folder.
        ASSERT_TRUE(dir_.isValid());
        // Gives pixel (50, 50) of a saved bitmap a known colour, which later tests read back.
        canvas_.FillBox(10, 10, 20, 20, canvas::RGB(255, 0, 0));
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // The folder is deleted with its contents when the fixture is destroyed.
    QTemporaryDir dir_;
    canvas::Canvas canvas_;
    // Passed to both kinds of save, which advance it; its counter also shows whether a failed save
    // took a number.
    screens::SaveNumbering numbering_;
    screens::BlockReportTexts texts_ = SampleTexts();
};

// A save into the current directory says so in the screen's words, however
// the folder was named; any other folder is named by its path.
TEST_F(SavingTest, MessagesNameTheFolderSavedIn) {
    const QString previous = QDir::currentPath();
    // The current directory belongs to the whole process, so the old one is put back at the end.
    // The relative name "elsewhere" below is looked up from here.
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("elsewhere"));
    struct Case {
        QString directory;
        QString words;
    };
    // An empty name, "." and the full path all mean the current directory. A relative name is
    // repeated as given, and a slash at the end is dropped from the message.
    const Case cases[] = {
        {QString(), "current directory"},
        {".", "current directory"},
        {dir_.path(), "current directory"},
        {"elsewhere", "elsewhere"},
        {Path("elsewhere/"), QDir::toNativeSeparators(Path("elsewhere"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directory.toStdString());
        const screens::SaveOutcome block =
            screens::SaveBlock(canvas_, numbering_, texts_, c.directory, render::SavePicture);
        const screens::SaveOutcome networks =
            screens::SaveNetworks(canvas_, numbering_, c.directory, render::SavePicture);
        // The number comes from the outcome because the count runs on through the cases: the first
        // pair of saves takes 01 and 02, the next 03 and 04.
        EXPECT_TRUE(block.Text().startsWith(block.number + "island.BMP and cumulative Allotments.xls saved in " +
                                             c.words + ".\n"))
            << block.Text().toStdString();
        EXPECT_TRUE(networks.Text().startsWith(networks.number + "Gridvale.BMP saved in " + c.words + ". \n"))
            << networks.Text().toStdString();
    }
    QDir::setCurrent(previous);
}

// Three saves on one numbering take 01, 02 and 03 whichever screen they come from. The networks
// save adds no report, so its number is missing from Allotments.xls.
TEST_F(SavingTest, BothScreensShareTheNumbering) {
    const screens::SaveOutcome first =
        screens::SaveBlock(canvas_, numbering_, texts_, dir_.path(), render::SavePicture);
    const screens::SaveOutcome second = screens::SaveNetworks(canvas_, numbering_, dir_.path(), render::SavePicture);
    const screens::SaveOutcome third =
        screens::SaveBlock(canvas_, numbering_, texts_, dir_.path(), render::SavePicture);
    ASSERT_TRUE(first.ok) << first.Text().toStdString();
    ASSERT_TRUE(second.ok) << second.Text().toStdString();
    ASSERT_TRUE(third.ok) << third.Text().toStdString();

    EXPECT_EQ(first.filesWritten, QStringList({"01island.BMP", "Allotments.xls"}));
    EXPECT_EQ(second.filesWritten, QStringList({"02Gridvale.BMP"}));
    EXPECT_EQ(third.filesWritten, QStringList({"03island.BMP", "Allotments.xls"}));
    // The folder was given, so the messages name it.
    const QString folder = QDir::toNativeSeparators(dir_.path());
    // The two messages are compared in full because their spacing differs: the networks text has a
    // space before the line break and none after "form:".
    EXPECT_EQ(first.Text(), "01island.BMP and cumulative Allotments.xls saved in " + folder +
                                 ".\n"
                                 "For complete form: press Alt + PrtSc, open Word, press Ctrl + v.");
    EXPECT_EQ(second.Text(), "02Gridvale.BMP saved in " + folder +
                                  ". \n"
                                  "For complete form:Press Alt + PrtSc, open Word, press Ctrl + v.");

    for (const char* name : {"01island.BMP", "02Gridvale.BMP", "03island.BMP"}) {
        const QImage image(Path(name));
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(image.size(), QSize(329, 496));
        EXPECT_EQ(image.pixel(50, 50), qRgb(255, 0, 0)) << name;  // 10..20 mm is 37.8..75.6 px
    }
    const std::vector<QByteArray> lines = Lines(ReadAll(Path("Allotments.xls")));
    // Two block saves give 2 * 49 = 98 lines, so the second report starts at index 49.
    ASSERT_EQ(lines.size(), 98u);
    EXPECT_EQ(lines[0], "01island");
    EXPECT_EQ(lines[49], "03island");
}

TEST_F(SavingTest, ReportIsAppendedToWhatIsThere) {
    WriteAll(Path("Allotments.xls"), "earlier run\r\n");
    ASSERT_TRUE(screens::SaveBlock(canvas_, numbering_, texts_, dir_.path(), render::SavePicture).ok);
    const QByteArray all = ReadAll(Path("Allotments.xls"));
    EXPECT_TRUE(all.startsWith("earlier run\r\n01island\r\n"));
    // One line that was there plus the 49 of the report.
    EXPECT_EQ(Lines(all).size(), 50u);
}

// A bitmap an earlier run left under the number is kept; the save goes on
// to the next number.
TEST_F(SavingTest, BitmapOfAnEarlierRunIsKept) {
    // The text is no picture, which shows that the name alone reserves the number.
    WriteAll(Path("01Gridvale.BMP"), "old");
    const screens::SaveOutcome outcome = screens::SaveNetworks(canvas_, numbering_, dir_.path(), render::SavePicture);
    ASSERT_TRUE(outcome.ok) << outcome.Text().toStdString();
    EXPECT_EQ(outcome.filesWritten, QStringList{"02Gridvale.BMP"});
    EXPECT_EQ(ReadAll(Path("01Gridvale.BMP")), "old");
    // A BMP file begins with the letters "BM", so this is a real bitmap under the next number.
    EXPECT_TRUE(ReadAll(Path("02Gridvale.BMP")).startsWith("BM"));
}

// The bitmap cannot be written: no report is added, and the number is not
// used up. A folder is no bitmap: the next save tries the same name.
TEST_F(SavingTest, FailedBitmapAddsNoReport) {
    WriteAll(Path("Allotments.xls"), "earlier run\r\n");
    // A folder in the bitmap's place makes the write fail whoever runs the test; taking away write
    // permission would not stop root.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("01island.BMP"));
    const screens::SaveOutcome outcome =
        screens::SaveBlock(canvas_, numbering_, texts_, dir_.path(), render::SavePicture);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.number, "01");
    EXPECT_TRUE(outcome.filesWritten.isEmpty());
    EXPECT_TRUE(outcome.Text().contains("Could not write")) << outcome.Text().toStdString();
    EXPECT_TRUE(outcome.Text().contains("01island.BMP: a folder of that name")) << outcome.Text().toStdString();
    EXPECT_TRUE(outcome.Text().contains("Nothing was added to Allotments.xls")) << outcome.Text().toStdString();
    EXPECT_FALSE(outcome.Text().contains("saved")) << outcome.Text().toStdString();
    // The report would name a picture that does not exist, so it must not be added once the bitmap
    // has failed.
    EXPECT_EQ(ReadAll(Path("Allotments.xls")), "earlier run\r\n");

    const screens::SaveOutcome again =
        screens::SaveBlock(canvas_, numbering_, texts_, dir_.path(), render::SavePicture);
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.number, "01");
}

TEST_F(SavingTest, FailedNetworksBitmapSaysSo) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("01Gridvale.BMP"));
    const screens::SaveOutcome outcome = screens::SaveNetworks(canvas_, numbering_, dir_.path(), render::SavePicture);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.filesWritten.isEmpty());
    EXPECT_TRUE(outcome.Text().contains("01Gridvale.BMP: a folder of that name")) << outcome.Text().toStdString();
    EXPECT_FALSE(outcome.Text().contains("saved")) << outcome.Text().toStdString();
    // The counter moves on only when the bitmap is written, here as in a block save.
    EXPECT_EQ(numbering_.saveCounter, 0);
}

// The bitmap is written but the report cannot be: the message says which.
TEST_F(SavingTest, FailedReportKeepsTheBitmapAndSaysSo) {
    // The same trick as for the bitmap, now on the report, so the save fails at its second step.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("Allotments.xls"));
    const screens::SaveOutcome outcome =
        screens::SaveBlock(canvas_, numbering_, texts_, dir_.path(), render::SavePicture);
    EXPECT_FALSE(outcome.ok);
    // A false ok does not mean that nothing was written: filesWritten still lists the bitmap, and
    // the message opens with it.
    EXPECT_EQ(outcome.filesWritten, QStringList{"01island.BMP"});
    EXPECT_TRUE(outcome.Text().startsWith("01island.BMP saved in " + QDir::toNativeSeparators(dir_.path()) + ".\n"))
        << outcome.Text().toStdString();
    EXPECT_TRUE(outcome.Text().contains("Could not add the report to")) << outcome.Text().toStdString();
    EXPECT_TRUE(outcome.Text().contains("Allotments.xls: a folder of that name")) << outcome.Text().toStdString();
    EXPECT_FALSE(outcome.Text().contains("cumulative")) << outcome.Text().toStdString();
    // The bitmap stays whole; a failed report does not take it back.
    EXPECT_TRUE(QImage(Path("01island.BMP")).size() == QSize(329, 496));
    EXPECT_TRUE(QFileInfo(Path("Allotments.xls")).isDir());
}

TEST(AppendReportTest, FullDiskIsReported) {
    // On Linux, opening /dev/full works but writing to it fails with ENOSPC, so the error comes
    // from the write and not from the open.
    const screens::Status status = screens::AppendReport("/dev/full", screens::BuildBlockReport("01", SampleTexts()));
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.message(), "Could not add the report to /dev/full: No space left on device.");
}

TEST(AppendReportTest, PartialWriteIsCutBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Allotments.xls");
    const QByteArray earlier = screens::BuildBlockReport("01", SampleTexts());
    WriteAll(path, earlier);
    // Declared outside the block so that the size limit has ended before the checks below run.
    screens::Status status = screens::Status::Ok();
    {
        // Room for 100 more bytes: the report starts to go out, then fails.
        FileSizeLimit limit(static_cast<rlim_t>(earlier.size()) + 100);
        status = screens::AppendReport(path, screens::BuildBlockReport("02", SampleTexts()));
    }
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find("Allotments.xls"), std::string::npos) << status.message();
    // The 100 bytes that fitted must be gone again, so the cumulative file holds whole reports and
    // the earlier one is unchanged byte for byte.
    EXPECT_EQ(ReadAll(path), earlier);
}

TEST(AppendReportTest, FileCreatedByAFailedWriteIsRemoved) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Allotments.xls");
    screens::Status status = screens::Status::Ok();
    {
        // The file does not exist yet, so the limit alone lets 100 bytes of the new report through
        // before the write fails.
        FileSizeLimit limit(100);
        status = screens::AppendReport(path, screens::BuildBlockReport("01", SampleTexts()));
    }
    EXPECT_FALSE(status.ok());
    // Cutting back to the old length would leave an empty file here; one that the failed call
    // itself created is deleted instead.
    EXPECT_FALSE(QFileInfo::exists(path));
}

// A write the system cuts short says why, whether the report was being
// added to a file or was to start one.
TEST(AppendReportTest, ShortWriteGivesTheSystemsReason) {
    for (const bool existed : {true, false}) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("Allotments.xls");
        // Without an earlier file this is empty, so the limit below allows 100 bytes of the new
        // report in both cases, and the last check expects no bytes.
        const QByteArray earlier = existed ? BuildBlockReport("01", SampleTexts()) : QByteArray();
        if (existed) WriteAll(path, earlier);
        Status status = Status::Ok();
        {
            FileSizeLimit limit(static_cast<rlim_t>(earlier.size()) + 100);
            status = AppendReport(path, BuildBlockReport("02", SampleTexts()));
        }
        ASSERT_FALSE(status.ok());
        // EFBIG is the error a write gives past the file size limit once SIGXFSZ is ignored. The
        // wording is taken from strerror, so the test does not depend on one system's text.
        EXPECT_EQ(status.message(),
                  "Could not add the report to " + path.toStdString() + ": " + std::strerror(EFBIG) + ".");
        EXPECT_EQ(QFileInfo::exists(path), existed);
        EXPECT_EQ(ReadAll(path), earlier);
    }
}

// Opening a pipe for writing waits for a reader: a pipe is refused at once.
TEST(AppendReportTest, PipeIsRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Allotments.xls");
    // Creates a named pipe under the report's own name, readable and writable by its owner.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    Status status = Status::Ok();
    {
        PipeDrainer drainer(path);
        status = AppendReport(path, BuildBlockReport("01", SampleTexts()));
    }
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.message(), "Could not add the report to " + path.toStdString() + ": it is not a plain file.");
    // The word struct is needed, since the function stat hides the type of the same name.
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    // The refused pipe must still be there: the removal after a failed write is for files the call
    // created.
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A device such as /dev/null takes the report as it comes, with no attempt
// to find its end or cut it back, and so without warnings from Qt.
TEST(AppendReportTest, DeviceIsWrittenStraight) {
    // Set up before the call, so that messages from Qt during the write are collected.
    QtMessages qt;
    const Status status = AppendReport("/dev/null", BuildBlockReport("01", SampleTexts()));
    EXPECT_TRUE(status.ok()) << status.message();
    EXPECT_TRUE(qt.messages().isEmpty()) << qt.messages().join('\n').toStdString();
}

// Each run starts its numbering afresh; the second must not replace the
// bitmaps of the first, so each report header names its own picture.
TEST_F(SavingTest, LaterRunDoesNotReplaceTheBitmapsOfAnEarlierOne) {
    struct Run {
        QRgb colour;
        std::array<const char*, 2> numbers;
    };
    // The second run expects 03 and 04 although its own counter starts at 0, because the folder
    // already holds 01 and 02.
    const std::array<Run, 2> runs{{
        {qRgb(255, 0, 0), {"01", "02"}},
        {qRgb(0, 0, 255), {"03", "04"}},
    }};
    for (const Run& run : runs) {
        canvas::Canvas canvas;
        canvas.FillBox(10, 10, 20, 20, canvas::RGB(qRed(run.colour), qGreen(run.colour), qBlue(run.colour)));
        // A new numbering stands for a restarted program; the folder and the report file carry
        // over.
        SaveNumbering numbering;
        for (const char* number : run.numbers) {
            const screens::SaveOutcome outcome =
                screens::SaveBlock(canvas, numbering, texts_, dir_.path(), render::SavePicture);
            ASSERT_TRUE(outcome.ok) << outcome.Text().toStdString();
            EXPECT_EQ(outcome.number.toStdString(), number);
        }
    }
    const std::array<const char*, 4> names{"01island.BMP", "02island.BMP", "03island.BMP", "04island.BMP"};
    for (size_t i = 0; i < names.size(); ++i) {
        const QImage image(Path(names[i]));
        ASSERT_FALSE(image.isNull()) << names[i];
        // Dividing by 2 maps pictures 0 and 1 to the first run's red and pictures 2 and 3 to the
        // second run's blue, so an overwritten bitmap would show the wrong colour.
        EXPECT_EQ(image.pixel(50, 50), runs[i / 2].colour) << names[i];
    }
    const std::vector<QByteArray> lines = Lines(ReadAll(Path("Allotments.xls")));
    ASSERT_EQ(lines.size(), 4 * 49u);
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(lines[49 * i] + ".BMP", names[i]);
    }
}

// The next number is one past the run's own count and past every numbered
// bitmap of either screen in the folder, names taken exactly as written.
TEST(SaveNumberingTest, ContinuesPastTheBitmapsInTheFolder) {
    struct Case {
        std::int64_t counter;
        QStringList names;
        const char* number;
    };
    // The result is one more than the larger of the counter and the highest number found: 12, 3
    // and 4 give 13, so gaps are not filled. A single digit counts too, as "5island.BMP" leads to
    // "06". Names with other letter case, extra text, a sign or no digits are passed over, as is a
    // number too large for 64 bits.
    const std::vector<Case> cases{
        {0, {}, "01"},
        {0, {"07Gridvale.BMP"}, "08"},
        {0, {"09island.BMP"}, "10"},
        {0, {"12island.BMP", "03Gridvale.BMP", "04island.BMP"}, "13"},
        {0, {"5island.BMP"}, "06"},
        {20, {"04island.BMP"}, "21"},  // the run's own count is ahead
        {2, {"02island.BMP", "02Gridvale.BMP"}, "03"},
        // Not names a save writes.
        {0, {"05island.bmp", "05ISLAND.BMP", "05island.BMP.bak", "x05island.BMP", "island.BMP", "-5island.BMP"}, "01"},
        {0, {"99999999999999999999island.BMP", "Allotments.xls"}, "01"},  // beyond any count
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // The contents serve to show later that the save left these files alone.
        for (const QString& name : c.names) WriteAll(dir.filePath(name), "picture");
        SaveNumbering numbering;
        numbering.saveCounter = c.counter;
        // The save is from the networks screen, yet the island names must count as well, since
        // both screens share the numbers.
        const screens::SaveOutcome outcome =
            screens::SaveNetworks(canvas::Canvas(), numbering, dir.path(), render::SavePicture);
        ASSERT_TRUE(outcome.ok) << outcome.Text().toStdString();
        EXPECT_EQ(outcome.number.toStdString(), c.number) << c.names.join(' ').toStdString();
        EXPECT_EQ(outcome.filesWritten.join(' ').toStdString(), c.number + std::string("Gridvale.BMP"));
        for (const QString& name : c.names) EXPECT_EQ(ReadAll(dir.filePath(name)), "picture") << name.toStdString();
    }
}

// A save whose bitmap could not be written takes no number: the next save
// gets the same one.
TEST_F(SavingTest, FailedSaveUsesUpNoNumber) {
    screens::SaveOutcome failed;
    {
        // A bitmap of 329 by 496 pixels takes over 20,000 bytes even at one bit a pixel, so 4096
        // bytes cannot hold it and the write fails part way.
        FileSizeLimit limit(4096);
        failed = screens::SaveBlock(canvas_, numbering_, texts_, dir_.path(), render::SavePicture);
    }
    ASSERT_FALSE(failed.ok);
    EXPECT_EQ(failed.number, "01");
    EXPECT_EQ(numbering_.saveCounter, 0);
    // Hidden files are listed too, so a partial bitmap, a leftover temporary file or a report
    // would each be noticed.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    const screens::SaveOutcome block =
        screens::SaveBlock(canvas_, numbering_, texts_, dir_.path(), render::SavePicture);
    ASSERT_TRUE(block.ok) << block.Text().toStdString();
    EXPECT_EQ(block.number, "01");
    {
        // The same check for the other screen, now with one number in use: the failed attempt must
        // leave 02 free for the save after it.
        FileSizeLimit limit(4096);
        EXPECT_FALSE(screens::SaveNetworks(canvas_, numbering_, dir_.path(), render::SavePicture).ok);
    }
    EXPECT_EQ(screens::SaveNetworks(canvas_, numbering_, dir_.path(), render::SavePicture).number, "02");
    // Four attempts, two of them successful.
    EXPECT_EQ(numbering_.saveCounter, 2);
}

}  // namespace
}  // namespace screens
