/*
 * Saves one small drawing, a red square on white, through RenderImage and SavePicture, then checks
 * the image, the bytes of each format and what a refused or broken save leaves in the folder. The
 * fixture gives each test its own temporary folder and the same canvas, so sizes and pixel colours
 * can be fixed numbers. Tests of failure look at the status text and also at whatever stood at the
 * path before the save, which must be unchanged.
 */
#include "render/PictureExport.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "QtApp.h"
#include "TestFiles.h"

namespace render {
namespace {

// The distance that scales back to the given pixel count at 96 dots to an inch of 25.4 mm: 40
// pixels give 10.583 mm.
double Mm(int pixels) {
    return pixels * 25.4 / 96.0;
}

class PictureExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to write
        // into a folder that was not made.
        ASSERT_TRUE(dir_.isValid());
        // A red fill over pixels 40..60 x 50..70.
        canvas_.FillBox(Mm(40), Mm(50), Mm(60), Mm(70), canvas::RGB(255, 0, 0));
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    canvas::Canvas canvas_;
};

TEST_F(PictureExportTest, ImageHasTheCanvasSizeOnWhite) {
    const QImage image = render::RenderImage(canvas_);
    EXPECT_EQ(image.size(), QSize(329, 496));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(328, 495), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(50, 60), qRgb(255, 0, 0));
    // 96 dpi is 3779.5 dots a metre.
    EXPECT_NEAR(image.dotsPerMeterX(), 3780, 1);
}

TEST_F(PictureExportTest, BitmapIsA24BitWindowsBitmapOfTheCanvas) {
    const QString path = Path("01island.BMP");
    const screens::Status status = render::SavePicture(canvas_, path);
    ASSERT_TRUE(status.ok()) << status.message();
    const QByteArray bytes = ReadAll(path);
    // The file header takes 14 bytes and the information header 40, so the fixed offsets read
    // below lie inside the data.
    ASSERT_GE(bytes.size(), 54);
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    EXPECT_EQ(bytes.left(2), "BM");
    EXPECT_EQ(qFromLittleEndian<qint32>(data + 18), 329);  // width
    EXPECT_EQ(qFromLittleEndian<qint32>(data + 22), 496);  // height
    EXPECT_EQ(qFromLittleEndian<quint16>(data + 28), 24);  // bits per pixel
    const QImage back(path);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.pixel(50, 60), qRgb(255, 0, 0));
    // Column 39 lies just left of the fill, so a picture shifted left by one pixel would be red
    // here.
    EXPECT_EQ(back.pixel(39, 60), qRgb(255, 255, 255));
}

TEST_F(PictureExportTest, EndingChoosesTheFormatInAnyCase) {
    struct Case {
        const char* name;
        QByteArray magic;
    };
    // The hex escape ends before the P, which is no hex digit, so the PNG magic is the byte 0x89
    // followed by three letters.
    const std::array<Case, 4> cases{{
        {"a.bmp", "BM"},
        {"b.Png", "\x89PNG"},
        {"c.PNG", "\x89PNG"},
        {"d.svg", "<?xml"},
    }};
    for (const Case& c : cases) {
        const screens::Status status = render::SavePicture(canvas_, Path(c.name));
        ASSERT_TRUE(status.ok()) << c.name << ": " << status.message();
        EXPECT_TRUE(ReadAll(Path(c.name)).startsWith(c.magic)) << c.name;
    }
    const QImage png(Path("b.Png"));
    EXPECT_EQ(png.size(), QSize(329, 496));
    EXPECT_EQ(png.pixel(50, 60), qRgb(255, 0, 0));
}

TEST_F(PictureExportTest, SvgIsSizedInMillimetres) {
    ASSERT_TRUE(render::SavePicture(canvas_, Path("plan.svg")).ok());
    const QByteArray svg = ReadAll(Path("plan.svg"));
    // 4940 twips = 87.14 mm, 7440 twips = 131.23 mm.
    EXPECT_TRUE(svg.contains("width=\"87.14mm\"")) << svg.left(400).constData();
    EXPECT_TRUE(svg.contains("height=\"131.23mm\"")) << svg.left(400).constData();
    EXPECT_TRUE(svg.contains("#ff0000"));
}

TEST_F(PictureExportTest, UnknownEndingIsRefusedAndTouchesNothing) {
    WriteAll(Path("plan.gif"), "keep");
    // The last two names would pass a looser match: plan.bmpx merely begins with a known ending,
    // and bmp has the letters but no dot.
    for (const char* name : {"plan.gif", "plan", "plan.bmpx", "bmp"}) {
        const screens::Status status = render::SavePicture(canvas_, Path(name));
        ASSERT_FALSE(status.ok()) << name;
        EXPECT_NE(status.message().find(name), std::string::npos) << status.message();
        EXPECT_NE(status.message().find(".bmp, .png or .svg"), std::string::npos) << status.message();
    }
    EXPECT_EQ(ReadAll(Path("plan.gif")), "keep");
    EXPECT_FALSE(QFileInfo::exists(Path("plan")));
}

TEST_F(PictureExportTest, FolderOfTheSameNameIsReported) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("01island.BMP"));
    const screens::Status status = render::SavePicture(canvas_, Path("01island.BMP"));
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find("01island.BMP"), std::string::npos) << status.message();
    EXPECT_NE(status.message().find("folder"), std::string::npos) << status.message();
    EXPECT_TRUE(QFileInfo(Path("01island.BMP")).isDir());
}

TEST_F(PictureExportTest, PipeOfTheSameNameIsNotReplaced) {
    const QString path = Path("pipe.bmp");
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Plainly opening a pipe for writing waits for a reader, and there is none here, so such a
    // save would hang. Renaming a finished file onto the path would succeed but leave an ordinary
    // file, which the check of the file type below catches.
    const screens::Status status = render::SavePicture(canvas_, path);
    EXPECT_FALSE(status.ok());
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A disk that fills up half way leaves the earlier picture whole.
TEST_F(PictureExportTest, FailedWriteKeepsTheOldFile) {
    const QString path = Path("01island.BMP");
    WriteAll(path, "an earlier picture");
    screens::Status status = screens::Status::Ok();
    {
        // A row takes 329 x 3 = 987 bytes, padded to 988, so 496 rows and 54 header bytes make
        // 490102 bytes, far over this limit. The inner block ends the limit's life before the
        // checks run.
        FileSizeLimit limit(4096);
        status = render::SavePicture(canvas_, path);
    }
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find("01island.BMP"), std::string::npos) << status.message();
    EXPECT_EQ(ReadAll(path), "an earlier picture");
    // Hidden files are listed too, since a leftover temporary file with a leading dot would
    // otherwise go unnoticed.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"01island.BMP"});
}

// Whatever the format, a write the system refuses part way says why and
// leaves the earlier file whole, with no temporary file left behind.
TEST_F(PictureExportTest, FailedWriteOfAnyFormatGivesTheSystemsReason) {
    // Copied into a string at once, because a later strerror call may overwrite the buffer it
    // returns.
    const std::string tooLarge = std::strerror(EFBIG);
    for (const char* name : {"02island.BMP", "plan.png", "plan.svg"}) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(name);
        WriteAll(path, "an earlier picture");
        screens::Status status = screens::Status::Ok();
        {
            // The limit must lie below the size of the smallest of the three files, or that save
            // would succeed and fail the test.
            FileSizeLimit limit(1000);
            status = SavePicture(canvas_, path);
        }
        ASSERT_FALSE(status.ok()) << name;
        EXPECT_NE(status.message().find(std::string(name) + ": " + tooLarge), std::string::npos) << status.message();
        EXPECT_EQ(ReadAll(path), "an earlier picture") << name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
}

}  // namespace
}  // namespace render
