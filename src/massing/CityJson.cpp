/*
 * Builds the CityJSON text by joining strings, with a single vertex list shared by the whole file.
 * Solids and ground rings are turned into numbers in that list while the objects are written, so
 * the list is complete after the last object and goes out at the end. Placement moves the points
 * into the national or other system; the integers are then kept relative to the placement's
 * origin, which the transform adds back.
 */
#include <array>
#include <charconv>
#include <cmath>
#include <map>

#include "massing/Massing.h"

namespace massing {

namespace {

// The cast to unsigned keeps the bytes of UTF-8 text, which may be negative as char, from being
// dropped with the control characters.
std::string Text(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + "\"";
}

// Must agree with the scale written out as text in CityJsonOf, or readers would size the model
// wrongly.
constexpr double kScale = 0.001;

// Integer vertices on a millimetre grid, each once.
struct Vertices {
    const std::optional<site::Placement>& placement;
    double metresPerUnit;
    std::map<std::array<long long, 3>, int> index;
    std::string list;

    int Of(Vec3 p) {
        site::Point at{p.x, p.y};
        double tx = 0, ty = 0;
        if (placement) {
            at = site::Place(*placement, at, metresPerUnit);
            tx = placement->x;
            ty = placement->y;
        }
        // With the origin at x 155000, a point placed at 155012.3456 gives 12.3456 / 0.001,
        // rounded to 12346, which reads back as 155012.346.
        const std::array<long long, 3> key = {std::llround((at.x - tx) / kScale), std::llround((at.y - ty) / kScale),
                                              std::llround(p.z / kScale)};
        // The size is taken before the insert, so a new point gets the next free number and a
        // known one keeps its own. Adding to the list just for new points keeps both in step.
        const auto [it, added] = index.emplace(key, static_cast<int>(index.size()));
        if (added) {
            if (!list.empty()) list += ',';
            list += '[' + std::to_string(key[0]) + ',' + std::to_string(key[1]) + ',' + std::to_string(key[2]) + ']';
        }
        return it->second;
    }
};

std::string SolidJson(const Solid& s, const char* lod, Vertices& vertices) {
    std::string shell, values;
    for (const Face& f : s.faces) {
        std::string ring;
        for (int i : f.ring) ring += (ring.empty() ? "" : ",") + std::to_string(vertices.Of(s.vertices[i]));
        if (!shell.empty()) {
            shell += ',';
            values += ',';
        }
        shell += "[[" + ring + "]]";
        // The enum's value is an index into the surfaces array below: Ground 0, Wall 1, Roof 2.
        // Reordering SurfaceType means reordering that array.
        values += std::to_string(static_cast<int>(f.type));
    }
    return std::string("{\"type\":\"Solid\",\"lod\":\"") + lod + "\",\"boundaries\":[[" + shell +
           "]],\"semantics\":{\"surfaces\":[{\"type\":\"GroundSurface\"},{\"type\":\"WallSurface\"},{\"type\":"
           "\"RoofSurface\"}],\"values\":[[" +
           values + "]]}}";
}

}  // namespace

std::string CityJsonOf(const Massing& massing, const std::optional<site::Placement>& placement, double metresPerUnit) {
    Vertices vertices{placement, metresPerUnit, {}, {}};
    std::string objects;
    int number = 0;
    for (const House& h : massing.houses) {
        if (!objects.empty()) objects += ',';
        objects +=
            "\"house-" + std::to_string(++number) +
            "\":{\"type\":\"Building\",\"attributes\":{\"side\":" + Text(h.side) + ",\"lot\":" + std::to_string(h.lot) +
            ",\"storeys\":" + NumberText(h.storeys) + ",\"ground_floor_m2\":" + NumberText(h.groundFloor) +
            ",\"eaves_height_m\":" + NumberText(h.eavesHeight) + ",\"roof_height_m\":" + NumberText(h.roofHeight) +
            ",\"volume_m3\":" + NumberText(h.volume) + ",\"roofType\":\"gable\"},\"geometry\":[" +
            SolidJson(h.flat, "1.2", vertices) + "," + SolidJson(h.gabled, "2.2", vertices) + "]}";
    }
    // Counting starts again at 1; the prefixes keep the keys of houses and grounds apart.
    number = 0;
    for (const Ground& g : massing.grounds) {
        std::string ring;
        for (const site::Point& p : g.ring)
            ring += (ring.empty() ? "" : ",") + std::to_string(vertices.Of({p.x, p.y, 0}));
        if (!objects.empty()) objects += ',';
        objects += "\"ground-" + std::to_string(++number) +
                   "\":{\"type\":\"LandUse\",\"attributes\":{\"function\":" + Text(std::string(GroundName(g.kind))) +
                   ",\"side\":" + Text(g.side) + ",\"part\":" + Text(g.part) +
                   "},\"geometry\":[{\"type\":\"MultiSurface\",\"lod\":\"1\",\"boundaries\":[[[" + ring + "]]]}]}";
    }
    std::string out =
        "{\"type\":\"CityJSON\",\"version\":\"2.0\",\"transform\":{\"scale\":[0.001,0.001,0.001],"
        "\"translate\":[";
    // The same origin that Vertices::Of took off, and 0,0 where it took off nothing.
    out += placement ? NumberText(placement->x) + "," + NumberText(placement->y) : std::string("0,0");
    out += ",0]}";
    if (placement) {
        // The national grid with NAP heights; other systems keep their own code.
        const int code = placement->epsg == 28992 ? 7415 : placement->epsg;
        out += ",\"metadata\":{\"referenceSystem\":\"https://www.opengis.net/def/crs/EPSG/0/" + std::to_string(code) +
               "\"}";
    }
    out += ",\"CityObjects\":{" + objects + "},\"vertices\":[" + vertices.list + "]}\n";
    return out;
}

}  // namespace massing
