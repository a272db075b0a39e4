#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <optional>
#include <string>

// Runs every seed in a folder of fuzz/corpus through a fuzz target's check:
// the seeds are inputs that once went wrong or sit on a border, so every
// build runs them through the same properties.
template <typename Check>
void ExpectEverySeedHolds(const QString& folder, Check check) {
    const QDir corpus(QStringLiteral(GRIDVALE_CORPUS_DIR "/") + folder);
    const QStringList names = corpus.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty()) << corpus.path().toStdString();
    for (const QString& name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        const std::optional<std::string> fault =
            check(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
        EXPECT_FALSE(fault) << name.toStdString() << ": " << *fault;
    }
}
