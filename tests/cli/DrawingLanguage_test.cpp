// The texts a drawing written with --language nl shows, held to the
// translation files: each one the Dutch of a text the program draws, or a
// number, unit or symbol, and none left in English.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "QtApp.h"
#include "RunGridvale.h"

namespace {

QByteArray RunTool(const QString& program, const QStringList& args, int* exitCode = nullptr) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    if (exitCode) *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

// Every source and translation of a translation file, all contexts.
QList<std::pair<QString, QString>> ReadTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QList<std::pair<QString, QString>> entries;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        if (xml.name() == QLatin1String("translation")) entries.append({source, xml.readElementText()});
    }
    return entries;
}

// A number with its unit, a scale, a date, figures split by slashes, a
// symbol with its figure: texts that are the same in every language.
const QRegularExpression kLanguageless(
    QStringLiteral("^(((GSI|FSI|OSR|L|N) )?[-+]?[0-9][0-9.,]*( ?(m|km|m2|m²|ha|%|EUR|EUR/m2|EUR/m²))?"
                   "|1 : [0-9]+|[0-9]{4}-[0-9]{2}-[0-9]{2}|[0-9., /%]+|GSI|FSI|OSR|L|N|Aa)$"));

class DrawingLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        for (const auto& [source, translation] :
             ReadTs(QStringLiteral(GRIDVALE_SOURCE_DIR "/translations/gridvale_nl.ts"))) {
            dutch_.insert(translation);
            if (translation != source) english_.insert(source);
            // A template's filled text: "Schaal %1" as "Schaal 1 : 1000".
            // Only a template with words of its own: "%1 (%2)" would take any text.
            QString words = translation;
            words.remove(QRegularExpression(QStringLiteral("%[0-9]")));
            if (translation.contains(QLatin1Char('%')) &&
                words.contains(QRegularExpression(QStringLiteral("\\p{L}")))) {
                QStringList parts = translation.split(QRegularExpression(QStringLiteral("%[0-9]")));
                for (QString& part : parts) part = QRegularExpression::escape(part);
                templates_.append(
                    QRegularExpression(QLatin1Char('^') + parts.join(QStringLiteral(".+")) + QLatin1Char('$')));
            }
        }
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    bool IsDutch(const QString& text) const {
        if (dutch_.contains(text) || kLanguageless.match(text).hasMatch() || text == title_) return true;
        // A caption with its unit, each translated, as the title block has them.
        static const QRegularExpression withUnit(QStringLiteral("^(.+) \\((.+)\\)$"));
        if (const auto m = withUnit.match(text); m.hasMatch()) return IsDutch(m.captured(1)) && IsDutch(m.captured(2));
        for (const QRegularExpression& pattern : templates_)
            if (pattern.match(text).hasMatch()) return true;
        return false;
    }

    // Every text drawn must read as Dutch, and the file must show some
    // Dutch at all, so a drawing left in English fails.
    void ExpectDutch(const QString& file, const QStringList& texts) const {
        ASSERT_FALSE(texts.isEmpty()) << file.toStdString();
        bool translated = false;
        for (const QString& text : texts) {
            EXPECT_TRUE(IsDutch(text)) << file.toStdString() << ": \"" << text.toStdString() << "\"";
            EXPECT_FALSE(english_.contains(text)) << file.toStdString() << ": \"" << text.toStdString() << "\"";
            translated = translated ||
                         (dutch_.contains(text) && !english_.contains(text) && !kLanguageless.match(text).hasMatch());
        }
        EXPECT_TRUE(translated) << file.toStdString() << " shows no Dutch";
    }

    QStringList SvgTexts(const QString& path) const {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList texts;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("text")) texts << xml.readElementText().trimmed();
        }
        EXPECT_FALSE(xml.hasError());
        return texts;
    }

    QStringList DxfTexts(const QString& path) const {
        int exitCode = -1;
        const QByteArray out = RunTool(QStringLiteral("/usr/bin/python3"),
                                       {"-c",
                                        "import ezdxf, json, sys\n"
                                        "d = ezdxf.readfile(sys.argv[1])\n"
                                        "assert not d.audit().has_errors\n"
                                        "print(json.dumps([e.dxf.text for e in d.modelspace().query('TEXT MTEXT')]))\n",
                                        path},
                                       &exitCode);
        EXPECT_EQ(exitCode, 0) << path.toStdString();
        QStringList texts;
        for (const QJsonValue& v : QJsonDocument::fromJson(out).array()) texts << v.toString();
        return texts;
    }

    // The PDF's texts as pdftotext lays them out, split where columns part.
    QStringList PdfTexts(const QString& path) const {
        int exitCode = -1;
        const QString text = QString::fromUtf8(RunTool("pdftotext", {"-layout", path, "-"}, &exitCode));
        EXPECT_EQ(exitCode, 0);
        QStringList texts;
        for (const QString& line : text.split(QLatin1Char('\n')))
            for (const QString& part :
                 line.split(QRegularExpression(QStringLiteral("\\s{2,}|\\f")), Qt::SkipEmptyParts))
                texts << part.trimmed();
        texts.removeAll(QString());
        return texts;
    }

    QTemporaryDir dir_;
    QSet<QString> dutch_;
    QSet<QString> english_;
    QList<QRegularExpression> templates_;
    QString title_;
};

TEST_F(DrawingLanguageTest, EveryTextOnADutchDrawingIsTheTranslationFilesDutch) {
    int ezdxf = -1;
    RunTool("/usr/bin/python3", {"-c", "import ezdxf"}, &ezdxf);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || ezdxf != 0)
        GTEST_SKIP() << "pdftotext or ezdxf missing";
    // A priced design, so the title block shows the balance's captions and units.
    const QString design = QStringLiteral(GRIDVALE_SOURCE_DIR "/docs/example-prices.gridvale");
    QFile file(design);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    title_ = QJsonDocument::fromJson(file.readAll()).object().value("name").toString();
    ASSERT_FALSE(title_.isEmpty());
    const Outcome block =
        Gridvale({"block", "--open", design, "--language", "nl", "--plan", Path("b.pdf"), "--plan", Path("b.svg"),
                  "--plan", Path("b.dxf"), "--chart", Path("c.svg"), "--chart", Path("c.dxf")});
    ASSERT_EQ(block.status, 0) << block.err.toStdString();
    const Outcome networks = Gridvale({"networks", "--open", design, "--language", "nl", "--plan", Path("n.pdf"),
                                       "--plan", Path("n.svg"), "--plan", Path("n.dxf")});
    ASSERT_EQ(networks.status, 0) << networks.err.toStdString();
    for (const char* name : {"b.pdf", "n.pdf"}) ExpectDutch(name, PdfTexts(Path(name)));
    for (const char* name : {"b.svg", "n.svg", "c.svg"}) ExpectDutch(name, SvgTexts(Path(name)));
    for (const char* name : {"b.dxf", "n.dxf", "c.dxf"}) ExpectDutch(name, DxfTexts(Path(name)));
}

TEST_F(DrawingLanguageTest, EnglishUnlessGivenAndDxfLayersKeepTheirKeys) {
    const Outcome english = Gridvale({"block", "--plan", Path("e.dxf")});
    ASSERT_EQ(english.status, 0) << english.err.toStdString();
    const Outcome dutch = Gridvale({"block", "--language", "nl", "--plan", Path("d.dxf")});
    ASSERT_EQ(dutch.status, 0) << dutch.err.toStdString();
    QFile e(Path("e.dxf")), d(Path("d.dxf"));
    ASSERT_TRUE(e.open(QIODevice::ReadOnly) && d.open(QIODevice::ReadOnly));
    const QByteArray en = e.readAll(), nl = d.readAll();
    EXPECT_TRUE(en.contains("Scale 1 : 1000"));
    EXPECT_FALSE(en.contains("Schaal"));
    EXPECT_TRUE(nl.contains("Schaal 1 : 1000"));
    // The English texts read as no Dutch, so the check above can fail.
    for (const char* text : {"Scale 1 : 1000", "Untitled", "lot lines", "Land price (EUR/m2)", "houses"})
        EXPECT_FALSE(IsDutch(QString::fromLatin1(text))) << text;
    // The layer table names the drawing's keys in both.
    for (const QByteArray& file : {en, nl}) {
        EXPECT_TRUE(file.contains("\nlot lines\r\n") || file.contains("\nlot lines\n"));
        EXPECT_TRUE(file.contains("\nlegend\r\n") || file.contains("\nlegend\n"));
    }
}

TEST_F(DrawingLanguageTest, AnUnknownLanguageIsRefusedBeforeAnythingIsWritten) {
    const Outcome run = Gridvale({"block", "--language", "fr", "--plan", Path("x.pdf")});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains("--language fr")) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("x.pdf")));
}

}  // namespace
