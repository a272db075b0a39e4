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
    // The camera's vertical field of view, in degrees.
    readonly property real fieldOfView: camera.fieldOfView
    readonly property int status: loader.status

    // A preset: the orbit back on the block's centre (a pan moves it), turned
    // by turn, the camera distance metres from it.
    function showView(turn, distance) {
        orbit.position = root.centre;
        orbit.eulerRotation = turn;
        camera.position = Qt.vector3d(0, 0, distance);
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
            objectName: "orbit"
            position: root.centre
            eulerRotation: Qt.vector3d(-35, -45, 0)
            PerspectiveCamera {
                id: camera
                objectName: "camera"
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
