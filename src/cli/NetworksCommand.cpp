/*
 * Plays a list of command-line actions on a block screen and then on a networks screen, and writes
 * the outcome as pictures, design files, JSON or a text table. The whole list runs twice: first on
 * a throwaway session with the writing actions left out, then on a fresh session that does write,
 * so a mistake comes out before the real run starts. The networks screen takes its figures from
 * the finished block when it is activated, which is why block actions have to come first. Status
 * codes carry control: zero goes on, and the first other value ends the command.
 */
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>

#include "cli/CommandLineParts.h"
#include "render/PictureExport.h"
#include "screens/NetworksScreen.h"

namespace cli {

namespace {

using networks::CellColumn;

// An absent figure and one that is infinite or not a number both become null, because JSON has no
// notation for the latter two.
QJsonValue Number(std::optional<double> value) {
    return value && std::isfinite(*value) ? QJsonValue(*value) : QJsonValue();
}

QJsonArray ColourJson(canvas::Colour c) {
    return QJsonArray{c.r, c.g, c.b};
}

// An empty caption becomes null rather than an empty string.
QJsonValue Caption(const std::string& caption) {
    return caption.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(caption));
}

}  // namespace

// Level n stands at index n - 1 of the array, so level 11 is at index 10. Inactive levels are kept
// as well, unlike in the text table, because leaving one out would shift the ones after it.
QJsonObject NetworksJson(const screens::NetworksScreen& screen) {
    const networks::NetworkModel& m = screen.Model();
    const networks::NetworkGrid& g = m.Grid();
    QJsonArray levels;
    for (int n = 1; n <= networks::kLevelCount; ++n) {
        const networks::Offset offset = m.LevelOffset(n);
        QJsonObject cells;
        // The order has to follow the numeric values of CellColumn, since the same c picks the
        // name and is cast to the column.
        const char* names[] = {"W", "O", "N", "Z"};
        for (int c = 0; c < 4; ++c) cells[names[c]] = screen.CellText(static_cast<CellColumn>(c), n);
        levels.append(QJsonObject{
            {"level", n},
            {"label", QString::fromStdString(m.Label1Caption(n))},
            {"LevelColour", ColourJson(m.Levels().LevelColour(n))},
            {"Check1", m.Check1(n) ? 1 : 0},
            {"VerticalMesh", Number(g.Cell(networks::kVerticalMesh, n))},
            {"HorizontalMesh", Number(g.Cell(networks::kHorizontalMesh, n))},
            {"Density", Number(g.Cell(networks::kDensity, n))},
            {"Width", Number(g.Cell(networks::kWidth, n))},
            {"NormDensity", Number(g.Cell(networks::kNormDensity, n))},
            {"StepsLeft", Number(g.Cell(networks::kStepsLeft, n))},
            {"StepsDown", Number(g.Cell(networks::kStepsDown, n))},
            {"VerticalFactor", Number(g.Cell(networks::kVerticalFactor, n))},
            {"HorizontalFactor", Number(g.Cell(networks::kHorizontalFactor, n))},
            {"SideHorizontal", Number(g.Cell(networks::kSideHorizontal, n))},
            {"SideVertical", Number(g.Cell(networks::kSideVertical, n))},
            {"LevelOffset", QJsonArray{Number(offset.vertical), Number(offset.horizontal)}},
            {"cells", cells},
            {"densityColour", ColourJson(m.DensityColour(n))},
            {"Command5", Caption(m.Command5Caption(n))},
            {"Command6", Caption(m.Command6Caption(n))},
        });
    }
    return QJsonObject{{"levels", levels},
                       {"NorthWidth", Number(m.NorthWidth())},
                       {"ScaleDivisor", Number(m.ScaleDivisor())},
                       {"schaal", QString::fromStdString(m.schaal())}};
}

namespace {

// A negative field width pads on the right and a positive one on the left, so captions line up at
// their start and figures at their end. The heading and the rows use the same widths; change them
// together.
QString NetworksTable(const screens::NetworksScreen& screen) {
    const networks::NetworkModel& m = screen.Model();
    QString text;
    QTextStream t(&text);
    // A space between every two columns keeps them apart however wide a
    // figure grows.
    t << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
             .arg("", -22)
             .arg("on", 2)
             .arg("vert.", 10)
             .arg("hor.", 9)
             .arg("dens.", 9)
             .arg("width", 9);
    for (int n = 1; n <= networks::kLevelCount; ++n) {
        if (!networks::IsActiveLevel(n)) continue;
        t << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                 .arg(QString::fromStdString(m.Label1Caption(n)), -22)
                 .arg(m.Check1(n) ? "x" : "", 2)
                 .arg(screen.CellText(CellColumn::W, n), 10)
                 .arg(screen.CellText(CellColumn::O, n), 9)
                 .arg(screen.CellText(CellColumn::N, n), 9)
                 .arg(screen.CellText(CellColumn::Z, n), 9);
    }
    t << "Scale 1 : " << QString::fromStdString(m.schaal()) << '\n';
    return text;
}

// Spaces around the number are allowed. Empty text, anything that is not a whole number, a number
// too large for an int and a level that is not active all give nothing.
std::optional<int> ParseLevel(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || !networks::IsActiveLevel(n)) return std::nullopt;
    return n;
}

// Returns 0 to go on, or the exit status to end with.
int ApplyNetworksAction(screens::NetworksScreen& screen, const screens::BlockScreen& block, const Action& action,
                        screens::SaveNumbering& numbering, const Streams& streams) {
    QTextStream& err = streams.err;
    const QString& option = action.option;
    // Names the action in every refusal below. For --check 9 it is "--check 9", and the message
    // goes on with "'9' is no level of a usable row".
    const QString where = action.value.isEmpty() ? option : option + QLatin1Char(' ') + action.value;
    // Writes the refusal itself, so a caller that gets nothing back only has to return 2 and must
    // not report again.
    auto level = [&](const QString& text) -> std::optional<int> {
        auto n = ParseLevel(text);
        if (!n) Refuse(err, QStringLiteral("%1: '%2' is no level of a usable row (1 to 8, 11 to 16)").arg(where, text));
        return n;
    };
    if (option == QLatin1String("--check")) {
        const auto n = level(action.value);
        if (!n) return 2;
        screen.ClickCheck(*n);
    } else if (option == QLatin1String("--label")) {
        const auto n = level(action.value);
        if (!n) return 2;
        screen.ClickLevelLabel(*n);
    } else if (option == QLatin1String("--press")) {
        // "3:o1" gives the level text 3 and the button o1. The level may have any number of digits
        // here, because ParseLevel decides which levels exist.
        static const QRegularExpression pattern(QStringLiteral("^(\\d+):(<|>|v|\\^|o1|o2)$"));
        const auto match = pattern.match(action.value.trimmed());
        if (!match.hasMatch())
            return Refuse(err, QStringLiteral("%1: expected N:B with B one of <, >, v, ^, o1, o2").arg(where));
        const auto n = level(match.captured(1));
        if (!n) return 2;
        const QString b = match.captured(2);
        using B = screens::NetworksScreen::Button;
        // The pattern has let through six button names only, so what is left after the first five
        // is o2. A name added to the pattern needs its own case here, or it would press Side2.
        const B button = b == "<"    ? B::Left
                         : b == ">"  ? B::Right
                         : b == "v"  ? B::Down
                         : b == "^"  ? B::Up
                         : b == "o1" ? B::Side1
                                     : B::Side2;
        if ((button == B::Side1 || button == B::Side2) && !networks::HasSideButtons(*n))
            return Refuse(err, QStringLiteral("%1: level 1 has no \"o\" buttons").arg(where));
        screen.Press(*n, button);
    } else if (option == QLatin1String("--set")) {
        // The N column is not among the letters, so it cannot be typed into. Small letters are
        // accepted and raised below. "o3=12.5" gives O, 3 and 12.5, and "o3=" gives an empty text,
        // which is passed on to the cell like any other.
        static const QRegularExpression pattern(QStringLiteral("^([WOZwoz])(\\d+)=(.*)$"));
        const auto match = pattern.match(action.value);
        if (!match.hasMatch())
            return Refuse(err,
                          QStringLiteral("%1: expected CELL=TEXT with CELL one of W, O, Z and a level").arg(where));
        const auto n = level(match.captured(2));
        if (!n) return 2;
        const QChar letter = match.captured(1).at(0).toUpper();
        const CellColumn column = letter == 'W' ? CellColumn::W : letter == 'O' ? CellColumn::O : CellColumn::Z;
        // The window lets W(1) be typed into and reads none of it; a
        // script would take the silence for a change.
        if (screens::NetworksScreen::IsInputCell(column, *n) && !screens::NetworksScreen::TypingCounts(column, *n))
            return Refuse(err, QStringLiteral("%1: %2 shows the block's mesh and takes no typing; shape the block "
                                              "with --edit before the networks actions")
                                   .arg(where, screens::NetworksScreen::CellName(column, *n)));
        // TakeOver is told only which cell to take over, so the text has to be put there first.
        // Either step can refuse, and its message is then put after the name of the action.
        const screens::Status typed = screen.SetCellText(column, *n, match.captured(3));
        if (!typed.ok()) return Refuse(err, where + QStringLiteral(": ") + QString::fromStdString(typed.message()));
        const screens::Status status = screen.TakeOver(column, *n);
        if (!status.ok()) return Refuse(err, where + QStringLiteral(": ") + QString::fromStdString(status.message()));
    } else if (option == QLatin1String("--reset")) {
        // The block actions have all run by now, so this resets to the finished block and not to
        // the one the program starts with.
        screen.Reset(block.Model());
    } else if (option == QLatin1String("--scale")) {
        screen.ClickScale();
    } else if (option == QLatin1String("--canvas")) {
        screen.ClickCanvas();
    } else if (option == QLatin1String("--save")) {
        // The picture goes to the current directory under a name from the session's numbering, and
        // the status of the save becomes that of the action.
        return ReportSave(screen.Save(numbering, QDir::currentPath(), render::EncodeBitmap), streams);
    }
    return 0;
}

// The block screen and the networks screen that opens on it.
struct NetworksSession {
    // Must stay above screen: members are built in the order they are declared, and screen is
    // built from block.numbers.
    BlockSession block;
    screens::NetworksScreen screen{block.numbers};
};

// The block actions shape the block, then the networks screen opens on it
// and its actions follow. A rehearsal leaves out --save (see
// RunBlockActions).
int RunNetworksActions(NetworksSession& session, const QList<Action>& actions, const Streams& streams, bool rehearsal) {
    // The block actions before the first one out of order run first, so
    // that mistakes are named in the order the actions are given.
    QList<Action> blockActions;
    // Points into actions, which outlives it. For an edit, a check and a second edit, the loop
    // keeps the first edit in blockActions and points here at the second. The first edit then
    // runs, and if it is refused its message comes out instead of the complaint about order.
    const Action* outOfOrder = nullptr;
    bool networksStarted = false;
    for (const Action& action : actions) {
        // Output options may stand anywhere in the list, so they do not count as the start of the
        // networks actions.
        if (IsOutput(action.option)) continue;
        if (!IsBlockAction(action.option)) {
            networksStarted = true;
        } else if (networksStarted) {
            outOfOrder = &action;
            break;
        } else {
            blockActions.append(action);
        }
    }
    if (const int status = RunBlockActions(session.block, blockActions, streams, rehearsal)) return status;
    if (outOfOrder != nullptr)
        return Refuse(streams.err, QStringLiteral("%1 %2: block actions come before the networks actions")
                                       .arg(outOfOrder->option, outOfOrder->value));
    // Has to come after the last block action and before the first networks action: the screen
    // takes over the block as it stands at this moment.
    session.screen.Activate(session.block.screen.Model());
    for (const Action& action : actions) {
        if (IsOutput(action.option) || IsBlockAction(action.option)) continue;
        // The rest of the action list still runs in a rehearsal, so mistakes that follow a save
        // are found too.
        if (rehearsal && IsWritingAction(action.option)) continue;
        if (const int status =
                ApplyNetworksAction(session.screen, session.block.screen, action, session.block.numbering, streams))
            return status;
    }
    return 0;
}

}  // namespace

int RunNetworksCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const Syntax& syntax = *SyntaxOf(QStringLiteral("networks"));
    QList<Action> actions;
    if (const status::Status parsed = ParseActions(args, syntax, actions); !parsed.ok()) return Refuse(err, parsed);
    if (const status::Status checked = CheckCommandLine(syntax, actions); !checked.ok()) return Refuse(err, checked);
    const Streams streams{out, err, WritesDataToStandardOutput(actions)};
    {
        // Lives only in this block. Everything the actions change in it is dropped, and the real
        // run below starts from a new session.
        NetworksSession rehearsal;
        if (const int status = RunNetworksActions(rehearsal, actions, streams, true)) return status;
        // Asked after the rehearsed actions, because the placement comes with a design that one of
        // them may have opened.
        if (const int status = CheckGisPlacement(actions, rehearsal.block.screen,
                                                 QStringLiteral("open a design that has one with --open"), err))
            return status;
    }

    NetworksSession session;
    if (const int status = RunNetworksActions(session, actions, streams, false)) return status;
    screens::BlockScreen& block = session.block.screen;
    screens::NetworksScreen& screen = session.screen;
    const bool json = HasOption(actions, "--json");
    // The lambdas hold references to the two screens, which belong to session and so outlive this
    // call. Pictures come first, then the design files; if either fails, the command ends before
    // the JSON or the table is printed.
    if (const int status = WritePictureOutputs(
            screen.Picture1(), screens::NetworksDrawingInfo(screen, block.DesignName(), block.Placement()), actions,
            out, err, [&screen](canvas::Canvas& canvas) { screen.DrawOn(canvas); },
            [&screen, &block](const QString& path) {
                // Placed where the design opened places its block.
                return screen.ExportGis(path, block.Placement(), block.DesignName());
            }))
        return status;
    if (const int status = WriteDesignOutputs(block, actions, err)) return status;
    // The networks JSON has no place for the block screen's messages.
    PrintMessages(session.block.messages, err);
    // The table gives way when an output option already sends its data to standard output, so the
    // two do not mix there.
    if (json)
        out << QJsonDocument(NetworksJson(screen)).toJson(QJsonDocument::Compact) << '\n';
    else if (!streams.dataOnOut)
        out << NetworksTable(screen);
    out.flush();
    return 0;
}

}  // namespace cli
