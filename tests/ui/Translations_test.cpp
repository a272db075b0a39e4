#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include "QtApp.h"
#include "block/BlockValues.h"
#include "cli/CommandLine.h"
#include "render/Sheet.h"
#include "ui/BlockWindow.h"
#include "ui/ChartWindow.h"
#include "ui/CompareDialog.h"
#include "ui/FindBestDialog.h"
#include "ui/HelpMenu.h"
#include "ui/NetworksWindow.h"
#include "ui/NormsDialog.h"
#include "ui/PlanView.h"
#include "ui/PricesDialog.h"
#include "ui/ScreenSwitcher.h"
#include "ui/Translation.h"

using block::kLeft;
using networks::CellColumn;

namespace {

// Passed to InstallTranslations when a test is done with a language, so that the next one does not
// start with it.
constexpr char kNoLanguage[] = "";

// Sees every text the program asks to have translated, and translates none,
// so the translators installed before it answer.
class RecordingTranslator : public QTranslator {
public:
    // Qt asks the translator installed last first, and a null string sends it on to the next. So
    // this one must be installed after the real translations to see the lookups they answer. The
    // sets are mutable because translate is const, and they keep one entry for each pair of
    // context and source, however often it is asked for.
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QByteArray ctx(context);
        // Only the program's contexts go into seen. A lookup from one of Qt's own classes, whose
        // context is that class's name, goes into all alone.
        if (ctx.startsWith("ui::") || ctx == "Texts" || ctx == "Messages") seen.insert({ctx, QByteArray(source)});
        all.insert({ctx, QByteArray(source)});
        return QString();
    }
    // A QTranslator without a loaded file calls itself empty, and installTranslator then reports
    // failure. This one answers from code, so it has to say otherwise.
    bool isEmpty() const override { return false; }
    // The program's own texts.
    mutable QSet<QPair<QByteArray, QByteArray>> seen;
    // Those and Qt's (standard buttons), which Qt's translations answer.
    mutable QSet<QPair<QByteArray, QByteArray>> all;
};

// The windows in one language: translations installed, then everything a
// user sees built and shown, messages included.
class Session {
public:
    explicit Session(const QString& language) {
        ui::InstallTranslations(language);
        QCoreApplication::installTranslator(&recorder);
        switcher = std::make_unique<ui::ScreenSwitcher>(dir.path());
        switcher->Start();
        block()->setMessageSink(&blockMessages);
        block()->screen().SetNorm({"fsi", {0.5, 1.5}});
        block()->screen().SetNorm({"gsi", {std::nullopt, 0.25}});
        block()->screen().SetNorm({"osr", {0.5, std::nullopt}});
        block()->Refresh();
        block()->command1(1)->click();
        block()->command1(0)->click();
        networks()->setMessageSink(&networksMessages);
        networks()->command7(1)->click();
        QTest::mouseClick(networks()->label1(4), Qt::LeftButton);
        for (QMainWindow* window : std::initializer_list<QMainWindow*>{block(), networks()}) {
            ui::KeyboardShortcuts(window);
            for (QMenu* menu : window->findChildren<QMenu*>()) emit menu->aboutToShow();
        }
        // The plan views, whose legends name the layers drawn.
        for (QMainWindow* window : std::initializer_list<QMainWindow*>{block(), networks()}) {
            for (QAction* action : window->findChildren<QAction*>())
                if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_P)) action->trigger();
            if (auto* view = window->findChild<ui::PlanView*>()) {
                for (const canvas::Shape& shape : view->ShownSheet().marks.Shapes())
                    // "Aa" samples a layer of texts.
                    if (shape.kind == canvas::Shape::Kind::Text && shape.text != "Aa" &&
                        (shape.layer.str() == render::kLegendLayer || shape.layer.str() == render::kSheetScaleBarLayer))
                        sheetWords << QString::fromStdString(shape.text);
                view->close();
            }
        }
        ui::AboutText();
        // With the design's values, for the pass and fail beside the targets.
        norms = std::make_unique<ui::NormsDialog>(
            block()->screen().Norms(), block()->screen().Numbers(), nullptr, [this](const std::string& key) {
                return block::BlockValueOf(block()->screen().Model(), block()->screen().Prices(), key);
            });
        prices = std::make_unique<ui::PricesDialog>(block()->screen());
        // A price refused while typing, for the dialog's note.
        prices->field("paving")->setText("-1");
        emit prices->field("paving")->textEdited("-1");
        compare = std::make_unique<ui::CompareDialog>(block()->screen().CurrentDesign(), block()->screen().Numbers());
        chart = std::make_unique<ui::ChartWindow>(block()->screen(), nullptr);
        // A table with a figure the chart cannot draw, for its note.
        QFile table(tables.filePath("variants.csv"));
        if (table.open(QIODevice::WriteOnly)) table.write("gsi,fsi\n0.5,nan\n");
        table.close();
        chart->AddVariants(table.fileName());
        // A refusal of the program's own words; the system's (no such file)
        // come in the system's language and stay as they are.
        chart->AddVariants(dir.path());
        // A search run to its end, for the dialog's status and results; the
        // front on the chart, for its legend.
        findBest = std::make_unique<ui::FindBestDialog>(block()->screen(), [](const screens::DesignSearch&, size_t) {});
        findBest->budget()->setValue(300);
        findBest->StartSearch();
        while (findBest->search().Running()) QThread::msleep(5);
        findBest->Poll();
        chart->SetFront({{0.3, 0.9, true}});
    }
    ~Session() {
        QCoreApplication::removeTranslator(&recorder);
        norms.reset();
        prices.reset();
        compare.reset();
        chart.reset();
        findBest.reset();
        switcher.reset();
        ui::InstallTranslations(kNoLanguage);
    }
    ui::BlockWindow* block() const { return switcher->blockWindow(); }
    ui::NetworksWindow* networks() const { return switcher->networksWindow(); }
    // A refused number in each screen's status line.
    void RefuseNumbers() {
        switcher->ShowBlock();
        EXPECT_TRUE(QTest::qWaitForWindowActive(block()));
        block()->cell(kLeft, 2)->setFocus();
        block()->cell(kLeft, 2)->selectAll();
        QTest::keyClicks(block()->cell(kLeft, 2), "fifty");
        block()->cell(kLeft, 3)->setFocus();
        switcher->ShowNetworks();
        EXPECT_TRUE(QTest::qWaitForWindowActive(networks()));
        networks()->cell(CellColumn::W, 2)->setFocus();
        networks()->cell(CellColumn::W, 2)->selectAll();
        QTest::keyClicks(networks()->cell(CellColumn::W, 2), "abc");
        QTest::keyClick(networks()->cell(CellColumn::W, 2), Qt::Key_Return);
    }
    // The zero-lot-surface rule's message box.
    void ZeroLot() {
        switcher->ShowBlock();
        EXPECT_TRUE(QTest::qWaitForWindowActive(block()));
        block()->cell(kLeft, 1)->setFocus();
        block()->cell(kLeft, 1)->selectAll();
        QTest::keyClicks(block()->cell(kLeft, 1), "0");
        QTest::mouseDClick(block()->cell(kLeft, 1), Qt::LeftButton);
    }
    QStringList Messages() const {
        QStringList all;
        for (const auto* sink : {&blockMessages, &networksMessages})
            for (const std::string& message : sink->messages) all << QString::fromStdString(message);
        return all;
    }
    std::vector<status::Message> Coded() const {
        std::vector<status::Message> all;
        for (const auto* sink : {&blockMessages, &networksMessages})
            all.insert(all.end(), sink->coded.begin(), sink->coded.end());
        return all;
    }

    QTemporaryDir dir;
    // Not in dir, whose files are the program's.
    QTemporaryDir tables;
    RecordingTranslator recorder;
    std::unique_ptr<ui::ScreenSwitcher> switcher;
    std::unique_ptr<ui::NormsDialog> norms;
    std::unique_ptr<ui::PricesDialog> prices;
    std::unique_ptr<ui::CompareDialog> compare;
    std::unique_ptr<ui::ChartWindow> chart;
    std::unique_ptr<ui::FindBestDialog> findBest;
    screens::RecordingMessageSink blockMessages, networksMessages;
    // What the plan views' legends and scale bars say.
    QStringList sheetWords;
};

// Every text a person reads in the window, with where it stands; the
// paths of Open Recent ("&1 /home/...") are the user's own.
QList<QPair<QString, QString>> VisibleTexts(QWidget* window) {
    static const QRegularExpression recentPath(QStringLiteral("^(&\\d+ )?/"));
    QList<QPair<QString, QString>> texts{{QStringLiteral("title"), window->windowTitle()}};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QString where = QString::fromLatin1(widget->metaObject()->className());
        if (!widget->toolTip().isEmpty()) texts.append({where + " tooltip", widget->toolTip()});
        if (auto* label = qobject_cast<QLabel*>(widget)) texts.append({where, label->text()});
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts.append({where, button->text()});
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            texts.append({QStringLiteral("menu"), menu->title()});
            for (QAction* action : menu->actions())
                if (!action->isSeparator() && !recentPath.match(action->text()).hasMatch())
                    texts.append({"action in " + menu->title(), action->text()});
        }
    }
    return texts;
}

// True when text is what translating some looked-up source gave, whole,
// with its %1... filled in, or two such joined by a space (undo texts).
bool Explained(const QString& text, const QList<QRegularExpression>& outputs, int depth = 0) {
    // The patterns are anchored, so a match covers the whole text. Failing that, the text is cut
    // at each space in turn: "A B C" is tried as "A" with "B C", then as "A B" with "C". Both
    // halves must match whole, and depth keeps a half from being cut again, since otherwise any
    // row of known words would pass.
    for (const QRegularExpression& output : outputs)
        if (output.match(text).hasMatch()) return true;
    if (depth > 0) return false;
    for (int space = text.indexOf(' '); space > 0; space = text.indexOf(' ', space + 1))
        if (Explained(text.left(space), outputs, 1) && Explained(text.mid(space + 1), outputs, 1)) return true;
    return false;
}

QList<QRegularExpression> OutputPatterns(const QSet<QPair<QByteArray, QByteArray>>& seen) {
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QList<QRegularExpression> patterns;
    for (const auto& [context, source] : seen) {
        // Asks the installed translators, so the session has to be alive. Where none has an
        // answer, translate returns the source itself, and an untranslated text still gets a
        // pattern. What this finds is therefore text shown without any lookup; missing
        // translations are left to EveryTextShownHasATranslation.
        const QString output = QCoreApplication::translate(context.constData(), source.constData());
        // Turns each place for an argument into ".*" and takes the rest literally: "%1 saved in
        // %2." splits into "", " saved in " and ".", which are escaped and joined to match "a.BMP
        // saved in /tmp." but not "a.BMP saved". Dots match line breaks too, because some messages
        // run over several lines.
        QStringList pieces = output.split(placeholder);
        for (QString& piece : pieces) piece = QRegularExpression::escape(piece);
        const QString pattern = pieces.join(QStringLiteral(".*"));
        patterns << QRegularExpression("^" + pattern + "$", QRegularExpression::DotMatchesEverythingOption);
    }
    return patterns;
}

bool HasWords(const QString& text) {
    // Units and arrows of one letter ("m", "v", "o") and numbers are no words.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2}"));
    // Two letters in a row make a word: "fsi" counts, while "m2", "W3" and "0.25" do not.
    return word.match(text).hasMatch();
}

class TranslationsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslationsTest, EveryTextShownHasATranslation) {
    Session session(QString::fromLatin1(GetParam()));
    session.RefuseNumbers();
    session.ZeroLot();
    // The sinks kept these messages without showing them, so each is put into the window's words
    // here to have its template and parts looked up.
    for (const status::Message& message : session.Coded()) ui::ShownMessage(message);
    // A translator of its own, asked directly, gives an empty answer for a missing entry. Going
    // through QCoreApplication would give back the source and hide the gap.
    QTranslator translations;
    ASSERT_TRUE(translations.load(QStringLiteral(":/i18n/gridvale_%1.qm").arg(GetParam())));
    // Guards against a pass with little to check, should the recorder stop seeing the lookups.
    ASSERT_GT(session.recorder.seen.size(), 200);
    for (const auto& [context, source] : session.recorder.seen)
        if (HasWords(QString::fromUtf8(source))) {
            EXPECT_FALSE(translations.translate(context.constData(), source.constData()).isEmpty())
                << GetParam() << " lacks " << context.constData() << ": \"" << source.constData() << "\"";
        }
}

TEST_P(TranslationsTest, NoTextReachesTheWindowsUntranslated) {
    Session session(QString::fromLatin1(GetParam()));
    session.RefuseNumbers();
    const QList<QRegularExpression> outputs = OutputPatterns(session.recorder.all);
    for (QWidget* window :
         std::initializer_list<QWidget*>{session.block(), session.networks(), session.norms.get(), session.prices.get(),
                                         session.compare.get(), session.chart.get(), session.findBest.get()})
        for (const auto& [where, text] : VisibleTexts(window))
            if (HasWords(text)) {
                EXPECT_TRUE(Explained(text, outputs)) << where.toStdString() << ": " << text.toStdString();
            }
}

TEST_P(TranslationsTest, PlanSheetsWordTheirMarksInTheWindowsLanguage) {
    Session session(QString::fromLatin1(GetParam()));
    const QList<QRegularExpression> outputs = OutputPatterns(session.recorder.seen);
    const std::string all = session.sheetWords.join(" | ").toStdString();
    // The block's plan has its houses, gardens and kerbs; the networks' its levels.
    EXPECT_GT(session.sheetWords.size(), 6) << all;
    // Lengths on the bar ("10 km") are numbers with units.
    for (const QString& words : session.sheetWords)
        if (HasWords(words) && !words.front().isDigit()) {
            EXPECT_TRUE(Explained(words, outputs)) << words.toStdString();
        }
    const bool dutch = QByteArray(GetParam()) == "nl";
    EXPECT_EQ(session.sheetWords.contains("woningen"), dutch) << all;
    EXPECT_EQ(session.sheetWords.contains("houses"), !dutch) << all;
    EXPECT_EQ(session.sheetWords.contains(dutch ? "Schaal 1 : 1000" : "Scale 1 : 1000"), true) << all;
}

// English is tested like Dutch because it has a translation file of its own, gridvale_en.qm.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationsTest, ::testing::Values("en", "nl"));

TEST(Translations, EachLanguageSpeaksItsOwn) {
    struct Case {
        const char* language;
        const char* blockTitle;
        const char* networksTitle;
        const char* blockButton;
        const char* notInstalled;
    };
    const Case cases[] = {
        {"", "Untitled[*] - Standaardverkaveling", "Netwerken", "Blokwerk", "Niet geinstalleerd."},
        {"en", "Untitled[*] - Standard allotment", "Networks", "Block", "Not installed."},
        {"nl", "Naamloos[*] - Standaardverkaveling", "Netwerken", "Blokwerk", "Niet geïnstalleerd."},
    };
    for (const Case& c : cases) {
        // Made anew inside the loop, so its destructor puts this language away before the next is
        // installed.
        Session session(QString::fromLatin1(c.language));
        // The [*] is Qt's place for the mark of unsaved changes. windowTitle returns it as it was
        // set, and only the title bar replaces it.
        EXPECT_EQ(session.block()->windowTitle(), c.blockTitle) << c.language;
        EXPECT_EQ(session.networks()->windowTitle(), c.networksTitle) << c.language;
        EXPECT_EQ(session.networks()->command7(0)->text(), c.blockButton) << c.language;
        EXPECT_EQ(session.networks()->label1(17)->toolTip(), c.notInstalled) << c.language;
    }
}

// A window names a cell by its caption and side in its language; typed
// texts and numbers stay as they are.
TEST(Translations, MessagesKeepTheirNamesAndNumbers) {
    Session session("nl");
    session.RefuseNumbers();
    const QString status = session.block()->statusLine()->text();
    EXPECT_EQ(status.toStdString(), "Opp. begane grond (m2), links: \"fifty\" is geen getal. Er is niets veranderd.");
    EXPECT_EQ(session.networks()->statusLine()->text().toStdString(),
              "Buurtweg(300m), verticale factor: \"abc\" is geen getal. Er is niets veranderd.");
    const std::vector<status::Message> messages = session.Coded();
    // Just the two saves made by the session. The refused numbers went to the status lines and not
    // to the sinks.
    ASSERT_EQ(messages.size(), 2);
    // The session saves into a folder of its own, which the messages name.
    const QString folder = QDir::toNativeSeparators(session.dir.path());
    EXPECT_EQ(ui::ShownMessage(messages[0]),
              "01island.BMP en het cumulatieve Allotments.xls zijn opgeslagen in " + folder +
                  ".\n"
                  "Voor een volledig formulier: druk op Alt + PrtSc, open Word, druk op Ctrl + v.");
    // Only the first line is compared, the part up to the first line break.
    EXPECT_EQ(ui::ShownMessage(messages[1]).section('\n', 0, 0), "02Gridvale.BMP is opgeslagen in " + folder + ".");
    using status::Code;
    using status::Message;
    // Messages built by hand reach wordings that the session did not produce. A Verbatim part is
    // shown as given, while a Text part is itself looked up, as "it is not a plain file" is below.
    EXPECT_EQ(ui::ShownMessage(Message::Of(Code::kBlockSavedHere, {Message::Verbatim("01")})),
              "01island.BMP en het cumulatieve Allotments.xls zijn opgeslagen in de huidige map.");
    EXPECT_EQ(ui::ShownMessage(Message::Of(Code::kNetworksSavedHere, {Message::Verbatim("02")})),
              "02Gridvale.BMP is opgeslagen in de huidige map.");
    // Parts that hold what looks like a place for a part stay as they are.
    EXPECT_EQ(ui::ShownMessage(Message::Of(Code::kNotWritten,
                                           {Message::Verbatim("%2.png"), Message::Text("it is not a plain file")})),
              "%2.png kon niet worden geschreven: het is geen gewoon bestand.");
    // A message that is verbatim as a whole has no template, so its %1 is not taken as a place.
    EXPECT_EQ(ui::ShownMessage(Message::Verbatim("Something else %1")), "Something else %1");
}

// Every template the lower layers word their messages with is translated,
// with a place for each of its arguments.
TEST(Translations, EveryMessageTemplateIsTranslatedWithAllItsArguments) {
    for (const char* language : {"en", "nl"}) {
        QTranslator translations;
        ASSERT_TRUE(translations.load(QStringLiteral(":/i18n/gridvale_%1.qm").arg(language)));
        for (int code = 0; code < static_cast<int>(status::Code::kEnd); ++code) {
            const char* templ = status::TemplateOf(static_cast<status::Code>(code));
            // Not each code has a template, and those without one have nothing to translate.
            if (templ == nullptr) continue;
            const QString translated = translations.translate("Messages", templ);
            EXPECT_FALSE(translated.isEmpty()) << language << " lacks Messages: \"" << templ << "\"";
            // In "%%1" only the %1 is replaced by arg, and the first percent sign stays: place 2
            // gives "%2". A translation may put its places in another order, but may not leave one
            // out.
            for (int place = 1; place <= status::PlacesIn(templ); ++place)
                EXPECT_TRUE(translated.contains(QStringLiteral("%%1").arg(place)))
                    << language << " drops %" << place << " from \"" << templ << "\"";
        }
    }
}

// The message box's text, read while it waits for a click, then closed.
QString MessageBoxText(const std::function<void()>& action) {
    QString text;
    // Set before the action, which does not return while the box is open. The box runs an event
    // loop of its own, and the timer fires in that loop, reads the text and accepts the box, which
    // lets the action finish.
    QTimer::singleShot(0, [&text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->accept();
        }
    });
    action();
    return text;
}

// Failures as the windows show them, in each language: the template
// translated, the arguments filled in, the program's own words among them
// translated too, names and numbers as they are.
TEST(Translations, FailuresShowInTheWindowsLanguageWithTheirArguments) {
    struct Case {
        const char* language;
        const char* refusedCell;    // then the typed text, then the lowest size
        const char* tooSmall;       // then "Nothing was changed."
        const char* notOpened;      // after the path
        const char* newer;          // after the path
        const char* notReadBefore;  // the path between
        const char* notReadAfter;
        const char* recalculatedBefore;  // the path between
        const char* recalculatedAfter;
    };
    const Case cases[] = {
        {"en", "G.floor surface (m2), left: \"1e-9\" is too small; values down to ",
         " are accepted, and 0. Nothing was changed.", " could not be opened: it is a folder.",
         " could not be opened: it was written in format version 7, newer than this Gridvale reads (3).",
         "Could not read ", ": it is a folder.", "The figures kept in ",
         " do not follow from its cells: the file was changed after it was saved. They are recalculated from its "
         "typed cells."},
        {"nl", "Opp. begane grond (m2), links: \"1e-9\" is te klein; waarden vanaf ",
         " worden aanvaard, en 0. Er is niets veranderd.", " kon niet worden geopend: het is een map.",
         " kon niet worden geopend: het is geschreven in formaatversie 7, nieuwer dan deze Gridvale leest (3).", "",
         " kon niet worden gelezen: het is een map.", "De kengetallen in ",
         " volgen niet uit de cellen: het bestand is na het opslaan gewijzigd. Ze zijn opnieuw berekend uit de "
         "ingevoerde cellen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Session session(QString::fromLatin1(c.language));
        ui::BlockWindow* block = session.block();
        session.switcher->ShowBlock();
        ASSERT_TRUE(QTest::qWaitForWindowActive(block));
        block->cell(kLeft, 2)->setFocus();
        block->cell(kLeft, 2)->selectAll();
        QTest::keyClicks(block->cell(kLeft, 2), "1e-9");
        block->cell(kLeft, 3)->setFocus();
        // The lowest size in the locale's digits, as the cell takes it.
        const QString lowest = block->screen().Numbers().Format(0.000001, 6);
        EXPECT_EQ(block->statusLine()->text().toStdString(), (c.refusedCell + lowest + c.tooSmall).toStdString());

        // The window's own box, not the test's sink.
        block->setMessageSink(block);
        const QString folder = session.tables.path();
        EXPECT_EQ(MessageBoxText([&] { EXPECT_FALSE(block->OpenDesign(folder)); }).toStdString(),
                  (folder + c.notOpened).toStdString());
        const QString newer = session.tables.filePath("newer.gridvale");
        QFile file(newer);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": "gridvale-design", "version": 7})");
        file.close();
        EXPECT_EQ(MessageBoxText([&] { EXPECT_FALSE(block->OpenDesign(newer)); }).toStdString(),
                  (newer + c.newer).toStdString());
        // A file whose figures were changed opens recalculated and says so.
        const QString edited = session.tables.filePath("edited.gridvale");
        QFile editedFile(edited);
        ASSERT_TRUE(editedFile.open(QIODevice::WriteOnly));
        editedFile.write(
            screens::DesignToJson(block->screen().CurrentDesign()).replace("\"Won\": 34", "\"Won\": 3400"));
        editedFile.close();
        EXPECT_EQ(MessageBoxText([&] { EXPECT_TRUE(block->OpenDesign(edited)); }).toStdString(),
                  (c.recalculatedBefore + edited + c.recalculatedAfter).toStdString());

        // The chart's status line, from the table refused at the start.
        EXPECT_EQ(session.chart->StatusText().toStdString(),
                  (c.notReadBefore + session.dir.path() + c.notReadAfter).toStdString());
    }
}

TEST(Translations, FilesAreTheSameInEveryLanguage) {
    QMap<QString, QByteArray> first;
    QStringList firstNames;
    for (const char* language : {"", "en", "nl"}) {
        Session session(QString::fromLatin1(language));
        // The third save, after the two of the session, which is where 03island.BMP in the
        // expected list comes from.
        session.block()->command1(1)->click();
        ASSERT_TRUE(session.block()->SaveDesignAs(session.dir.filePath("design.gridvale")));
        const QStringList names = QDir(session.dir.path()).entryList(QDir::Files, QDir::Name);
        QMap<QString, QByteArray> contents;
        // These two files are compared byte for byte, the pictures only by name.
        for (const QString& name : {QStringLiteral("Allotments.xls"), QStringLiteral("design.gridvale")}) {
            QFile file(session.dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            contents[name] = file.readAll();
        }
        // The first pass sets the reference, names and contents, and has nothing to compare with.
        // The later passes are held against it.
        if (firstNames.isEmpty()) {
            firstNames = names;
            first = contents;
            EXPECT_EQ(names, QStringList({"01island.BMP", "02Gridvale.BMP", "03island.BMP", "Allotments.xls",
                                          "design.gridvale"}));
            continue;
        }
        EXPECT_EQ(names, firstNames) << language;
        for (auto it = contents.cbegin(); it != contents.cend(); ++it)
            EXPECT_TRUE(it.value() == first[it.key()]) << language << " changed " << it.key().toStdString();
    }
}

// The command line's JSON, report, CSV and table are the same whatever
// language the windows speak, even with the translations installed.
TEST(Translations, CommandLineOutputIsTheSameInEveryLanguage) {
    const QStringList commands[] = {
        {"block", "--edit", "W3=3", "--json"},
        {"block", "--edit", "W3=3", "--report", "-"},
        {"block", "--dblclick", "W1=0"},
        {"networks", "--label", "4", "--json"},
        {"sweep", "--vary", "W3=1:2:1", "--out", "-"},
    };
    for (const QStringList& args : commands) {
        // The run that fills this must come first in the list of languages, since the others are
        // compared with it.
        QString first;
        for (const char* language : {"", "en", "nl"}) {
            ui::InstallTranslations(QString::fromLatin1(language));
            QString out, err;
            QTextStream outStream(&out), errStream(&err);
            EXPECT_EQ(cli::RunCommandLine(args, outStream, errStream), 0) << err.toStdString();
            outStream.flush();
            if (*language == '\0')
                first = out;
            else
                EXPECT_EQ(out, first) << language << ": " << args.join(' ').toStdString();
        }
        // Equal outputs prove nothing if they are all empty.
        EXPECT_FALSE(first.isEmpty()) << args.join(' ').toStdString();
        ui::InstallTranslations(kNoLanguage);
    }
}

TEST(Translations, LanguageComesFromTheSettingThenLanguageThenLang) {
    struct Case {
        const char* setting;
        const char* language;
        const char* lang;
        const char* chosen;
    };
    // The first choice that the program has wins. In "de:fr:nl_NL:en" German and French are passed
    // over and nl_NL gives Dutch before English is reached. A setting of "fr" is passed over too,
    // so LANG decides. The territory, encoding and @ parts do not count, and with nothing usable
    // the answer is English.
    const Case cases[] = {
        {"", "", "", "en"},
        {"", "", "C", "en"},
        {"", "", "nl_NL.UTF-8", "nl"},
        {"", "", "nl_BE@euro", "nl"},
        {"", "", "de_DE.UTF-8", "en"},
        {"", "nl", "en_US.UTF-8", "nl"},
        {"", "de:fr:nl_NL:en", "en_GB.UTF-8", "nl"},
        {"", "de:fr", "nl_NL.UTF-8", "nl"},
        {"", "en_GB:nl", "nl_NL.UTF-8", "en"},
        {"en", "nl", "nl_NL.UTF-8", "en"},
        {"nl", "", "", "nl"},
        {"fr", "", "nl_NL.UTF-8", "nl"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::ChooseLanguage(c.setting, c.language, c.lang), c.chosen)
            << c.setting << " / " << c.language << " / " << c.lang;
}

}  // namespace
