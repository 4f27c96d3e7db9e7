import QtQuick
import QtQuick.Shapes
import Korvane.Club

// An empty board place: a faint ink tile with a dashed gold outline drawn just inside its edge.
Shape {
    id: place

    readonly property real radius: 6
    readonly property real inset: 0.5

    antialiasing: true
    Accessible.ignored: true

    ShapePath {
        fillColor: Qt.rgba(ClubPalette.clubInk.r, ClubPalette.clubInk.g, ClubPalette.clubInk.b, 0.2)
        strokeColor: Qt.rgba(ClubPalette.clubGold.r, ClubPalette.clubGold.g, ClubPalette.clubGold.b, 0.21)
        strokeWidth: 1
        strokeStyle: ShapePath.DashLine
        dashPattern: [3, 3]
        startX: place.inset + place.radius
        startY: place.inset
        PathLine { x: place.width - place.inset - place.radius; y: place.inset }
        PathArc { x: place.width - place.inset; y: place.inset + place.radius; radiusX: place.radius; radiusY: place.radius }
        PathLine { x: place.width - place.inset; y: place.height - place.inset - place.radius }
        PathArc { x: place.width - place.inset - place.radius; y: place.height - place.inset; radiusX: place.radius; radiusY: place.radius }
        PathLine { x: place.inset + place.radius; y: place.height - place.inset }
        PathArc { x: place.inset; y: place.height - place.inset - place.radius; radiusX: place.radius; radiusY: place.radius }
        PathLine { x: place.inset; y: place.inset + place.radius }
        PathArc { x: place.inset + place.radius; y: place.inset; radiusX: place.radius; radiusY: place.radius }
    }
}
