// What each command takes, and the mistakes refused before anything runs.
#include <QSet>
#include <algorithm>

#include "block/Norms.h"
#include "cli/CommandLine.h"
#include "cli/CommandLineParts.h"
#include "render/DrawingExport.h"

namespace cli {

std::optional<int> DpiValue(const QString& text);

namespace {

const Syntax kBlock = {
    {"--open", "--edit", "--dblclick", "--leave", "--plan", "--shapes", "--report", "--norm", "--chart", "--paper",
     "--save-design", "--cloud", "--format", "--dpi"},
    {"--json", "--scale", "--save", "--landscape"},
    {"--json", "--paper", "--landscape", "--format", "--dpi"},
};
const Syntax kNetworks = {
    {"--open", "--edit", "--dblclick", "--leave", "--check", "--press", "--set", "--label", "--plan", "--shapes",
     "--paper", "--save-design", "--format", "--dpi"},
    {"--json", "--reset", "--scale", "--canvas", "--save", "--landscape"},
    {"--json", "--paper", "--landscape", "--format", "--dpi"},
};
const Syntax kSweep = {
    {"--open", "--edit", "--dblclick", "--leave", "--norm", "--vary", "--out", "--threads", "--shard", "--chart",
     "--format", "--dpi"},
    {"--norms-only", "--yes"},
    {"--out", "--threads", "--shard", "--chart", "--format", "--dpi", "--norms-only", "--yes"},
};
const Syntax kCompare = {{}, {"--json", "--csv"}, {"--json", "--csv"}};

// Options whose value names a file.
const QStringList kFileOptions = {"--open",  "--plan",        "--shapes", "--report",
                                  "--chart", "--save-design", "--cloud",  "--out"};
// Outputs that take '-' for standard output.
const QStringList kStandardOutputOptions = {"--shapes", "--report", "--out"};

bool Is(const Action& action, const char* option) {
    return action.option == QLatin1String(option);
}

bool IsDrawing(const Action& action) {
    return Is(action, "--plan") || Is(action, "--chart");
}

// Options that may be given once, each given once; a target per figure.
std::optional<QString> CheckRepeats(const Syntax& syntax, const QList<Action>& actions) {
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const Action& action = actions[i];
        for (qsizetype j = 0; j < i; ++j) {
            const Action& earlier = actions[j];
            if (earlier.option != action.option) continue;
            if (syntax.once.contains(action.option)) {
                if (action.value.isEmpty() && earlier.value.isEmpty())
                    return QStringLiteral("%1 is given twice; give it once").arg(action.option);
                return QStringLiteral("%1 is given twice (%2, then %3); give it once")
                    .arg(action.option, earlier.value, action.value);
            }
            if (Is(action, "--norm")) {
                // A norm that does not read is refused with its reason later.
                block::Norm first, second;
                if (block::ParseNorm(earlier.value.toStdString(), first) ||
                    block::ParseNorm(action.value.toStdString(), second) || first.key != second.key)
                    continue;
                return QStringLiteral("--norm %1 is given twice (%2, then %3); give one target for each figure")
                    .arg(QString::fromStdString(first.key), earlier.value, action.value);
            }
        }
    }
    return std::nullopt;
}

// Standard output carries one document: a second output there would run
// into the first. Reports to '-' follow one another as in Allotments.xls.
std::optional<QString> CheckStandardOutput(const QList<Action>& actions) {
    QStringList writers;
    for (const Action& action : actions) {
        QString writer;
        if (Is(action, "--json")) writer = action.option;
        if (kStandardOutputOptions.contains(action.option) && action.value == QLatin1String("-"))
            writer = action.option + QStringLiteral(" -");
        if (writer.isEmpty() || (Is(action, "--report") && writers.contains(writer))) continue;
        writers.append(writer);
    }
    if (writers.size() < 2) return std::nullopt;
    return QStringLiteral("%1 and %2 both write to standard output; send one of them to a file")
        .arg(writers[0], writers[1]);
}

std::optional<QString> CheckDrawings(const QList<Action>& actions) {
    std::optional<render::DrawingFormat> format;
    for (const Action& action : actions) {
        if (!Is(action, "--format")) continue;
        format = render::FormatNamed(action.value.trimmed());
        if (!format)
            return QStringLiteral("--format %1: the format is %2").arg(action.value, render::FormatNamesText());
    }
    bool drawing = false, pdfPlan = false, picture = false;
    for (const Action& action : actions) {
        if (!IsDrawing(action)) continue;
        drawing = true;
        if (action.value == QLatin1String("-"))
            return QStringLiteral("%1 -: a drawing is not written to standard output; give a file name")
                .arg(action.option);
        const std::optional<render::DrawingFormat> named = render::FormatOfName(action.value);
        if (!format && !named)
            return QStringLiteral("%1 %2: the name must end in %3, or --format must name the format")
                .arg(action.option, action.value, render::ExportFormatsText());
        if (format && named && *named != *format)
            return QStringLiteral(
                       "%1 %2: the name says %3 but --format says %4; give a name of the format or "
                       "leave --format out")
                .arg(action.option, action.value, render::FormatName(*named), render::FormatName(*format));
        const render::DrawingFormat written = format ? *format : *named;
        pdfPlan = pdfPlan || (Is(action, "--plan") && written == render::DrawingFormat::Pdf);
        picture = picture || written == render::DrawingFormat::Png || written == render::DrawingFormat::Bmp;
    }
    for (const Action& action : actions) {
        if (Is(action, "--format") && !drawing)
            return QStringLiteral("--format %1: there is no --plan or --chart to write in it").arg(action.value);
        if (Is(action, "--dpi") && !DpiValue(action.value))
            return QStringLiteral("--dpi %1: the resolution is a whole number of dots per inch from %2 to %3")
                .arg(action.value)
                .arg(render::kMinDpi)
                .arg(render::kMaxDpi);
        if (Is(action, "--dpi") && !picture)
            return QStringLiteral(
                       "--dpi %1 sets the resolution of a PNG or BMP drawing, and there is none; add --plan or "
                       "--chart FILE.png or leave --dpi out")
                .arg(action.value);
        if (Is(action, "--paper") && action.value.toUpper() != QLatin1String("A4") &&
            action.value.toUpper() != QLatin1String("A3"))
            return QStringLiteral("--paper %1: the paper is A4 or A3").arg(action.value);
        // Only a PDF plan is printed on paper of a choice; a chart keeps A4 upright.
        if ((Is(action, "--paper") || Is(action, "--landscape")) && !pdfPlan)
            return QStringLiteral(
                       "%1 sets the paper of a PDF plan, and there is none; add --plan FILE.pdf or "
                       "leave %1 out")
                .arg(action.option);
    }
    return std::nullopt;
}

}  // namespace

const Syntax* SyntaxOf(const QString& command) {
    if (command == QLatin1String("block")) return &kBlock;
    if (command == QLatin1String("networks")) return &kNetworks;
    if (command == QLatin1String("sweep")) return &kSweep;
    if (command == QLatin1String("compare")) return &kCompare;
    return nullptr;
}

QStringList CommandOptions(const QString& command) {
    const Syntax* syntax = SyntaxOf(command);
    if (!syntax) return {};
    QStringList options = syntax->values + syntax->flags + QStringList{QStringLiteral("--help")};
    options.sort();
    return options;
}

std::optional<QString> ParseActions(const QStringList& args, const Syntax& syntax, QList<Action>& actions) {
    for (int i = 0; i < args.size(); ++i) {
        QString option = args[i];
        QString value;
        bool inlineValue = false;
        if (option.startsWith(QStringLiteral("--")) && option.contains(QLatin1Char('='))) {
            const int eq = option.indexOf(QLatin1Char('='));
            value = option.mid(eq + 1);
            option = option.left(eq);
            inlineValue = true;
        }
        if (syntax.values.contains(option)) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) return QStringLiteral("%1 needs a value").arg(option);
                value = args[++i];
            }
        } else if (syntax.flags.contains(option)) {
            if (inlineValue) return QStringLiteral("%1 takes no value").arg(option);
        } else {
            return QStringLiteral("unknown option '%1'").arg(args[i]);
        }
        actions.append({option, value});
    }
    return std::nullopt;
}

std::optional<QString> CheckFileName(const QString& option, const QString& name) {
    if (name.isEmpty()) return QStringLiteral("%1 '': the file name is empty").arg(option);
    return std::nullopt;
}

std::optional<QString> CheckCommandLine(const Syntax& syntax, const QList<Action>& actions) {
    for (const Action& action : actions)
        if (kFileOptions.contains(action.option))
            if (auto error = CheckFileName(action.option, action.value)) return error;
    if (auto error = CheckRepeats(syntax, actions)) return error;
    if (auto error = CheckStandardOutput(actions)) return error;
    if (auto error = CheckDrawings(actions)) return error;
    const auto has = [&](const char* option) {
        return std::any_of(actions.begin(), actions.end(), [&](const Action& action) { return Is(action, option); });
    };
    if (has("--cloud") && !has("--chart"))
        return QStringLiteral("--cloud shows variants on --chart; give --chart FILE too");
    return std::nullopt;
}

bool WritesDataToStandardOutput(const QList<Action>& actions) {
    return std::any_of(actions.begin(), actions.end(), [](const Action& action) {
        return Is(action, "--json") ||
               (kStandardOutputOptions.contains(action.option) && action.value == QLatin1String("-"));
    });
}

std::optional<int> DpiValue(const QString& text) {
    bool ok = false;
    const int dpi = text.trimmed().toInt(&ok);
    if (!ok || dpi < render::kMinDpi || dpi > render::kMaxDpi) return std::nullopt;
    return dpi;
}

std::optional<int> DpiOption(const QList<Action>& actions) {
    for (const Action& action : actions)
        if (Is(action, "--dpi")) return DpiValue(action.value);
    return std::nullopt;
}

std::optional<render::DrawingFormat> FormatOption(const QList<Action>& actions) {
    for (const Action& action : actions)
        if (Is(action, "--format")) return render::FormatNamed(action.value.trimmed());
    return std::nullopt;
}

}  // namespace cli
