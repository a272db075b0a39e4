#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/Colour.h"
#include "site/Features.h"
#include "site/Placement.h"

namespace massing {

// Metres east, north and up of the plan's reference point.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

enum class SurfaceType { Ground, Wall, Roof };

// A planar face, counter-clockwise seen from outside: indices into its
// solid's vertices.
struct Face {
    std::vector<int> ring;
    SurfaceType type = SurfaceType::Wall;
};

// A closed shell: every edge used by two faces, in opposite directions.
struct Solid {
    std::vector<Vec3> vertices;
    std::vector<Face> faces;
};

struct House {
    std::string side;
    long long lot = 0;
    double storeys = 0;
    double groundFloor = 0;
    double eavesHeight = 0;
    double roofHeight = 0;
    double volume = 0;  // the figure's share, as the houses layer holds it
    Solid flat;         // up to the eaves (LoD 1.2)
    Solid gabled;       // with the gable roof (LoD 2.2)
};

// The ground kinds, in the plan's drawing order: what lies under first.
enum class GroundKind { Paved, Green, Gardens, Parking };
inline constexpr std::array<GroundKind, 4> kGroundKinds = {GroundKind::Paved, GroundKind::Green, GroundKind::Gardens,
                                                           GroundKind::Parking};

struct Ground {
    GroundKind kind = GroundKind::Paved;
    std::string side;
    std::string part;
    std::vector<site::Point> ring;  // counter-clockwise
};

// A kerb as the plan draws it; the far kerbs outline the neighbouring blocks.
struct Kerb {
    std::string side;
    bool own = true;
    std::vector<site::Point> points;
};

struct Massing {
    std::vector<House> houses;
    std::vector<Ground> grounds;
    std::vector<Kerb> kerbs;
    site::Point low, high;  // the block outline's corners
};

// The block's solids and surfaces from its site layers (site::BlockLayers).
Massing MassingOf(const std::vector<site::Layer>& layers);

// The house on a rectangular footprint (counter-clockwise, four corners)
// with its ridge along the footprint's first edge: walls to the eaves and
// a gable roof of roofHeight, so footprint x (eaves + roofHeight / 2).
Solid GabledSolid(const std::vector<site::Point>& footprint, double eaves, double roofHeight);
// The same with a flat roof at the eaves.
Solid FlatSolid(const std::vector<site::Point>& footprint, double eaves);

// By the divergence theorem: positive when every face looks outward.
double SignedVolume(const Solid& solid);

std::string_view GroundName(GroundKind kind);
canvas::Colour GroundColour(GroundKind kind);
inline constexpr canvas::Colour kHouseColour{250, 100, 100};
inline constexpr canvas::Colour kKerbColour{0, 0, 0};
// Kerbs are drawn as flat strips this wide, in metres, on their line.
inline constexpr double kKerbWidth = 0.1;

// What a viewer draws: triangles of one kind in
// one colour, flat-shaded, in metres local to the reference point in
// glTF's axes: x east, y up, z south.
struct Mesh {
    std::string name;
    canvas::Colour colour;
    std::vector<float> positions;  // x, y, z a vertex
    std::vector<float> normals;
    std::vector<unsigned> indices;
};

// The houses, each ground kind and the kerbs; kinds with nothing left out.
// Ground kinds are lifted a centimetre apart in drawing order, so that
// overlaps show as the plan draws them.
std::vector<Mesh> MeshesOf(const Massing& massing);

// The outlines of each house's gable walls (where it meets the next house of
// its row, or ends the row) on the faces beside them, as dark strips of the
// house's own, so that the houses of a row read one by one: the 3D view's
// alone; the files keep the solids as they are. Empty without houses.
Mesh PartyWallsOf(const Massing& massing);
inline constexpr canvas::Colour kPartyWallColour{110, 40, 40};
// Each house's half of a line, in metres, and its lift off the face.
inline constexpr double kPartyWallWidth = 0.12;
inline constexpr double kPartyWallLift = 0.03;

enum class MassingFormat { Gltf, CityJson };
// .glb and .city.json (any case); nothing otherwise.
std::optional<MassingFormat> MassingFormatOfName(std::string_view path);

// Binary glTF 2.0 of the meshes. Vertices in metres local to the reference
// point; the placement is the root node's translation (easting, 0,
// -northing) and rotation about the up axis, its system in extras.
std::string GlbOf(const std::vector<Mesh>& meshes, const std::optional<site::Placement>& placement);

// CityJSON 2.0: a Building a house (LoD 1.2 and 2.2) and a LandUse a ground
// surface, placed; metresPerUnit is the system's unit in metres.
std::string CityJsonOf(const Massing& massing, const std::optional<site::Placement>& placement, double metresPerUnit);

// The shortest text that reads back to the same double, as both files
// write their numbers.
std::string NumberText(double value);

}  // namespace massing
