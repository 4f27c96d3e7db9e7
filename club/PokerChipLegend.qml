import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Korvane.Club

// The list of chip values, ivory to gold, each with its chip.
ColumnLayout {
    id: legend
    spacing: 7

    Text {
        objectName: "legendHeading"
        text: ClubText.text("Номиналы фишек")
        font.family: ClubFonts.serif
        font.pixelSize: ClubFonts.headline
        font.weight: Font.DemiBold
        color: ClubPalette.clubGold
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Repeater {
        model: PokerChipLegendRows.rows

        RowLayout {
            id: chipRow
            required property var modelData
            objectName: "chipRow"
            Layout.fillWidth: true
            spacing: 9
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.title + " " + modelData.value

            Shape {
                objectName: "chip"
                implicitWidth: 21
                implicitHeight: 21
                antialiasing: true
                Accessible.ignored: true

                ShapePath {
                    strokeColor: "transparent"
                    fillColor: chipRow.modelData.color
                    PathAngleArc { centerX: 10.5; centerY: 10.5; radiusX: 10.5; radiusY: 10.5; sweepAngle: 360 }
                }
                ShapePath {
                    // Dashes of 3 points with gaps of 3 at a width of 2, on the inside edge.
                    fillColor: "transparent"
                    strokeColor: Qt.rgba(ClubPalette.clubIvory.r, ClubPalette.clubIvory.g, ClubPalette.clubIvory.b, 0.75)
                    strokeWidth: 2
                    strokeStyle: ShapePath.DashLine
                    dashPattern: [1.5, 1.5]
                    capStyle: ShapePath.FlatCap
                    PathAngleArc { centerX: 10.5; centerY: 10.5; radiusX: 9.5; radiusY: 9.5; sweepAngle: 360 }
                }
            }
            Text {
                text: chipRow.modelData.title
                font.family: ClubFonts.standard
                font.pixelSize: ClubFonts.subheadline
                color: ClubPalette.clubIvory
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "chipValue"
                text: chipRow.modelData.value
                font.family: ClubFonts.standard
                font.pixelSize: ClubFonts.subheadline
                color: ClubPalette.clubIvory
            }
        }
    }
}
