/*
 * Writes a canvas as one JSON object: its size, then its shapes in the canvas's own order, one to
 * a line. The text grows in a single string that the helpers append to, so the order of calls is
 * the order of the output and nothing is revisited. Each shape opens its own object with its kind,
 * adds its other members behind leading commas, and closes after its layer. Numbers and strings
 * taken from the canvas pass through helpers that keep the result valid JSON even for non-finite
 * values or broken UTF-8.
 */
#include "render/ShapesJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace render {
namespace {

// JSON has no NaN or infinity, so those become null. Finite values take the shortest form that
// reads back as the same double, whatever the locale: 0.1 gives 0.1.
void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The longest shortest form of a double has 24 characters, so the conversion cannot run out of
    // room. It writes no terminating zero, hence the append up to result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Length of the valid UTF-8 sequence starting at text[i], or 0.
size_t Utf8SequenceLength(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, which reads the following bytes without checking the end.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                out += "\\ufffd";
                // Only the one bad byte is replaced, so a quote after a stray 0xC3 is still seen
                // and escaped on the next round.
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

// The leading comma means the object must already hold a member; the name goes in unescaped.
void AppendField(std::string& out, const char* name, double value) {
    out += ", \"";
    out += name;
    out += "\": ";
    AppendNumber(out, value);
}

// The parts are written as stored, not cut to 0..255 as they are for painting.
void AppendColour(std::string& out, const canvas::Colour& colour) {
    out += ", \"colour\": [" + std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " +
           std::to_string(colour.b) + "]";
}

void AppendStyle(std::string& out, canvas::LineStyle style) {
    out += style == canvas::LineStyle::DashDot ? ", \"style\": \"dashdot\"" : ", \"style\": \"solid\"";
}

void AppendShape(std::string& out, const canvas::Shape& s) {
    switch (s.kind) {
        case canvas::Shape::Kind::Line:
        case canvas::Shape::Kind::Box:
        case canvas::Shape::Kind::Fill:
            out += s.kind == canvas::Shape::Kind::Line  ? "{\"kind\": \"line\""
                   : s.kind == canvas::Shape::Kind::Box ? "{\"kind\": \"box\""
                                                        : "{\"kind\": \"fill\"";
            AppendField(out, "x1", s.x1);
            AppendField(out, "y1", s.y1);
            AppendField(out, "x2", s.x2);
            AppendField(out, "y2", s.y2);
            AppendColour(out, s.colour);
            AppendStyle(out, s.style);
            break;
        case canvas::Shape::Kind::Circle:
            out += "{\"kind\": \"circle\"";
            AppendField(out, "x", s.x1);
            AppendField(out, "y", s.y1);
            AppendField(out, "r", s.r);
            AppendColour(out, s.colour);
            break;
        case canvas::Shape::Kind::Text:
            out += "{\"kind\": \"text\"";
            AppendField(out, "x", s.x1);
            AppendField(out, "y", s.y1);
            out += ", \"text\": ";
            AppendString(out, s.text);
            AppendColour(out, s.colour);
            break;
    }
    out += ", \"layer\": ";
    AppendString(out, s.layer.str());
    out += '}';
}

}  // namespace

std::string ShapesToJson(const canvas::Canvas& canvas) {
    std::string out = "{\"width\": ";
    AppendNumber(out, canvas.ScaleWidth());
    out += ", \"height\": ";
    AppendNumber(out, canvas.ScaleHeight());
    out += ", \"shapes\": [";
    const auto& shapes = canvas.Shapes();
    for (size_t i = 0; i < shapes.size(); ++i) {
        // The separator goes before each shape, so none trails the last one.
        out += i == 0 ? "\n  " : ",\n  ";
        AppendShape(out, shapes[i]);
    }
    out += shapes.empty() ? "]}\n" : "\n]}\n";
    return out;
}

}  // namespace render
