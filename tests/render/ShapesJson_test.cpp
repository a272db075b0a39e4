/*
 * Checks the JSON text made from a canvas by reading it back with Qt's parser and comparing
 * values, so key order and most of the spacing are left free. Each case fills a canvas, turns it
 * into JSON and hands the text to one shared reader, which also reports text that is not valid
 * JSON. The raw text is searched only where reading it back would hide the point, as with the
 * digits of a number, control characters and line breaks.
 */
#include "render/ShapesJson.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <limits>

namespace render {
namespace {

// The parse error is a non-fatal failure, because the ASSERT macros cannot stand in a function
// that returns a value. Text that does not parse gives an empty object, whose lookups then yield
// undefined values.
QJsonObject Parse(const std::string& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << json;
    return document.object();
}

QJsonArray Rgb(int r, int g, int b) {
    return QJsonArray{r, g, b};
}

TEST(ShapesJsonTest, EmptyCanvasGivesItsSize) {
    const QJsonObject root = Parse(render::ShapesToJson(canvas::Canvas(80, 120.5)));
    EXPECT_EQ(root.value("width").toDouble(), 80);
    EXPECT_EQ(root.value("height").toDouble(), 120.5);
    ASSERT_TRUE(root.value("shapes").isArray());
    EXPECT_TRUE(root.value("shapes").toArray().isEmpty());
}

TEST(ShapesJsonTest, EveryKindWithItsFieldsInDrawingOrder) {
    canvas::Canvas canvas(80, 120);
    canvas.Line(1, 2, 3, 4, canvas::RGB(10, 20, 30));
    // Layer and style hold from the moment they are set: the line drawn before keeps the empty
    // layer, and the four later shapes carry "kerbs".
    canvas.SetLayer("kerbs");
    canvas.SetDrawStyle(canvas::LineStyle::DashDot);
    // No colour is given here, and black is expected in the JSON.
    canvas.Box(5, 6, 7, 8);
    canvas.SetDrawStyle(canvas::LineStyle::Solid);
    canvas.FillBox(9, 10, 11, 12, canvas::RGB(255, 0, 0));
    canvas.Circle(13, 14, 15, canvas::RGB(0, 0, 255));
    // A text takes its place from the current point, so 16 and 17 come back as its x and y.
    canvas.SetCurrent(16, 17);
    canvas.Print("1 : 1000", canvas::RGB(0, 128, 0));
    const QJsonArray shapes = Parse(render::ShapesToJson(canvas)).value("shapes").toArray();
    ASSERT_EQ(shapes.size(), 5);

    const QJsonObject line{{"kind", "line"},   {"x1", 1},    {"y1", 2},
                           {"x2", 3},          {"y2", 4},    {"colour", Rgb(10, 20, 30)},
                           {"style", "solid"}, {"layer", ""}};
    const QJsonObject box{
        {"kind", "box"},      {"x1", 5},         {"y1", 6}, {"x2", 7}, {"y2", 8}, {"colour", Rgb(0, 0, 0)},
        {"style", "dashdot"}, {"layer", "kerbs"}};
    const QJsonObject fill{{"kind", "fill"},           {"x1", 9},          {"y1", 10},        {"x2", 11}, {"y2", 12},
                           {"colour", Rgb(255, 0, 0)}, {"style", "solid"}, {"layer", "kerbs"}};
    // Circles and texts have no style field. Comparing whole objects also fails on a field too
    // many, not just on a wrong or absent one.
    const QJsonObject circle{{"kind", "circle"},         {"x", 13},         {"y", 14}, {"r", 15},
                             {"colour", Rgb(0, 0, 255)}, {"layer", "kerbs"}};
    const QJsonObject text{{"kind", "text"},           {"x", 16},         {"y", 17}, {"text", "1 : 1000"},
                           {"colour", Rgb(0, 128, 0)}, {"layer", "kerbs"}};
    EXPECT_EQ(shapes[0].toObject(), line);
    EXPECT_EQ(shapes[1].toObject(), box);
    EXPECT_EQ(shapes[2].toObject(), fill);
    EXPECT_EQ(shapes[3].toObject(), circle);
    EXPECT_EQ(shapes[4].toObject(), text);
}

TEST(ShapesJsonTest, NumbersReadBackExactlyAndNonFiniteIsNull) {
    const double third = 1.0 / 3.0;
    const double sum = 0.1 + 0.2;
    canvas::Canvas canvas(third, 1e-300);
    // JSON has no spelling for NaN or infinity; written as such they would make the whole text
    // unreadable.
    canvas.Line(sum, -0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity());
    const std::string json = render::ShapesToJson(canvas);
    // 0.1 + 0.2 is the double just above 0.3; six digits would say 0.3.
    EXPECT_NE(json.find("0.30000000000000004"), std::string::npos) << json;
    const QJsonObject root = Parse(json);
    EXPECT_EQ(root.value("width").toDouble(), third);
    EXPECT_EQ(root.value("height").toDouble(), 1e-300);
    const QJsonObject line = root.value("shapes").toArray()[0].toObject();
    EXPECT_EQ(line.value("x1").toDouble(), sum);
    // isNull is false for an absent key, so x2 and y2 must be present and hold null.
    EXPECT_TRUE(line.value("x2").isNull());
    EXPECT_TRUE(line.value("y2").isNull());
}

TEST(ShapesJsonTest, TextIsEscaped) {
    struct Case {
        std::string text;
        QString expected;
    };
    // The length 9 counts the zero inside "nul\0bell\a"; without it the string would end after
    // three letters. The "bad" literals are split because the e of "end" is a hex digit and would
    // be read as part of the escape before it. The cut sequence at the end leaves two bytes, and
    // each becomes a replacement character.
    const std::vector<Case> cases{
        {"say \"hi\"", "say \"hi\""},
        {"back\\slash", "back\\slash"},
        {"two\nlines\ttab\r", "two\nlines\ttab\r"},
        {std::string("nul\0bell\a", 9), QString::fromUtf8("nul\0bell\a", 9)},
        {"100 m\xC2\xB2 \xE2\x88\x92", QString::fromUtf8("100 m\xC2\xB2 \xE2\x88\x92")},
        // A stray byte that is not UTF-8 becomes the replacement character.
        {"bad\xFF"
         "end",
         QString::fromUtf8("bad\xEF\xBF\xBD"
                           "end")},
        {"cut\xE2\x88", QString::fromUtf8("cut\xEF\xBF\xBD\xEF\xBF\xBD")},
    };
    for (const Case& c : cases) {
        canvas::Canvas canvas;
        canvas.Print(c.text);
        const std::string json = render::ShapesToJson(canvas);
        // Raw control characters are not allowed inside a JSON string.
        for (const char byte : json) {
            // The cast matters where char is signed: the UTF-8 bytes from 0x80 up would be
            // negative and fail the comparison.
            EXPECT_TRUE(static_cast<unsigned char>(byte) >= 0x20 || byte == '\n') << json;
        }
        // The only line breaks are the three around the one shape.
        EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), 3) << json;
        const QJsonObject shape = Parse(json).value("shapes").toArray()[0].toObject();
        EXPECT_EQ(shape.value("text").toString(), c.expected) << json;
    }
}

}  // namespace
}  // namespace render
