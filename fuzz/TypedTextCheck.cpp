/*
 * Decodes an input into a locale, a screen, a cell and a text, then tries the text on the number
 * reader and on the screen. The screens live on between inputs, so each screen check first
 * restores the start state and only then takes the state it compares with. A refusal must bring
 * that state back in full, the typed text included. After either outcome the screen must still
 * pass its checks from ScreenChecks.h and give shapes JSON that parses.
 */
#include "TypedTextCheck.h"

#include <QLocale>
#include <QString>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "ScreenChecks.h"
#include "block/BlockRows.h"
#include "networks/LevelTable.h"

namespace checks {

namespace {

using networks::CellColumn;

// Screens as at start-up in one locale, kept between inputs: setting them
// up again costs more than the check itself.
struct Screens {
    // The order matters: the snapshot is taken after Load, and the networks screen is activated
    // from the loaded block model before its own start state is copied.
    explicit Screens(const QLocale& locale) : numbers(locale), block(messages, numbers), networks(numbers) {
        block.Load();
        start = block.Snapshot();
        networks.Activate(block.Model());
        networksStart = networks.Model();
    }
    // Messages and numbers stay declared above the screens, as members are built in this order and
    // the screens' constructors take them.
    screens::RecordingMessageSink messages;
    screens::NumberText numbers;
    screens::BlockScreen block;
    screens::Design start;
    screens::NetworksScreen networks;
    networks::NetworkModel networksStart;
};

// The index must be below the count of kLocaleNames. A first use finds a null pointer in the map
// and fills it; later calls give back the same screens, with whatever the last input left in them.
Screens& ScreensIn(std::size_t localeIndex) {
    static std::map<std::size_t, std::unique_ptr<Screens>> made;
    std::unique_ptr<Screens>& screens = made[localeIndex];
    if (!screens) screens = std::make_unique<Screens>(QLocale(QString::fromLatin1(kLocaleNames[localeIndex])));
    return *screens;
}

struct BlockCell {
    int side;
    int row;
};

// Asks the screen itself which cells take input, once, so the list follows the screen's rules. Its
// order decides which cell an input byte picks.
const std::vector<BlockCell>& BlockInputCells() {
    static const std::vector<BlockCell> cells = [] {
        std::vector<BlockCell> all;
        for (int side = 1; side <= 4; ++side)
            for (int row = 1; row <= block::kRows; ++row)
                if (screens::BlockScreen::IsInputCell(side, row)) all.push_back({side, row});
        return all;
    }();
    return cells;
}

struct NetworksCell {
    CellColumn column;
    int n;
};

const std::vector<NetworksCell>& NetworksInputCells() {
    static const std::vector<NetworksCell> cells = [] {
        std::vector<NetworksCell> all;
        // Column N is not tried for typing, though NetworksScreenFault does check what it shows.
        for (CellColumn column : {CellColumn::W, CellColumn::O, CellColumn::Z})
            for (int n = 1; n <= networks::kLevelCount; ++n)
                if (screens::NetworksScreen::IsInputCell(column, n)) all.push_back({column, n});
        return all;
    }();
    return cells;
}

// The reading on its own: an accepted text is finite and within the sizes
// a cell takes, and the screen's text of it reads back to it.
std::optional<std::string> ReadingFault(const screens::NumberText& numbers, const QString& text) {
    double value = 0;
    // X(1) is only a marker: a refusal must repeat the name it was given.
    const screens::Status cell = numbers.ReadCell(QStringLiteral("X(1)"), text, value);
    const std::optional<double> read = numbers.Read(text);
    if (read && !std::isfinite(*read)) return "Read accepted a value that is not finite";
    if (!cell.ok()) {
        if (cell.message().find("X(1)") == std::string::npos) return "a refusal does not name the cell";
        return std::nullopt;
    }
    // The rule runs one way: ReadCell may refuse what Read accepts, such as a size out of range,
    // but whatever it accepts Read must accept with the same value.
    if (!read || *read != value) return "ReadCell accepted a text that Read refuses, or read it otherwise";
    const double size = std::fabs(value);
    // Zero is let through apart, as it lies below the smallest accepted size.
    if (!std::isfinite(value) || size > screens::NumberText::kLargestAccepted ||
        (size != 0 && size < screens::NumberText::kSmallestAccepted))
        return "ReadCell accepted a size it should refuse";
    const QString shown = numbers.Fixed2(value);
    const std::optional<double> back = numbers.Read(shown);
    // Two decimals may be off by half a cent: 1.234 shown as 1.23 differs by 0.004. The second
    // term leaves room for the rounding of doubles, which grows with the value.
    if (!back || std::fabs(*back - value) > 0.005 + size * 1e-15)
        return "the value's own text \"" + shown.toStdString() + "\" does not read back to it";
    return std::nullopt;
}

std::optional<std::string> BlockFault(Screens& s, const BlockCell& cell, bool doubleClick, const QString& text) {
    s.block.Restore(s.start);
    // Cleared after the restore, so any message found below was raised by this input.
    s.messages.messages.clear();
    const std::string before = BlockState(s.block);
    // A locked cell refuses the typing; the leave below is what is checked.
    (void)s.block.SetCellText(cell.side, cell.row, text);
    const screens::Status status =
        doubleClick ? s.block.DblClick(cell.side, cell.row) : s.block.LostFocus(cell.side, cell.row);
    const std::string name = screens::BlockScreen::CellName(cell.side, cell.row).toStdString();
    if (status.ok()) {
        if (!s.numbers.Read(text)) return name + " accepted a text that is not a number";
        // Looks at the model as well, since a readable text does not prove that the stored value
        // is finite.
        if (!std::isfinite(s.block.Model().grid(cell.side, cell.row)))
            return name + " holds a value that is not finite after an accepted text";
    } else {
        if (BlockState(s.block) != before) return name + " refused the text but something changed";
        if (!s.messages.messages.empty()) return name + " refused the text but raised a message box";
    }
    if (auto fault = BlockScreenFault(s.block)) return "after typing into " + name + ": " + *fault;
    return ShapesJsonFault(s.block.Picture1());
}

std::optional<std::string> NetworksFault(Screens& s, const NetworksCell& cell, const QString& text) {
    s.networks.Restore(s.networksStart);
    const std::string before = NetworksState(s.networks);
    const std::string name = screens::NetworksScreen::CellName(cell.column, cell.n).toStdString();
    // The cell comes from the list of input cells, so a refusal to take the typing is itself a
    // fault.
    if (!s.networks.SetCellText(cell.column, cell.n, text).ok()) return name + " is an input cell but took no typing";
    const screens::Status status = s.networks.TakeOver(cell.column, cell.n);
    if (!status.ok() && NetworksState(s.networks) != before) return name + " refused the text but something changed";
    if (auto fault = NetworksScreenFault(s.networks, s.numbers)) return "after typing into " + name + ": " + *fault;
    return ShapesJsonFault(s.networks.Picture1());
}

}  // namespace

std::optional<std::string> CheckTypedText(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return std::nullopt;
    constexpr std::size_t kLocales = sizeof kLocaleNames / sizeof kLocaleNames[0];
    // Byte 9 gives 9 % 8 = 1, nl_NL. A second byte of 14 (binary 1110) then means the block
    // screen, left by double-click, at cell index 3.
    Screens& s = ScreensIn(data[0] % kLocales);
    const bool networksScreen = data[1] & 1;
    const bool doubleClick = data[1] & 2;
    const std::size_t cellIndex = data[1] >> 2;
    // Bytes that are not valid UTF-8 become replacement characters, so any input gives a text. An
    // input of two bytes types an empty one.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));

    if (auto fault = ReadingFault(s.numbers, text)) return fault;
    if (networksScreen) {
        const std::vector<NetworksCell>& cells = NetworksInputCells();
        return NetworksFault(s, cells[cellIndex % cells.size()], text);
    }
    const std::vector<BlockCell>& cells = BlockInputCells();
    return BlockFault(s, cells[cellIndex % cells.size()], doubleClick, text);
}

}  // namespace checks
