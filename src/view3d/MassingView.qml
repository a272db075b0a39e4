import QtQuick
import QtQuick3D
import QtQuick3D.AssetUtils
import QtQuick3D.Helpers

// The massing from the glTF the export writes, in its axes: x east, y up, z south.
Item {
    id: root
    property url source
    property vector3d centre: Qt.vector3d(0, 0, 0)
    property real extent: 100
    readonly property int status: loader.status

    // Presets turn the orbit about the block's centre.
    function showView(name) {
        const turns = {
            "plan": Qt.vector3d(-90, 0, 0),
            "south": Qt.vector3d(-15, 0, 0),
            "north": Qt.vector3d(-15, 180, 0),
            "east": Qt.vector3d(-15, 90, 0),
            "west": Qt.vector3d(-15, -90, 0),
            "bird": Qt.vector3d(-35, -45, 0)
        };
        orbit.eulerRotation = turns[name];
        camera.position = Qt.vector3d(0, 0, root.extent * 1.1);
    }

    View3D {
        id: view
        anchors.fill: parent
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: "white"
        }
        Node {
            id: orbit
            position: root.centre
            eulerRotation: Qt.vector3d(-35, -45, 0)
            PerspectiveCamera {
                id: camera
                position: Qt.vector3d(0, 0, root.extent * 1.1)
                clipNear: 0.5
                clipFar: root.extent * 20
            }
        }
        // The sun from the south-west, high; weaker light from the sky above
        // and from the north-east, so faces in shade still show their shape.
        DirectionalLight {
            eulerRotation: Qt.vector3d(-50, -45, 0)
            brightness: 1.0
        }
        DirectionalLight {
            eulerRotation: Qt.vector3d(-90, 0, 0)
            brightness: 0.35
        }
        DirectionalLight {
            eulerRotation: Qt.vector3d(-20, 135, 0)
            brightness: 0.25
        }
        RuntimeLoader {
            id: loader
            source: root.source
        }
    }
    OrbitCameraController {
        anchors.fill: parent
        origin: orbit
        camera: camera
    }
}
