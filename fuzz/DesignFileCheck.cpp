#include "DesignFileCheck.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include "ScreenChecks.h"
#include "block/BlockRows.h"
#include "screens/Design.h"

namespace checks {

namespace {

// A screen as at start-up, kept between inputs: setting one up again costs
// more than the check itself.
struct Screen {
    Screen() : numbers(QLocale::c()), block(messages, numbers) {
        block.Load();
        start = block.CurrentDesign();
    }
    screens::RecordingMessageSink messages;
    screens::NumberText numbers;
    screens::BlockScreen block;
    screens::Design start;
};

}  // namespace

std::optional<std::string> CheckDesignFile(const std::uint8_t* data, std::size_t size) {
    static Screen screen;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    screens::Design design = screen.start;
    const QByteArray before = screens::DesignToJson(design);
    if (!screens::DesignFromJson(bytes, design).ok()) {
        if (screens::DesignToJson(design) != before) return "a refused file changed the design";
        return std::nullopt;
    }
    const QByteArray written = screens::DesignToJson(design);
    // Only Gridvale's own digest vouches for kept figures; with any other
    // the file may have been changed, and what it shows must follow from
    // its cells.
    const QJsonValue digest = QJsonDocument::fromJson(bytes).object().value("digest");
    if (digest != QJsonDocument::fromJson(written).object().value("digest") &&
        !screens::FiguresFollowFromCells(design.model))
        return "an accepted design shows figures that do not follow from its cells";
    screens::Design again = screen.start;
    const screens::Status reread = screens::DesignFromJson(written, again);
    if (!reread.ok()) return "a design written from an accepted file is refused: " + reread.message();
    if (screens::DesignToJson(again) != written) return "an accepted design does not write back to the same bytes";

    screen.block.ShowDesign(design);
    std::optional<std::string> fault = BlockScreenFault(screen.block);
    if (!fault) {
        // Figures are kept as saved; the next edit recalculates from the
        // opened cells, whatever they hold.
        screen.block.SetCellText(block::kLeft, block::kStoreys, QStringLiteral("2"));
        (void)screen.block.LostFocus(block::kLeft, block::kStoreys);
        fault = BlockScreenFault(screen.block);
    }
    screen.block.ShowDesign(screen.start);
    if (fault) return "an accepted design " + *fault;
    return std::nullopt;
}

}  // namespace checks
