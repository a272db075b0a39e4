#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "cli/CommandLine.h"

namespace {

QString Read(const char* relative) {
    QFile file(QStringLiteral(GRIDVALE_SOURCE_DIR "/") + QLatin1String(relative));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative;
    return QString::fromUtf8(file.readAll());
}

// Every option and command that `gridvale --help` names.
QSet<QString> HelpWords() {
    QSet<QString> words;
    static const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
    for (const auto& match : option.globalMatch(cli::UsageText())) words.insert(match.captured());
    for (const char* command : {"block", "networks", "sweep", "compare"}) words.insert(QLatin1String(command));
    return words;
}

TEST(Documentation, ManualPageNamesEveryCommandAndOption) {
    // Options are written \-\-name in troff.
    QString man = Read("data/man/gridvale.1.in");
    man.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    const QSet<QString> words = HelpWords();
    ASSERT_GT(words.size(), 30);
    for (const QString& word : words) {
        const QRegularExpression named(QStringLiteral("(^|[^a-z-])") + QRegularExpression::escape(word) +
                                       QStringLiteral("([^a-z-]|$)"));
        EXPECT_TRUE(named.match(man).hasMatch()) << word.toStdString();
    }
    for (const char* section : {".SH EXIT STATUS", ".SH ENVIRONMENT", "LANGUAGE", "LC_ALL", "130"})
        EXPECT_TRUE(man.contains(QLatin1String(section))) << section;
}

TEST(Documentation, BashCompletionOffersEveryOption) {
    const QString completion = Read("data/completion/gridvale");
    for (const QString& word : HelpWords()) EXPECT_TRUE(completion.contains(word)) << word.toStdString();
}

}  // namespace
