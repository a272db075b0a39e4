/*
 * Packs meshes into one binary glTF: vertex and index data go into a single buffer, while the JSON
 * that describes them grows alongside in separate strings. These are joined once the loop is done,
 * because the buffer's length and the root node's children are known by then. The two chunks are
 * written last, behind a header that needs both of their final sizes.
 */
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "massing/Massing.h"

namespace massing {

namespace {

// glTF colours are linear; the plan's are sRGB.
double Linear(int component) {
    // A component of 200 is 0.784 of full, above the threshold, and comes out as about 0.578.
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The padding keeps the next offset on a multiple of 4, as glTF asks for 4-byte components, and
// leaves the binary chunk with a length that needs no padding later.
void Append(std::string& bin, const void* data, size_t bytes) {
    bin.append(static_cast<const char*>(data), bytes);
    while (bin.size() % 4) bin.push_back('\0');
}

// Lowest byte first whatever the machine, as GLB requires: 0x46546C67 goes out as 67 6C 54 46, the
// letters glTF.
void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

std::string GlbOf(const std::vector<Mesh>& meshes, const std::optional<site::Placement>& placement) {
    std::string bin, views, accessors, gltfMeshes, materials, nodes, children;
    int view = 0, accessor = 0;
    const auto addView = [&](const void* data, size_t bytes, int target) {
        // Taken before Append grows the buffer; the length written is that of the data without
        // padding.
        const size_t offset = bin.size();
        Append(bin, data, bytes);
        if (view) views += ',';
        views += "{\"buffer\":0,\"byteOffset\":" + std::to_string(offset) + ",\"byteLength\":" + std::to_string(bytes) +
                 ",\"target\":" + std::to_string(target) + "}";
        return view++;
    };
    const auto addAccessor = [&](int v, int componentType, size_t count, const char* type, const std::string& bounds) {
        if (accessor) accessors += ',';
        accessors += "{\"bufferView\":" + std::to_string(v) + ",\"componentType\":" + std::to_string(componentType) +
                     ",\"count\":" + std::to_string(count) + ",\"type\":\"" + type + "\"" + bounds + "}";
        return accessor++;
    };
    int index = 0;
    for (const Mesh& mesh : meshes) {
        const size_t count = mesh.positions.size() / 3;
        // glTF requires min and max for positions. The infinities give way to the first vertex,
        // and MeshesOf leaves out empty meshes, so they do not reach the text.
        float low[3], high[3];
        for (int k = 0; k < 3; ++k) {
            low[k] = std::numeric_limits<float>::infinity();
            high[k] = -low[k];
        }
        for (size_t i = 0; i < count; ++i)
            for (int k = 0; k < 3; ++k) {
                low[k] = std::min(low[k], mesh.positions[3 * i + k]);
                high[k] = std::max(high[k], mesh.positions[3 * i + k]);
            }
        std::string bounds = ",\"min\":[" + NumberText(low[0]) + "," + NumberText(low[1]) + "," + NumberText(low[2]) +
                             "],\"max\":[" + NumberText(high[0]) + "," + NumberText(high[1]) + "," +
                             NumberText(high[2]) + "]";
        const int position =
            addAccessor(addView(mesh.positions.data(), mesh.positions.size() * 4, 34962), 5126, count, "VEC3", bounds);
        std::string attributes = "\"POSITION\":" + std::to_string(position);
        if (!mesh.normals.empty()) {
            const int normal =
                addAccessor(addView(mesh.normals.data(), mesh.normals.size() * 4, 34962), 5126, count, "VEC3", "");
            attributes += ",\"NORMAL\":" + std::to_string(normal);
        }
        const int indices = addAccessor(addView(mesh.indices.data(), mesh.indices.size() * 4, 34963), 5125,
                                        mesh.indices.size(), "SCALAR", "");
        if (index) {
            gltfMeshes += ',';
            materials += ',';
            children += ',';
        }
        // A mesh has one material of its own, so the same index serves for both.
        gltfMeshes += "{\"name\":\"" + mesh.name + "\",\"primitives\":[{\"attributes\":{" + attributes +
                      "},\"indices\":" + std::to_string(indices) + ",\"material\":" + std::to_string(index) +
                      ",\"mode\":4}]}";
        materials += "{\"name\":\"" + mesh.name + "\",\"pbrMetallicRoughness\":{\"baseColorFactor\":[" +
                     NumberText(Linear(mesh.colour.r)) + "," + NumberText(Linear(mesh.colour.g)) + "," +
                     NumberText(Linear(mesh.colour.b)) + ",1],\"metallicFactor\":0,\"roughnessFactor\":1}}";
        nodes += ",{\"name\":\"" + mesh.name + "\",\"mesh\":" + std::to_string(index) + "}";
        // Node 0 is the root, so the mesh at index 0 is node 1, and so on in the order nodes is
        // filled.
        children += std::to_string(index + 1);
        ++index;
    }
    std::string root = "{\"name\":\"block\"";
    if (index) root += ",\"children\":[" + children + "]";
    if (placement) {
        // y up, z south: the northing goes negative.
        root += ",\"translation\":[" + NumberText(placement->x) + ",0," +
                NumberText(placement->y == 0 ? 0.0 : -placement->y) + "]";
        // A quaternion takes half the angle, in radians, hence 360 and not 180. For 90 degrees the
        // rotation is 0, 0.7071, 0, 0.7071, which turns east towards north. At 0 degrees it is
        // left out, glTF's default being no turn.
        const double half = placement->rotation * std::acos(-1.0) / 360;
        if (std::sin(half) != 0)
            root += ",\"rotation\":[0," + NumberText(std::sin(half)) + ",0," + NumberText(std::cos(half)) + "]";
        root += ",\"extras\":{\"crs\":\"EPSG:" + std::to_string(placement->epsg) +
                "\",\"crsUrl\":\"https://www.opengis.net/def/crs/EPSG/0/" + std::to_string(placement->epsg) +
                "\",\"axes\":\"x easting, y up, z minus northing\"}";
    }
    root += "}";
    std::string json =
        "{\"asset\":{\"version\":\"2.0\",\"generator\":\"Gridvale\"},\"scene\":0,\"scenes\":[{\"nodes\":[0]}],"
        "\"nodes\":[" +
        root + nodes + "]";
    // glTF does not allow these arrays to be empty, so without meshes they are left out, as the
    // root's children are.
    if (index) {
        json += ",\"meshes\":[" + gltfMeshes + "],\"materials\":[" + materials + "],\"accessors\":[" + accessors +
                "],\"bufferViews\":[" + views + "],\"buffers\":[{\"byteLength\":" + std::to_string(bin.size()) + "}]";
    }
    // Spaces fill the JSON up to a multiple of 4, as GLB asks; this must come before the lengths
    // below are taken.
    json += "}";
    while (json.size() % 4) json.push_back(' ');

    std::string out;
    const bool hasBin = !bin.empty();
    PutU32(out, 0x46546C67);  // glTF
    PutU32(out, 2);
    // The whole file: 12 bytes of header, then 8 in front of each chunk. JSON of 400 bytes and a
    // buffer of 120 give 12 + 8 + 400 + 8 + 120 = 548.
    PutU32(out, static_cast<std::uint32_t>(12 + 8 + json.size() + (hasBin ? 8 + bin.size() : 0)));
    PutU32(out, static_cast<std::uint32_t>(json.size()));
    PutU32(out, 0x4E4F534A);  // JSON
    out += json;
    if (hasBin) {
        PutU32(out, static_cast<std::uint32_t>(bin.size()));
        PutU32(out, 0x004E4942);  // BIN
        out += bin;
    }
    return out;
}

}  // namespace massing
