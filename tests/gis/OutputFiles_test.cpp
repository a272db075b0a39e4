// Every GIS output through each step of its write failing, as a full disk,
// a file size limit or a locked folder fails it.

#include "gis/OutputFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "block/BlockModel.h"
#include "gis/GisFile.h"
#include "screens/NetworksScreen.h"
#include "screens/NumberText.h"
#include "site/Features.h"
#include "site/NetworkFeatures.h"

namespace {

using gis::FileStep;

const char* StepName(FileStep step) {
    switch (step) {
        case FileStep::Open: return "open";
        case FileStep::Write: return "write";
        case FileStep::Flush: return "flush";
        case FileStep::Sync: return "sync";
        case FileStep::Close: return "close";
        case FileStep::Rename: return "rename";
    }
    return "?";
}

// Sets the fault for as long as it lives.
class Fault {
public:
    explicit Fault(gis::FileFault fault) { gis::SetFileFault(std::move(fault)); }
    ~Fault() { gis::SetFileFault({}); }
    Fault(const Fault&) = delete;
    Fault& operator=(const Fault&) = delete;
};

block::BlockModel Design(double storeys) {
    block::BlockModel m;
    m.LoadBlockDefaults();
    m.EnterCell(block::kLeft, block::kStoreys, storeys, block::BlockModel::Entry::Leave);
    return m;
}

// What a GIS output writes: the block's layers or the networks' levels.
struct Output {
    const char* name;
    bool networks;
};

constexpr Output kOutputs[] = {
    {"site.gpkg", false}, {"site.geojson", false}, {"site.fgb", false},
    {"net.gpkg", true},   {"net.geojson", true},   {"net.fgb", true},
};

// One of two designs, which write two different files.
status::Status WriteOutput(const Output& output, const std::string& path, bool second) {
    const site::Placement placement{28992, 155000, 463000, 30};
    const block::BlockModel m = Design(second ? 5 : 2);
    if (!output.networks)
        return gis::WriteGisFile(path, site::BlockLayers(m, balance::Prices{}), placement, *gis::GisFormatOfName(path));
    const screens::NumberText numbers{QLocale::c()};
    screens::NetworksScreen networks(numbers);
    networks.Activate(m);
    networks.ClickCheck(second ? 3 : 2);
    // The writer itself, as the networks screen's export calls it through
    // the module, whose faults are its own.
    return gis::WriteGisFile(path, site::NetworkLayers(networks.Model(), networks.Picture1()), placement,
                             *gis::GisFormatOfName(path));
}

QByteArray Bytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Entries(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The errnos a disk gives and what the message says of each.
const std::pair<int, const char*> kErrors[] = {
    {ENOSPC, "the disk is full"},
    {EFBIG, "the file size limit was reached"},
    {EACCES, "permission denied"},
    {EIO, "the disk could not be read or written"},
};

TEST(OutputFiles, EveryStepOfEveryGisOutputFailsWholeAndNamed) {
    for (const Output& output : kOutputs) {
        QTemporaryDir dir;
        const std::string path = QDir(dir.path()).filePath(QString::fromLatin1(output.name)).toStdString();
        ASSERT_TRUE(WriteOutput(output, path, false).ok()) << output.name;
        const QByteArray first = Bytes(path);

        // Each step a write takes, in order.
        std::vector<FileStep> steps;
        {
            const Fault counting([&steps](FileStep step, const std::string&) {
                steps.push_back(step);
                return 0;
            });
            ASSERT_TRUE(WriteOutput(output, path, true).ok()) << output.name;
        }
        ASSERT_EQ(Entries(dir), QStringList{QString::fromLatin1(output.name)});
        ASSERT_NE(Bytes(path), first) << "the second design replaced the first";
        // The earlier file each failure is to keep.
        ASSERT_TRUE(WriteOutput(output, path, false).ok());
        const QByteArray earlier = Bytes(path);
        std::map<FileStep, std::vector<size_t>> byStep;
        for (size_t i = 0; i < steps.size(); ++i) byStep[steps[i]].push_back(i);
        for (FileStep step :
             {FileStep::Open, FileStep::Write, FileStep::Flush, FileStep::Sync, FileStep::Close, FileStep::Rename})
            EXPECT_TRUE(byStep.count(step)) << output.name << " never takes the step " << StepName(step);

        // The first, middle and last of each kind of step, failed in turn.
        size_t tried = 0;
        for (const auto& [step, at] : byStep) {
            const std::set<size_t> chosen = {at.front(), at[at.size() / 2], at.back()};
            for (size_t failing : chosen) {
                const auto& [error, says] = kErrors[tried++ % std::size(kErrors)];
                size_t seen = 0;
                const std::string what = std::string(output.name) + " " + StepName(step) + " #" +
                                         std::to_string(failing) + " of " + std::to_string(steps.size());
                status::Status written = status::Status::Ok();
                {
                    const Fault failure([&seen, failing, error = error](FileStep, const std::string&) {
                        return seen++ == failing ? error : 0;
                    });
                    written = WriteOutput(output, path, true);
                }
                ASSERT_FALSE(written.ok()) << what;
                // The file asked for and the reason alone: no temporary
                // name, no table, no seek.
                EXPECT_EQ(written.message(), "Could not write " + path + ": " + says + ".") << what;
                EXPECT_EQ(Bytes(path), earlier) << what;
                EXPECT_EQ(Entries(dir), QStringList{QString::fromLatin1(output.name)}) << what;
            }
        }
    }
}

}  // namespace
