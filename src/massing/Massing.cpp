/*
 * Turns the plan's site layers into solids, ground rings and kerb lines, and those into triangles
 * for drawing. MassingOf reads the layers by name and builds both solids of a house from its
 * footprint; MeshesOf and PartyWallsOf then work from its result alone. The solids' corner
 * numbering and face order are shared knowledge: the face lists, the volume and the party walls
 * rely on them. Plan coordinates are kept until AddVertex, which changes them to glTF's axes.
 */
#include "massing/Massing.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "block/BlockRows.h"
#include "blockplan/Layers.h"

namespace massing {

namespace {

// The pointer leads into the caller's vector and lasts as long as that does. Null means there is
// no such layer, which MassingOf takes as nothing to build.
const site::Layer* LayerNamed(const std::vector<site::Layer>& layers, std::string_view name) {
    for (const site::Layer& layer : layers)
        if (layer.name == name) return &layer;
    return nullptr;
}

// A field's value by name, so a new field in a layer moves nothing here.
struct Fields {
    // A reference, so the layer must outlive this object.
    const site::Layer& layer;
    // The position found in the layer's field list is used for the feature's values too, so both
    // must be in the same order.
    int Index(std::string_view name) const {
        for (size_t i = 0; i < layer.fields.size(); ++i)
            if (layer.fields[i].name == name) return static_cast<int>(i);
        return -1;
    }
    // Takes whole numbers as well as doubles. A missing field, a short value list or another type
    // gives 0, so a house without an eaves height is later left out by MassingOf.
    double Number(const site::Feature& f, std::string_view name) const {
        const int i = Index(name);
        if (i < 0 || i >= static_cast<int>(f.values.size())) return 0;
        if (const double* d = std::get_if<double>(&f.values[i])) return *d;
        if (const std::int64_t* n = std::get_if<std::int64_t>(&f.values[i])) return static_cast<double>(*n);
        return 0;
    }
    std::string Text(const site::Feature& f, std::string_view name) const {
        const int i = Index(name);
        if (i < 0 || i >= static_cast<int>(f.values.size())) return {};
        if (const std::string* s = std::get_if<std::string>(&f.values[i])) return *s;
        return {};
    }
};

// Newell's normal: exact for a planar ring, its length twice the area.
Vec3 Normal(const Solid& s, const Face& f) {
    // The sum points to the side from which the ring runs counter-clockwise. The unit square
    // (0,0), (1,0), (1,1), (0,1) at height 0 gives z = 2, twice its area and upwards.
    Vec3 n;
    for (size_t i = 0; i < f.ring.size(); ++i) {
        const Vec3& p = s.vertices[f.ring[i]];
        // The remainder joins the last corner to the first.
        const Vec3& q = s.vertices[f.ring[(i + 1) % f.ring.size()]];
        n.x += (p.y - q.y) * (p.z + q.z);
        n.y += (p.z - q.z) * (p.x + q.x);
        n.z += (p.x - q.x) * (p.y + q.y);
    }
    return n;
}

// East, north, up becomes x, y up, z south: (3, 5, 2) is stored as (3, 2, -5). This is a turn and
// not a mirroring, so counter-clockwise faces stay so. Normals written beside it need the same
// swap.
void AddVertex(Mesh& mesh, Vec3 p) {
    mesh.positions.push_back(static_cast<float>(p.x));
    mesh.positions.push_back(static_cast<float>(p.z));
    mesh.positions.push_back(static_cast<float>(-p.y));
}

Vec3 Minus(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 Plus(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 Times(Vec3 a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}
double Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Divided, not multiplied by the inverse, so the files' normals keep their
// last digits.
Vec3 Unit(Vec3 a) {
    // A vector without length gives zero rather than a division by 0; AddSolid takes that as a
    // face without area and skips it.
    const double length = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    return length > 0 ? Vec3{a.x / length, a.y / length, a.z / length} : Vec3{};
}

// Each face with its own vertices, for flat shading; faces are convex, so
// a fan covers them.
void AddSolid(Mesh& mesh, const Solid& s) {
    for (const Face& f : s.faces) {
        const Vec3 n = Unit(Normal(s, f));
        if (n.x == 0 && n.y == 0 && n.z == 0) continue;
        // The number of the face's first vertex, at three floats a vertex, so it has to be read
        // before the corners are added.
        const unsigned first = static_cast<unsigned>(mesh.positions.size() / 3);
        for (int i : f.ring) {
            AddVertex(mesh, s.vertices[i]);
            mesh.normals.insert(mesh.normals.end(),
                                {static_cast<float>(n.x), static_cast<float>(n.z), static_cast<float>(-n.y)});
        }
        // A gable wall with five corners gives the triangles 0 1 2, 0 2 3 and 0 3 4. Writing i + 1
        // < size rather than size - 1 avoids wrapping round on an empty ring.
        for (unsigned i = 1; i + 1 < f.ring.size(); ++i)
            mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
    }
}

}  // namespace

Solid GabledSolid(const std::vector<site::Point>& q, double eaves, double roofHeight) {
    // Written as a negation so that NaN also ends in the flat roof. A ridge level with the eaves
    // would leave the roof slopes flat and the gables without a peak.
    if (!(roofHeight > 0)) return FlatSolid(q, eaves);
    Solid s;
    // Corners 0 to 3 are the footprint on the ground and 4 to 7 the same at the eaves; the two
    // ridge ends follow as 8 and 9. The enum below names them in this order, so the two must
    // change together.
    for (double z : {0.0, eaves})
        for (const site::Point& p : q) s.vertices.push_back({p.x, p.y, z});
    const double ridge = eaves + roofHeight;
    // The ridge ends lie over the middles of the fourth and second edges, which makes the ridge
    // parallel to the first.
    s.vertices.push_back({(q[3].x + q[0].x) / 2, (q[3].y + q[0].y) / 2, ridge});
    s.vertices.push_back({(q[1].x + q[2].x) / 2, (q[1].y + q[2].y) / 2, ridge});
    enum { g0, g1, g2, g3, e0, e1, e2, e3, ra, rb };
    // The ground ring runs backwards so that it faces down. Gable walls take in their ridge end as
    // a fifth corner, which closes the shell against both slopes. PartyWallsOf finds the gables by
    // their place in this list.
    s.faces = {
        {{g0, g3, g2, g1}, SurfaceType::Ground},   {{g0, g1, e1, e0}, SurfaceType::Wall},
        {{g1, g2, e2, rb, e1}, SurfaceType::Wall}, {{g2, g3, e3, e2}, SurfaceType::Wall},
        {{g3, g0, e0, ra, e3}, SurfaceType::Wall}, {{e0, e1, rb, ra}, SurfaceType::Roof},
        {{e2, e3, ra, rb}, SurfaceType::Roof},
    };
    return s;
}

Solid FlatSolid(const std::vector<site::Point>& q, double eaves) {
    Solid s;
    for (double z : {0.0, eaves})
        for (const site::Point& p : q) s.vertices.push_back({p.x, p.y, z});
    // The same face order as the gabled solid up to the fourth wall, so that faces 2 and 4 stand
    // over the same edges.
    s.faces = {{{0, 3, 2, 1}, SurfaceType::Ground}, {{0, 1, 5, 4}, SurfaceType::Wall},
               {{1, 2, 6, 5}, SurfaceType::Wall},   {{2, 3, 7, 6}, SurfaceType::Wall},
               {{3, 0, 4, 7}, SurfaceType::Wall},   {{4, 5, 6, 7}, SurfaceType::Roof}};
    return s;
}

double SignedVolume(const Solid& s) {
    // Each face fanned from its first vertex; the tetrahedra to the origin.
    double six = 0;
    // Tetrahedra whose face looks away from the origin count as positive, the others as negative,
    // so what lies outside cancels. A box of 6 x 10 x 5 with a corner at the origin gets 600 from
    // each of the three faces away from it and 0 from the rest: 1800 / 6 = 300.
    for (const Face& f : s.faces) {
        const Vec3& a = s.vertices[f.ring[0]];
        for (size_t i = 1; i + 1 < f.ring.size(); ++i) {
            const Vec3& b = s.vertices[f.ring[i]];
            const Vec3& c = s.vertices[f.ring[i + 1]];
            six += a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
        }
    }
    return six / 6;
}

// The name finds the layer in MassingOf and also becomes the mesh's name and the land use's
// function in the files, so changing it changes the output too.
std::string_view GroundName(GroundKind kind) {
    switch (kind) {
        case GroundKind::Paved: return site::layers::kPaved;
        case GroundKind::Green: return site::layers::kGreen;
        case GroundKind::Gardens: return site::layers::kGardens;
        case GroundKind::Parking: return site::layers::kParking;
    }
    return {};
}

canvas::Colour GroundColour(GroundKind kind) {
    switch (kind) {
        case GroundKind::Paved: return canvas::RGB(200, 200, 200);
        case GroundKind::Green: return blockplan::colours::kVergeGreen;
        case GroundKind::Gardens: return blockplan::colours::kLotGreen;
        case GroundKind::Parking: return canvas::kWhite;
    }
    return canvas::kBlack;
}

Massing MassingOf(const std::vector<site::Layer>& layers) {
    Massing m;
    if (const site::Layer* block = LayerNamed(layers, site::layers::kBlock); block && !block->features.empty()) {
        const auto& ring = block->features.front().parts.front();
        // Starting from a real corner rather than from 0 keeps the box right for a block that lies
        // wholly on one side of the reference point.
        m.low = m.high = ring.front();
        for (const site::Point& p : ring) {
            m.low = {std::min(m.low.x, p.x), std::min(m.low.y, p.y)};
            m.high = {std::max(m.high.x, p.x), std::max(m.high.y, p.y)};
        }
    }
    if (const site::Layer* houses = LayerNamed(layers, site::layers::kHouses)) {
        const Fields fields{*houses};
        for (const site::Feature& f : houses->features) {
            // Both solids are built from exactly four corners, so a footprint in several parts or
            // with another number of corners is passed over.
            if (f.parts.size() != 1 || f.parts.front().size() != 4) continue;
            House h;
            h.side = fields.Text(f, "side");
            h.lot = static_cast<long long>(fields.Number(f, "lot"));
            h.storeys = fields.Number(f, "storeys");
            h.groundFloor = fields.Number(f, "ground_floor_m2");
            h.eavesHeight = fields.Number(f, "eaves_height_m");
            h.roofHeight = fields.Number(f, "roof_height_m");
            h.volume = fields.Number(f, "volume_m3");
            // A house under no height has no solid.
            if (!(h.eavesHeight > 0)) continue;
            // The ring starts on its southern edge, along x; the left and
            // right streets run north, and the ridge with them.
            std::vector<site::Point> footprint = f.parts.front();
            // Moving the start by one corner makes the old second edge the first and keeps the
            // ring's direction. The ring (0,0), (10,0), (10,6), (0,6) becomes (10,0), (10,6),
            // (0,6), (0,0), and the ridge then runs from (5,0) to (5,6).
            if (h.side == block::kSideNames[block::kLeft] || h.side == block::kSideNames[block::kRight])
                std::rotate(footprint.begin(), footprint.begin() + 1, footprint.end());
            h.flat = FlatSolid(footprint, h.eavesHeight);
            h.gabled = GabledSolid(footprint, h.eavesHeight, h.roofHeight);
            m.houses.push_back(std::move(h));
        }
    }
    // Grounds are collected kind by kind, which also sets their numbering in the CityJSON file.
    // Each part of a feature becomes a surface of its own with the same side and part texts.
    for (GroundKind kind : kGroundKinds) {
        const site::Layer* layer = LayerNamed(layers, GroundName(kind));
        if (!layer) continue;
        const Fields fields{*layer};
        for (const site::Feature& f : layer->features)
            for (const auto& ring : f.parts)
                m.grounds.push_back({kind, fields.Text(f, "side"), fields.Text(f, "part"), ring});
    }
    // A kerb counts as the block's own unless its field says far, so a missing field leaves it
    // own.
    if (const site::Layer* kerbs = LayerNamed(layers, site::layers::kKerbs)) {
        const Fields fields{*kerbs};
        for (const site::Feature& f : kerbs->features)
            for (const auto& line : f.parts)
                m.kerbs.push_back({fields.Text(f, "side"), fields.Text(f, "kerb") != "far", line});
    }
    return m;
}

std::vector<Mesh> MeshesOf(const Massing& massing) {
    std::vector<Mesh> meshes;
    Mesh houses{"houses", kHouseColour, {}, {}, {}};
    for (const House& h : massing.houses) AddSolid(houses, h.gabled);
    if (!houses.indices.empty()) meshes.push_back(std::move(houses));
    double lift = 0;
    for (GroundKind kind : kGroundKinds) {
        // Raised before the kind is known to have surfaces, so a kind keeps its height whatever
        // else is there: paved at 0.01, parking at 0.04, and the kerbs on top at 0.05.
        lift += 0.01;
        Mesh mesh{std::string(GroundName(kind)), GroundColour(kind), {}, {}, {}};
        for (const Ground& g : massing.grounds) {
            if (g.kind != kind || g.ring.size() < 3) continue;
            const unsigned first = static_cast<unsigned>(mesh.positions.size() / 3);
            for (const site::Point& p : g.ring) {
                AddVertex(mesh, {p.x, p.y, lift});
                // Straight up, already in glTF's axes, where y is the height.
                mesh.normals.insert(mesh.normals.end(), {0.f, 1.f, 0.f});
            }
            for (unsigned i = 1; i + 1 < g.ring.size(); ++i)
                mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
        }
        if (!mesh.indices.empty()) meshes.push_back(std::move(mesh));
    }
    // Strips rather than lines: viewers draw lines a pixel wide, if at all.
    Mesh kerbs{"kerbs", kKerbColour, {}, {}, {}};
    for (const Kerb& k : massing.kerbs)
        for (size_t i = 0; i + 1 < k.points.size(); ++i) {
            const site::Point p = k.points[i], q = k.points[i + 1];
            const double length = std::hypot(q.x - p.x, q.y - p.y);
            // A repeated point has no direction, and the next line divides by the length.
            if (!(length > 0)) continue;
            // Half the strip's width, square to the segment. From (0,0) to (4,0) this gives ny =
            // 0.05, and the corners run (0,-0.05), (4,-0.05), (4,0.05), (0,0.05),
            // counter-clockwise from above, so the strip faces up.
            const double nx = -(q.y - p.y) / length * kKerbWidth / 2, ny = (q.x - p.x) / length * kKerbWidth / 2;
            const unsigned first = static_cast<unsigned>(kerbs.positions.size() / 3);
            for (const site::Point& c : {site::Point{p.x - nx, p.y - ny}, site::Point{q.x - nx, q.y - ny},
                                         site::Point{q.x + nx, q.y + ny}, site::Point{p.x + nx, p.y + ny}}) {
                AddVertex(kerbs, {c.x, c.y, lift + 0.01});
                kerbs.normals.insert(kerbs.normals.end(), {0.f, 1.f, 0.f});
            }
            kerbs.indices.insert(kerbs.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    if (!kerbs.indices.empty()) meshes.push_back(std::move(kerbs));
    return meshes;
}

// Walks the edges of both gable walls, finds the wall or roof slope on the other side of the edge
// and lays a thin strip on that face along it. The strip lies on the neighbouring face because the
// gable itself may be hidden against the next house.
Mesh PartyWallsOf(const Massing& massing) {
    Mesh mesh{"partyWalls", kPartyWallColour, {}, {}, {}};
    for (const House& h : massing.houses) {
        const Solid& s = h.gabled;
        // Both solids have their gable walls, over the footprint's second
        // and fourth edges, as faces 2 and 4.
        if (s.faces.size() < 5) continue;
        for (const size_t gable : {size_t{2}, size_t{4}}) {
            const std::vector<int>& ring = s.faces[gable].ring;
            for (size_t i = 0; i < ring.size(); ++i) {
                const int a = ring[i], b = ring[(i + 1) % ring.size()];
                const Vec3 p = s.vertices[a], q = s.vertices[b];
                if (p.z == 0 && q.z == 0) continue;  // on the ground, hidden
                // The face beside the edge, which runs it the other way.
                const Face* beside = nullptr;
                // The gable runs the edge from a to b, so it cannot match itself. In a closed
                // shell one other face runs it from b to a.
                for (const Face& f : s.faces)
                    for (size_t j = 0; j < f.ring.size(); ++j)
                        if (f.ring[j] == b && f.ring[(j + 1) % f.ring.size()] == a) beside = &f;
                if (beside == nullptr) continue;
                const Vec3 n = Unit(Normal(s, *beside));
                const Vec3 u = Unit(Minus(q, p));
                // Into that face, away from the edge.
                Vec3 t = Cross(n, u);
                Vec3 centroid;
                for (int v : beside->ring) centroid = Plus(centroid, Times(s.vertices[v], 1.0 / beside->ring.size()));
                // The centroid decides which way is inwards. On the 6 x 10 footprint, going down
                // the corner from (6,0,5) to (6,0,0), the front wall's normal is (0,-1,0) and the
                // cross product (1,0,0) points off the wall; it is turned to (-1,0,0), so the
                // strip covers x from 6 to 5.88.
                if (Dot(t, Minus(centroid, p)) < 0) t = Times(t, -1);
                // The lift keeps the strip from lying in the same plane as the face, where the two
                // would flicker through each other.
                const Vec3 lift = Times(n, kPartyWallLift), across = Times(t, kPartyWallWidth);
                // The corners go round the strip from p. Swapping the second and fourth reverses
                // that direction and still leaves a proper ring, so the two triangles below need
                // no change.
                Vec3 corners[4] = {Plus(p, lift), Plus(q, lift), Plus(Plus(q, across), lift),
                                   Plus(Plus(p, across), lift)};
                // Counter-clockwise seen from outside.
                if (Dot(Cross(u, t), n) < 0) std::swap(corners[1], corners[3]);
                const unsigned first = static_cast<unsigned>(mesh.positions.size() / 3);
                for (const Vec3& c : corners) {
                    AddVertex(mesh, c);
                    mesh.normals.insert(mesh.normals.end(),
                                        {static_cast<float>(n.x), static_cast<float>(n.z), static_cast<float>(-n.y)});
                }
                mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            }
        }
    }
    return mesh;
}

std::optional<MassingFormat> MassingFormatOfName(std::string_view path) {
    const auto endsWith = [path](std::string_view end) {
        // The name must be longer than the ending, so a bare .glb is no match.
        if (path.size() <= end.size()) return false;
        // Just the path's letters are lowered, so the endings passed in must be in lower case.
        // House.GLB matches, while plan.json fits neither ending.
        for (size_t i = 0; i < end.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(path[path.size() - end.size() + i])) != end[i]) return false;
        return true;
    };
    if (endsWith(".glb")) return MassingFormat::Gltf;
    if (endsWith(".city.json")) return MassingFormat::CityJson;
    return std::nullopt;
}

std::string NumberText(double value) {
    char buffer[32];
    // to_chars ignores the locale, so the decimal sign is a point wherever the program runs. The
    // shortest form of a double has at most 24 characters and fits the buffer. 2.0 becomes 2, and
    // the float 0.1 widened to double becomes 0.10000000149011612.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace massing
